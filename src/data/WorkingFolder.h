// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// File names are relative and resolved against the folder the program started in, so that
// opening a file elsewhere (the Resources dialog) never moves Sources.txt or Settings.ini.
namespace WorkingFolder {
void capture(const QString& folder);
QString path();
QString file(const QString& relativeName);
} // namespace WorkingFolder
