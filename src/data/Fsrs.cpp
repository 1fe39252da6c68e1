// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Read by index, so the order matters: 0 to 3 are the first stability for grades 1 to 4, 4 to 7
// shape difficulty, 8 to 10 with 15 and 16 the stability after a recall, 11 to 14 that after a
// lapse, and 20 the forgetting curve.
constexpr std::array<double, 21> w = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                      1e-3,   1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                      1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double requestRetention = 0.9;
constexpr int maximumInterval = 36500;
constexpr double stabilityMin = 1e-3;
constexpr double stabilityMax = 36500;
constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;

// The reference rounds most intermediate results to 8 decimals, halves up; doing the same keeps
// long sequences of answers in step with it.
double round8(double x)
{
    return std::floor(x * 1e8 + 0.5) / 1e8;
}

double clamp(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

double decay()
{
    return -w[20];
}

double factor()
{
    return round8(std::exp(std::log(0.9) / decay()) - 1);
}

double intervalModifier()
{
    // With requestRetention equal to the 0.9 in factor() this comes to about 1, so an interval is
    // roughly the stability in days.
    return round8((std::pow(requestRetention, 1 / decay()) - 1) / factor());
}

double initDifficulty(int g)
{
    // Not clamped here: grade 4 gives about -4.77, which nextDifficulty() uses raw as the value it
    // pulls towards, while nextMemory() clamps a new item's difficulty to 1 to 10.
    return round8(w[4] - std::exp((g - 1) * w[5]) + 1);
}

double nextDifficulty(double d, int g)
{
    const double delta = -w[6] * (g - 3);
    // The change shrinks as d nears 10. Grade 3 makes delta 0, leaving only the slight pull of
    // w[7].
    const double next = d + round8(delta * (10 - d) / 9);
    return clamp(round8(w[7] * initDifficulty(4) + (1 - w[7]) * next), 1, 10);
}

double recallStability(double d, double s, double r, int g)
{
    const double hardPenalty = g == 2 ? w[15] : 1;
    const double easyBonus = g == 4 ? w[16] : 1;
    // At r = 1 the term with w[10] is 0 and stability stays as it was; the lower r has fallen, the
    // larger the gain.
    return round8(clamp(s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp((1 - r) * w[10]) - 1)
                                     * hardPenalty * easyBonus),
                        stabilityMin, stabilityMax));
}

double forgetStability(double d, double s, double r)
{
    const double after = round8(clamp(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]),
                                      stabilityMin, stabilityMax));
    // Without short-term steps a lapse never raises stability.
    return std::min(std::max(round8(s), stabilityMin), after);
}

Fsrs::Memory nextMemory(const Fsrs::Memory& m, int t, double r, int g)
{
    if (m.isNew())
        return {std::max(w[g - 1], 0.1), clamp(initDifficulty(g), 1, 10)};
    const double s = g == 1 ? forgetStability(m.difficulty, m.stability, r)
                            : recallStability(m.difficulty, m.stability, r, g);
    Q_UNUSED(t);
    return {s, nextDifficulty(m.difficulty, g)};
}

int interval(double stability)
{
    const double raw = std::max(1.0, std::round(stability * intervalModifier()));
    return static_cast<int>(std::min(raw, double(maximumInterval)));
}

} // namespace

double Fsrs::retrievability(double stability, double elapsedDays)
{
    // When elapsedDays equals stability this gives about 0.9.
    return round8(std::pow(1 + factor() * elapsedDays / stability, decay()));
}

int Fsrs::elapsedDays(qint64 fromMs, qint64 toMs)
{
    // Rounds down before 1970 too: -1 ms is day -1, where plain division would give day 0.
    const auto day = [](qint64 ms) { return ms >= 0 ? ms / dayMs : -((-ms + dayMs - 1) / dayMs); };
    return static_cast<int>(day(toMs) - day(fromMs));
}

Fsrs::Outcome Fsrs::review(const Memory& memory, int elapsedDays, Grade grade)
{
    const int t = memory.isNew() ? 0 : std::max(0, elapsedDays);
    // A new item has stability 0, which retrievability() would divide by.
    const double r = memory.isNew() ? 1 : retrievability(memory.stability, t);
    // The interval of each grade is kept above the one of the grade below it, so the interval
    // of Good depends on those of Again and Hard.
    int again = interval(nextMemory(memory, t, r, 1).stability);
    int hard = interval(nextMemory(memory, t, r, 2).stability);
    const Memory good = nextMemory(memory, t, r, 3);
    // For a new item the raw intervals of Again, Hard and Good are 1, 1 and 2 days; hard is then
    // raised to 2 and Good to 3.
    again = std::min(again, hard);
    hard = std::max(hard, again + 1);
    if (grade == Grade::Again)
        return {nextMemory(memory, t, r, 1), again};
    return {good, std::max(interval(good.stability), hard + 1)};
}
