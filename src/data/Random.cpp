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

std::vector<int> Random::shuffledRows(int n)
{
    std::vector<int> rows(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        rows[static_cast<size_t>(i)] = i + 1;
    // Position i takes a uniform draw from the rows not yet placed (Fisher and Yates).
    for (int i = 0; i + 1 < n; ++i)
        std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(between(i, n - 1))]);
    return rows;
}

void RandomRecord::reset()
{
    // Clearing only the flags in use keeps a reset proportional to what was drawn.
    for (int no : m_drawn)
        m_isDrawn[static_cast<size_t>(no)] = false;
    m_drawn.clear();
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
    m_isDrawn[static_cast<size_t>(no)] = true;
    m_drawn.push_back(no);
}

int RandomRecord::entry(int index) const
{
    if (index < 1 || index > tillNow())
        return 0;
    return m_drawn[static_cast<size_t>(index - 1)];
}
