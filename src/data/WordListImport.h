// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextStream;

// Word lists in Unicode Greek, as students find or keep them, turned into Sources.txt lines in
// SPIonic: on standard output, or appended to the working folder's Sources.txt on request.
namespace WordListImport {

// Larger input is refused before it fills the memory: no word list comes near it.
constexpr qint64 MaxInputSize = qint64(1) << 30;

struct Result
{
    QStringList lines; // Sources.txt lines, without line ends
    QStringList warnings; // "line N: ..." for everything left out or skipped
    QString problem; // why the file is not text at all; then there are no lines
    int itemsBeforeHeading = 0; // item lines written before the list's first heading
    int firstItemLine = 0; // the input line of the first of those
};

// Reads heading lines "*Name" and item lines "English<TAB>Greek" or "English*Greek" (UTF-8,
// any line ends). Empty lines are skipped, and so is every line the program would not read
// back as it was meant: no English, not UTF-8, or too long.
Result convert(const QByteArray& utf8);

// Reads a file or a pipe up to limit bytes. Returns an error text, empty on success.
QString readInput(const QString& path, qint64 limit, QByteArray* bytes);

// mnemora --import FILE: the lines on out (CR LF ends, as Sources.txt has them), the warnings
// on err prefixed with the file name. Returns the exit status: 0, or 1 if the file cannot be
// read or the lines could not all be written.
int run(const QString& path, QIODevice& out, QTextStream& err, qint64 limit = MaxInputSize);

// mnemora --import FILE --append: the lines added to the Sources.txt at sourcesPath. Nothing is
// written when that file fails its check, or when the write fails (the file is cut back).
int append(const QString& path, const QString& sourcesPath, QTextStream& out, QTextStream& err,
    qint64 limit = MaxInputSize);

} // namespace WordListImport
