// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/HugePages.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

void HugePages::advise(void* data, std::size_t bytes)
{
#ifdef Q_OS_LINUX
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + Size - 1) & ~(std::uintptr_t(Size) - 1);
    const std::uintptr_t last = (start + bytes) & ~(std::uintptr_t(Size) - 1);
    // Only a hint: where the kernel declines, the buffer works as before.
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

namespace {
std::size_t wholePages(std::size_t bytes)
{
    return (bytes + HugePages::Size - 1) & ~(HugePages::Size - 1);
}
}

#ifdef Q_OS_LINUX
namespace {
// Pages released lately, kept for the next large arrays: memory the program has written once
// is ready at once, where new pages cost a fault each, on some virtual machines milliseconds.
// So that a search or a shuffle after a load writes into pages the load has let go.
struct Spare
{
    std::uintptr_t start;
    std::size_t length;
};
struct Spares
{
    std::mutex lock;
    std::vector<Spare> runs; // the latest released last
    std::size_t total = 0;
};
// Never destroyed: a table released while the program's statics go still finds it.
Spares& spares()
{
    static Spares* const kept = new Spares;
    return *kept;
}

// Takes `length` bytes (whole pages) from the smallest spare run that holds them, or gives 0.
std::uintptr_t takeSpare(std::size_t length)
{
    Spares& s = spares();
    const std::lock_guard<std::mutex> lock(s.lock);
    auto best = s.runs.end();
    for (auto it = s.runs.begin(); it != s.runs.end(); ++it) {
        if (it->length >= length && (best == s.runs.end() || it->length < best->length))
            best = it;
    }
    if (best == s.runs.end())
        return 0;
    const std::uintptr_t start = best->start;
    best->start += length;
    best->length -= length;
    if (best->length == 0)
        s.runs.erase(best);
    s.total -= length;
    return start;
}

void keepSpare(std::uintptr_t start, std::size_t length)
{
    Spares& s = spares();
    std::vector<Spare> unmap;
    {
        const std::lock_guard<std::mutex> lock(s.lock);
        const std::size_t kept = std::min(length, HugePages::SpareLimit);
        if (kept < length)
            unmap.push_back(Spare{ start + kept, length - kept });
        s.runs.push_back(Spare{ start, kept });
        s.total += kept;
        while (s.total > HugePages::SpareLimit) {
            unmap.push_back(s.runs.front());
            s.total -= s.runs.front().length;
            s.runs.erase(s.runs.begin());
        }
    }
    for (const Spare& run : unmap)
        ::munmap(reinterpret_cast<void*>(run.start), run.length);
}
} // namespace
#endif

std::size_t HugePages::spareBytes()
{
#ifdef Q_OS_LINUX
    const std::lock_guard<std::mutex> lock(spares().lock);
    return spares().total;
#else
    return 0;
#endif
}

void* HugePages::allocate(std::size_t bytes)
{
#ifdef Q_OS_LINUX
    if (bytes >= Size) {
        const std::size_t length = wholePages(bytes);
        if (length < bytes || length + Size < length)
            return nullptr;
        if (const std::uintptr_t spare = takeSpare(length))
            return reinterpret_cast<void*>(spare);
        // One page more than needed, so that an aligned run of them lies inside; the rest is
        // given back.
        void* mapped = ::mmap(nullptr, length + Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + Size - 1) & ~(std::uintptr_t(Size) - 1);
        if (aligned > start)
            ::munmap(mapped, aligned - start);
        const std::uintptr_t end = start + length + Size;
        if (end > aligned + length)
            ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
        ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
        return reinterpret_cast<void*>(aligned);
    }
#endif
    return std::malloc(bytes ? bytes : 1);
}

void HugePages::release(void* data, std::size_t bytes)
{
    if (!data)
        return;
#ifdef Q_OS_LINUX
    if (bytes >= Size) {
        keepSpare(reinterpret_cast<std::uintptr_t>(data), wholePages(bytes));
        return;
    }
#endif
    std::free(data);
}
