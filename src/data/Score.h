// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/Colours.h"

// The score of a practice round or test.
namespace Score {

// RightSoFar of Total in percent, a whole number: the division and the multiplication by 100
// in extended precision, each rounded to nearest, then the product rounded to a whole number
// with halves to even (59 of 200 gives 29, where plain double arithmetic gives 30). 0 when
// nothing has been answered.
int percentage(int right, int total);

// The step by which the result window's gauge climbs in each of its 14 ticks: the percentage
// divided by 14, rounded with halves to even.
int increment(int percentage);

// The colour of a score gauge: lime from 80, green from 60, black from 50, red below.
TColor gaugeColour(int percentage);

} // namespace Score
