// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextStream;

// Word lists in Unicode Greek, as students find or keep them, turned into Sources.txt lines in
// SPIonic. Nothing here touches Sources.txt: the lines go to standard output.
namespace WordListImport {

struct Result
{
    QStringList lines; // Sources.txt lines, without line ends
    QStringList warnings; // "line N: ..." for everything left out or skipped
    QString problem; // why the file is not text at all; then there are no lines
};

// Reads heading lines "*Name" and item lines "English<TAB>Greek" or "English*Greek" (UTF-8,
// any line ends). Empty lines are skipped.
Result convert(const QByteArray& utf8);

// mnemora --import FILE: the lines on out (CR LF ends, as Sources.txt has them), the warnings
// on err prefixed with the file name. Returns the exit status: 0, or 1 if the file cannot be read.
int run(const QString& path, QTextStream& out, QTextStream& err);

} // namespace WordListImport
