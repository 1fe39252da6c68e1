// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/LocaleMatch.h"

bool LocaleMatch::contains(const QString& text, const QString& search, const QLocale& locale)
{
    return locale.toUpper(text).contains(locale.toUpper(search));
}
