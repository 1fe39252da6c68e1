// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/HugePages.h"

#include <cstdint>
#include <vector>

// The program's one pseudo-random generator.
namespace Random {
void seedFromClock();
void seed(std::uint64_t value); // Use only for testing.
int below(int n); // uniform whole number in 0 .. n - 1; n must be at least 1
int between(int low, int high); // uniform whole number in low .. high inclusive
// The row numbers 1 .. n in a uniformly random order: every order as likely as with drawing
// without repetition, in time proportional to n. Empty for n below 1.
HugePages::Vector<int> shuffledRows(int n);
} // namespace Random

// The record of row numbers drawn in the current cycle of a random order without repetition,
// in drawing order, with a set beside it so that "already drawn?" costs the same at the end of
// a long cycle as at its start.
class RandomRecord
{
public:
    void reset();
    int tillNow() const { return static_cast<int>(m_drawn.size()); }
    bool contains(int no) const;
    void add(int no);
    int entry(int index) const; // 1-based, 0 outside 1..tillNow()
    // Draws a number from 1..rows that is not in the record, each such number equally likely,
    // and adds it. Returns 0, adding nothing, when the record already holds all of 1..rows.
    int drawNew(int rows);

private:
    std::vector<int> m_drawn;
    std::vector<bool> m_isDrawn; // indexed by row number, grown on demand
    // Redrawing until a new number comes up takes `rows` tries on average for the last one of
    // a cycle; once half the numbers are drawn, the ones left are listed once and drawn from.
    std::vector<int> m_left;
    int m_leftOf = 0; // the `rows` that m_left lists for; 0 when it is not in use
};
