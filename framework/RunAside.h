// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work the window waits for without freezing, such as listing a folder: it runs on a worker
// thread of its own while the calling thread runs its events, so the window can still be moved, resized,
// repainted and closed; the call returns when the work is done. The work is held by the job
// and should capture what it reads by value: the worker then touches nothing on the caller's
// stack.
#include <functional>
#include <memory>
#include <optional>

void RunAside(std::function<void()> work);

template <class Result>
Result RunAside(std::function<Result()> work)
{
    const auto pResult = std::make_shared<std::optional<Result>>();
    RunAside([pResult, work = std::move(work)] { pResult->emplace(work()); });
    return std::move(**pResult);
}
