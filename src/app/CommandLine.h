// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// What the program is asked to do by its command line. Everything but a normal start is done
// before any window exists, so --help, --version, --import and --export work without a display.
namespace CommandLine {

struct Options
{
    bool startWindows = true; // false: the program has done its job (or failed) and exits
    int exitCode = 0; // with startWindows false
    QString folder; // --folder: the working folder, empty for the current one
    QString importFile; // --import: the Unicode word list to convert
    bool append = false; // --append: the converted lines go into the folder's Sources.txt
    bool exportItems = false; // --export: the items to standard output with Unicode Greek
    QString exportSource; // --source: only this source's items; null for all
    bool csv = false; // --format csv; otherwise tsv
};

// arguments[0] is the program name. Help, version and errors are written to out and err.
Options parse(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Makes the folder the working folder, creating it (and its parents) on first use. A leading
// "~/" stands for the home folder, so a desktop entry can name ~/Mnemora. Returns an error
// text, empty on success.
QString enterFolder(const QString& folder);
// The same with the folder's name as the system gives it: a name that is not valid UTF-8
// ("Caf\xE9") is made and entered as it is, not as a decoded copy of it.
QString enterFolder(const QByteArray& folder);

// The value of the last --folder in argv as its bytes, empty when there is none; parse()
// decides whether the command line is valid.
QByteArray rawFolder(int argc, const char* const* argv);

} // namespace CommandLine
