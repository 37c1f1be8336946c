# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` builds and starts Vellumo, `make test` builds and
# runs every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Extra arguments for ctest in `make test`, e.g. CTEST_ARGS="-R PictureLoading".
CTEST_ARGS ?=

.PHONY: deps configure build run test bench fuzz fuzz-formats install package check-package clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vellumo $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Fuzzes the picture loader (full and reduced decodes), seeded with the test photos, for
# FUZZ_SECONDS (default 60). An input that takes longer than FUZZ_TIMEOUT seconds counts as a
# finding: a file of a few kilobytes that keeps the decoder busy that long (as one with
# thousands of scans did, for minutes) is a fault like a crash.
FUZZ_SECONDS ?= 60
FUZZ_TIMEOUT ?= 20
FUZZ_FORMATS = heic png tif webp
FORMAT_FUZZ_SECONDS ?= 30
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVELLUMO_FUZZ=ON -DVELLUMO_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_picture_loader
	@mkdir -p build-fuzz/corpus
	QT_QPA_PLATFORM=offscreen ./build-fuzz/fuzz/fuzz_picture_loader -max_total_time=$(FUZZ_SECONDS) -max_len=262144 \
	  -rss_limit_mb=4096 -timeout=$(FUZZ_TIMEOUT) -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus tests/data/photos

# The readers of the other formats, each seeded with the small files of its format, for
# FORMAT_FUZZ_SECONDS each (default 30).
fuzz-formats: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVELLUMO_FUZZ=ON -DVELLUMO_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_picture_loader_,$(FUZZ_FORMATS))
	@for f in $(FUZZ_FORMATS); do \
	  mkdir -p build-fuzz/corpus-$$f build-fuzz/seed-$$f && cp tests/data/formats/*.$$f build-fuzz/seed-$$f/ && \
	  QT_QPA_PLATFORM=offscreen ./build-fuzz/fuzz/fuzz_picture_loader_$$f -max_total_time=$(FORMAT_FUZZ_SECONDS) \
	    -max_len=262144 -rss_limit_mb=4096 -timeout=$(FUZZ_TIMEOUT) -print_final_stats=1 -artifact_prefix=build-fuzz/$$f- \
	    build-fuzz/corpus-$$f build-fuzz/seed-$$f || exit 1; \
	done

install: build
	cmake --install $(BUILD)

# A Debian package in $(BUILD): install it with `sudo apt install ./$(BUILD)/vellumo_*.deb`.
package: build
	@cmake --build $(BUILD) --target package

# Builds the package and checks what it holds, declares and starts.
check-package: package
	@bash scripts/check-package $(BUILD)

clean:
	rm -rf $(BUILD)
