// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/HugePages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

// An array shared between copies until one of them changes it, as a QList is, but in memory
// from HugePages: a million-row table written into new memory (a search's hits, say) then costs
// a few large page faults, not thousands of small ones. For plain data only.
template <typename T> class SharedArray
{
    static_assert(std::is_trivially_copyable_v<T>, "items are moved with memcpy");

public:
    std::size_t size() const { return m_block ? m_block->size : 0; }
    bool empty() const { return size() == 0; }
    std::size_t capacity() const { return m_block ? m_block->capacity : 0; }
    const T& operator[](std::size_t i) const { return m_block->items[i]; }
    // The items for writing: made this array's own first if shared.
    T* data()
    {
        if (m_block && m_block.use_count() > 1)
            detach(capacity());
        return m_block ? m_block->items : nullptr;
    }

    void reserve(std::size_t n)
    {
        if (n > capacity() || (m_block && m_block.use_count() > 1))
            detach(std::max(n, capacity()));
    }

    void push_back(T value) // by value: it may be one of this array's own items
    {
        const std::size_t n = size();
        if (!m_block || m_block.use_count() > 1 || n == m_block->capacity)
            detach(n == capacity() ? std::max<std::size_t>(16, n * 2) : capacity());
        m_block->items[n] = value;
        ++m_block->size;
    }

    // Adds `n` items for the caller to write, and returns the first of them.
    T* extend(std::size_t n)
    {
        reserve(size() + n);
        if (!m_block)
            return nullptr;
        T* first = m_block->items + m_block->size;
        m_block->size += n;
        return first;
    }

    // Keeps the memory for the next rows when nothing else shares it.
    void clear()
    {
        if (m_block && m_block.use_count() == 1)
            m_block->size = 0;
        else
            m_block.reset();
    }

private:
    struct Block
    {
        explicit Block(std::size_t room)
            : items(static_cast<T*>(HugePages::allocate(room * sizeof(T))))
            , capacity(room)
        {
            if (room > std::size_t(-1) / sizeof(T) || !items)
                throw std::bad_alloc();
        }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { HugePages::release(items, capacity * sizeof(T)); }

        T* items;
        std::size_t size = 0;
        std::size_t capacity;
    };

    // A block of this array's own with room for `room` items, holding the same items.
    void detach(std::size_t room)
    {
        auto block = std::make_shared<Block>(std::max<std::size_t>(room, 1));
        if (const std::size_t n = size()) {
            std::memcpy(block->items, m_block->items, n * sizeof(T));
            block->size = n;
        }
        m_block = std::move(block);
    }

    std::shared_ptr<Block> m_block;
};
