// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// Containment with letter case ignored the way the user's language upper-cases letters.
namespace LocaleMatch {

// Whether `search` occurs in `text` once both are upper-cased under `locale`. An empty search
// occurs everywhere.
bool contains(const QString& text, const QString& search, const QLocale& locale = QLocale());

} // namespace LocaleMatch
