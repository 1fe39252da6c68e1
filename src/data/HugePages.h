// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <new>
#include <vector>

// Large buffers that are filled once (a file read whole, the rows and texts of a big table) are
// backed by 2 MiB pages where the system offers them on request: with 4 KiB pages a million-item
// file costs tens of thousands of page faults, a good part of its load.
namespace HugePages {
constexpr std::size_t Size = std::size_t(2) << 20;
// Asks for large pages over the whole 2 MiB pages inside the range, before it is written;
// does nothing where that cannot be asked or the range holds no such page.
void advise(void* data, std::size_t bytes);

// Memory for a large array written soon after it is taken. From one large page on, it is whole
// 2 MiB pages of its own, aligned and advised as above: writing it then costs a page fault every
// 2 MiB rather than every 4 KiB, and on some virtual machines each fault costs 15 us. Smaller
// requests go to malloc. allocate() gives nullptr when no memory is left; release() takes the
// same size that was asked for. Memory reused may hold what was written before.
void* allocate(std::size_t bytes);
void release(void* data, std::size_t bytes);

// Large pages released are kept for the next large requests, up to this much; more goes back to
// the system.
constexpr std::size_t SpareLimit = std::size_t(16) << 20;
std::size_t spareBytes(); // kept now

// The same for a standard container.
template <typename T> struct Allocator
{
    using value_type = T;
    Allocator() = default;
    template <typename U> Allocator(const Allocator<U>&) noexcept { }
    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        void* data = HugePages::allocate(n * sizeof(T));
        if (!data)
            throw std::bad_alloc();
        return static_cast<T*>(data);
    }
    void deallocate(T* data, std::size_t n) noexcept { HugePages::release(data, n * sizeof(T)); }
    template <typename U> bool operator==(const Allocator<U>&) const noexcept { return true; }
    template <typename U> bool operator!=(const Allocator<U>&) const noexcept { return false; }
};

template <typename T> using Vector = std::vector<T, Allocator<T>>;
}
