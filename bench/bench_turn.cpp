// SPDX-License-Identifier: GPL-3.0-or-later
// A quarter turn of a 24-megapixel photo written into its file: the lossless turn in the
// compressed data, against decoding, turning and encoding again at the same quality (what
// every turn cost before), and against the reference tool `jpegtran -rotate 90` on the same
// file in the same run.
#include "core/LibrarySetup.h"
#include "core/LosslessTurn.h"
#include "core/PictureIO.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

struct Corpus {
    QTemporaryDir dir;
    QString original;  // 6000 x 4000 at quality 92, whole blocks
    QByteArray bytes;
    QString target;
};

Corpus* g_pCorpus = nullptr;

bool MakeCorpus(Corpus& corpus)
{
    fipImage img;
    if (!LoadPicture(img, QStringLiteral(VELLUMO_TESTDATA "/photos/camera-samples/hdr/canon_hdr_NO.jpg")) ||
        !img.rescale(6000, 4000, FILTER_CATMULLROM))
        return false;
    corpus.original = corpus.dir.filePath("photo.jpg");
    corpus.target = corpus.dir.filePath("turned.jpg");
    if (!WriteJpeg(img, corpus.original, nullptr, {92}))
        return false;
    QFile file(corpus.original);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    corpus.bytes = file.readAll();
    return true;
}

void BM_LosslessTurn(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray turned = TurnJpegLosslessly(g_pCorpus->bytes, false);
        if (turned.isEmpty())
            state.SkipWithError("the picture cannot be turned losslessly");
        benchmark::DoNotOptimize(turned.constData());
    }
}

void BM_DecodeTurnEncode(benchmark::State& state)
{
    for (auto _ : state) {
        fipImage img;
        if (!LoadPicture(img, g_pCorpus->original) || !img.rotate(-90) || !WriteJpeg(img, g_pCorpus->target))
            state.SkipWithError("decode, turn and encode failed");
    }
}

void BM_Jpegtran(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess jpegtran;
        jpegtran.start("jpegtran", {"-perfect", "-copy", "all", "-rotate", "90", "-outfile", g_pCorpus->target,
                                    g_pCorpus->original});
        if (!jpegtran.waitForFinished(-1) || jpegtran.exitCode() != 0)
            state.SkipWithError("jpegtran failed (Debian package libjpeg-turbo-progs)");
    }
}

}  // namespace

BENCHMARK(BM_LosslessTurn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeTurnEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Jpegtran)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SetUpPictureLibraries();
    Corpus corpus;
    if (!MakeCorpus(corpus)) {
        std::fprintf(stderr, "cannot make the 24-megapixel picture from %s\n", VELLUMO_TESTDATA);
        return 1;
    }
    g_pCorpus = &corpus;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
