// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the scheduler's reference cases (tests/data/fsrs-reference.txt) with ts-fsrs 5.4.2,
// the reference implementation of FSRS, set as Mnemora schedules: FSRS-6 default parameters,
// no interval fuzz, no short-term (minute) steps, grades Again (1) and Good (3) only.
// Run once, by hand; the program and its tests never need Node:
//   mkdir /tmp/fsrs && cd /tmp/fsrs && npm install ts-fsrs@5.4.2
//   NODE_PATH=/tmp/fsrs/node_modules node tools/fsrs-reference.mjs > tests/data/fsrs-reference.txt
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.join(process.env.NODE_PATH || '.', 'x.js'));
const { fsrs, createEmptyCard, generatorParameters, Rating, FSRSVersion } = require('ts-fsrs');

const scheduler = fsrs(generatorParameters({ enable_fuzz: false, enable_short_term: false }));
const DAY = 24 * 60 * 60 * 1000;
const start = Date.UTC(2026, 0, 1, 12, 0, 0);

// A small fixed generator, so the cases are the same at every run.
let seed = 20261216;
function next(n) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor((seed / 2147483648) * n);
}

// Each case: steps of [days since the previous answer ('due' = on the day it falls due), grade].
const cases = [];
const G = Rating.Good, A = Rating.Again;
cases.push({ name: 'good-on-time', steps: Array.from({ length: 12 }, (_, i) => [i ? 'due' : 0, G]) });
cases.push({ name: 'again-on-time', steps: Array.from({ length: 8 }, (_, i) => [i ? 'due' : 0, A]) });
cases.push({ name: 'first-again-then-good', steps: [[0, A], ...Array.from({ length: 8 }, () => ['due', G])] });
cases.push({ name: 'alternate', steps: Array.from({ length: 10 }, (_, i) => [i ? 'due' : 0, i % 2 ? A : G]) });
cases.push({ name: 'same-day', steps: [[0, G], [0, G], [0, A], [0, G], [1, G]] });
cases.push({ name: 'late', steps: [[0, G], [30, G], [200, G], [1000, A], [3, G]] });
cases.push({ name: 'early', steps: [[0, G], [1, G], [1, G], [1, G], [2, A], [1, G]] });
cases.push({ name: 'lapse-after-long', steps: [[0, G], ...Array.from({ length: 9 }, () => ['due', G]), ['due', A], ['due', G]] });
cases.push({ name: 'very-late-first', steps: [[0, A], [3650, G], [3650, G]] });
cases.push({ name: 'long-good', steps: Array.from({ length: 25 }, (_, i) => [i ? 'due' : 0, G]) });
for (let c = 0; c < 50; c++) {
    const length = 2 + next(14);
    const steps = [[0, next(3) ? G : A]];
    for (let s = 1; s < length; s++) {
        const r = next(10);
        const days = r < 5 ? 'due' : r < 8 ? next(40) : next(400);
        steps.push([days, next(4) ? G : A]);
    }
    cases.push({ name: `mixed-${c + 1}`, steps });
}

console.log(`# ${FSRSVersion}; fuzz off, short-term off, FSRS-6 default parameters`);
console.log('# case step elapsed_days grade(1=Again,3=Good) stability difficulty interval_days');
for (const { name, steps } of cases) {
    let card = createEmptyCard(new Date(start));
    let now = start;
    steps.forEach(([days, grade], i) => {
        const elapsed = days === 'due' ? card.scheduled_days : days;
        now += elapsed * DAY;
        card = scheduler.next(card, new Date(now), grade).card;
        console.log([name, i + 1, elapsed, grade, card.stability, card.difficulty, card.scheduled_days].join(' '));
    });
}
