// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace {
std::mt19937_64& generator()
{
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}
} // namespace

void Random::seedFromClock()
{
    generator().seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Random::seed(std::uint64_t value)
{
    generator().seed(value);
}

int Random::below(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

int Random::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(generator());
}

HugePages::Vector<int> Random::shuffledRows(int n)
{
    HugePages::Vector<int> rows(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        rows[static_cast<size_t>(i)] = i + 1;
    // Position i takes a uniform draw from the rows not yet placed (Fisher and Yates). Each
    // draw is one multiplication of 32 random bits, redrawn in the rare case that would favour
    // some rows (Lemire's method). The bits come from a SplitMix64 sequence started from the
    // program's generator, several times faster to step: a million rows shuffle within a frame.
    std::uint64_t state = generator()();
    const auto next32 = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return (z ^ (z >> 31)) >> 32;
    };
    for (int i = 0; i + 1 < n; ++i) {
        const std::uint32_t range = static_cast<std::uint32_t>(n - i);
        std::uint64_t product = next32() * range;
        if (static_cast<std::uint32_t>(product) < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = next32() * range;
        }
        std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(i) + static_cast<size_t>(product >> 32)]);
    }
    return rows;
}

void RandomRecord::reset()
{
    // Clearing only the flags in use keeps a reset proportional to what was drawn.
    for (int no : m_drawn)
        m_isDrawn[static_cast<size_t>(no)] = false;
    m_drawn.clear();
    m_left.clear();
    m_leftOf = 0;
}

bool RandomRecord::contains(int no) const
{
    return no >= 0 && static_cast<size_t>(no) < m_isDrawn.size() && m_isDrawn[static_cast<size_t>(no)];
}

void RandomRecord::add(int no)
{
    if (no < 0)
        return;
    if (static_cast<size_t>(no) >= m_isDrawn.size())
        m_isDrawn.resize(static_cast<size_t>(no) + 1, false);
    if (m_leftOf != 0 && !contains(no)) {
        const auto found = std::find(m_left.begin(), m_left.end(), no);
        if (found != m_left.end()) {
            *found = m_left.back();
            m_left.pop_back();
        }
    }
    m_isDrawn[static_cast<size_t>(no)] = true;
    m_drawn.push_back(no);
}

int RandomRecord::drawNew(int rows)
{
    if (rows < 1)
        return 0;
    if (tillNow() * 2 < rows) {
        // At least half the numbers are new, so this takes two tries at most on average.
        int no;
        do
            no = Random::between(1, rows);
        while (contains(no));
        add(no);
        return no;
    }
    if (m_leftOf != rows) {
        if (m_isDrawn.size() <= static_cast<size_t>(rows))
            m_isDrawn.resize(static_cast<size_t>(rows) + 1, false);
        m_left.clear();
        for (int no = 1; no <= rows; ++no) {
            if (!contains(no))
                m_left.push_back(no);
        }
        m_leftOf = rows;
    }
    if (m_left.empty())
        return 0;
    const size_t pick = static_cast<size_t>(Random::below(static_cast<int>(m_left.size())));
    const int no = m_left[pick];
    m_left[pick] = m_left.back();
    m_left.pop_back();
    m_isDrawn[static_cast<size_t>(no)] = true; // within the flags: it was listed from them
    m_drawn.push_back(no);
    return no;
}

int RandomRecord::entry(int index) const
{
    if (index < 1 || index > tillNow())
        return 0;
    return m_drawn[static_cast<size_t>(index - 1)];
}
