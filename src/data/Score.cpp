// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Score.h"

#include <cmath>

namespace {
// nearbyint rounds in the current rounding mode, which the program leaves at its default,
// to nearest with halves to even.
int roundHalfEven(long double value)
{
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

int Score::percentage(int right, int total)
{
    if (total <= 0)
        return 0;
    // Divide, then multiply: two extended results, each rounded on its own.
    const long double ratio = static_cast<long double>(right) / static_cast<long double>(total);
    return roundHalfEven(ratio * 100.0L);
}

int Score::increment(int percentage)
{
    return roundHalfEven(static_cast<long double>(percentage) / 14.0L);
}

TColor Score::gaugeColour(int percentage)
{
    if (percentage >= 80)
        return Colours::clLime;
    if (percentage >= 60)
        return Colours::clGreen;
    if (percentage >= 50)
        return Colours::clBlack;
    return Colours::clRed;
}
