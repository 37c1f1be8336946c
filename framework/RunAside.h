// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work the window waits for without freezing, such as listing a folder: it runs on a worker
// thread of its own while the calling thread runs its events, so the window can still be moved, resized,
// repainted and closed; the call returns when the work is done.
#include <functional>
#include <optional>

void RunAside(const std::function<void()>& work);

template <class Result>
Result RunAside(const std::function<Result()>& work)
{
    std::optional<Result> result;
    RunAside([&] { result.emplace(work()); });
    return std::move(*result);
}
