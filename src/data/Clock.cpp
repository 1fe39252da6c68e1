// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Clock.h"

#include <QDateTime>

namespace {
bool overridden = false;
qint64 testNow = 0;
} // namespace

qint64 Clock::now()
{
    return overridden ? testNow : QDateTime::currentMSecsSinceEpoch();
}

void Clock::setForTesting(qint64 ms)
{
    overridden = true;
    testNow = ms;
}

void Clock::advanceForTesting(qint64 ms)
{
    // After the first call time stands still between advances, because now() then returns testNow.
    setForTesting(now() + ms);
}

void Clock::resetForTesting()
{
    // testNow keeps its last value, which now() ignores while this is false.
    overridden = false;
}
