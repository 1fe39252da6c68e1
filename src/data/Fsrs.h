// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The review scheduler: FSRS-6 with its default parameters, computed as its reference
// implementation does with interval fuzz and short-term (minute) steps off. Only two grades
// are ever given: a missed answer is Again, a right one Good.
namespace Fsrs {

enum class Grade { Again = 1, Good = 3 };

// What the scheduler remembers of an item. Stability 0 means never answered.
struct Memory
{
    double stability = 0;
    double difficulty = 0;
    bool isNew() const { return stability == 0 && difficulty == 0; }
};

struct Outcome
{
    Memory memory;
    int intervalDays = 0; // until the item is due again
};

// The next memory after an answer given elapsedDays after the previous one (ignored for a new
// item), and the days until the next review.
Outcome review(const Memory& memory, int elapsedDays, Grade grade);

// Days between two moments, counted as the reference does: calendar days in UTC, so two answers
// either side of midnight UTC are a day apart.
int elapsedDays(qint64 fromMs, qint64 toMs);

// The probability of recall after elapsedDays.
double retrievability(double stability, double elapsedDays);

// An item counts as known once its stability reaches three weeks.
constexpr double KnownStabilityDays = 21.0;
inline bool isKnown(const Memory& memory) { return !memory.isNew() && memory.stability >= KnownStabilityDays; }

} // namespace Fsrs
