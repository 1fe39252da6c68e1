// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Parallel.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

// Cuts rows 1..count into shares of one length, the last perhaps shorter; the calling thread works
// the first while helper threads take the others.
int Parallel::partsFor(int count, int least)
{
    if (count < least)
        return 1;
    // hardware_concurrency() may return 0 when it cannot tell; that becomes one part.
    return int(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
}

void Parallel::forEachPart(int count, int parts, int step, const std::function<void(int, int, int)>& work)
{
    if (count <= 0)
        return;
    parts = std::max(parts, 1);
    step = std::max(step, 1);
    const long long perPart = (static_cast<long long>(count) + parts - 1) / parts;
    // Rounded up to whole steps: 100 rows in 3 parts with step 64 give 34, then 64, so the parts
    // are 1-64 and 65-100 and the third never runs.
    const int share = static_cast<int>(std::min<long long>(count, (perPart + step - 1) / step * step));
    const auto first = [&](int part) { return static_cast<int>(std::min<long long>(count, 1LL * part * share)) + 1; };
    const auto last = [&](int part) { return static_cast<int>(std::min<long long>(count, 1LL * (part + 1) * share)); };
    std::vector<std::thread> helpers;
    int part = 1;
    for (; part < parts && first(part) <= count; ++part) {
        try {
            helpers.emplace_back(work, part, first(part), last(part));
        } catch (const std::system_error&) {
            break; // no thread to be had: this one does the rest
        }
    }
    work(0, 1, last(0));
    for (std::thread& helper : helpers)
        helper.join();
    // part still stands at the first share no thread took.
    for (; part < parts && first(part) <= count; ++part)
        work(part, first(part), last(part));
}
