// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// File names are relative and resolved against the folder the program started in, so that
// opening a file elsewhere (the Resources dialog) never moves Sources.txt or Settings.ini.
namespace WorkingFolder {
void capture(const QString& folder);
// The current folder, which the program never leaves during a run. Qt decodes file names
// lossily: a folder whose name is not valid UTF-8 ("Caf\xE9") comes back with U+FFFD and would
// name another folder, so its files are then reached by their relative names instead.
void captureCurrent();
QString path(); // for showing; with an inexact name, not a path to open
bool nameIsExact(); // whether path() names the folder itself
QString file(const QString& relativeName); // a path that opens the file, whatever the folder's name
// A file:// address of the file made from the folder's own bytes, for the desktop's open.
QString fileUrl(const QString& relativeName);
// Entries of the folder whose names equal `name` but for letter case ("SOURCES.TXT").
QStringList namesDifferingInCase(const QString& name);
} // namespace WorkingFolder
