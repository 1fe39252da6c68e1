// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The passage search's containment test. Headings, origins and translations are English, so
// letter case is folded the same way under every locale (Unicode case folding: a Turkish user
// still finds "Iliad" with "iliad"), and the dashes that origins mix in their line ranges
// ("1–8", "1-20") all match one another.
namespace PassageMatch {

// Whether `search` occurs in `text` once both are folded. An empty search occurs everywhere.
bool contains(const QString& text, const QString& search);

// The text as compared: case-folded, every hyphen, en dash and minus sign made a hyphen.
QString folded(const QString& text);

} // namespace PassageMatch
