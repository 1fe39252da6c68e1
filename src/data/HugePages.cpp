// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/HugePages.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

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

void* HugePages::allocate(std::size_t bytes)
{
#ifdef Q_OS_LINUX
    if (bytes >= Size) {
        const std::size_t length = wholePages(bytes);
        if (length < bytes || length + Size < length)
            return nullptr;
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
        ::munmap(data, wholePages(bytes));
        return;
    }
#endif
    std::free(data);
}
