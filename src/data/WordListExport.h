// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "data/SourcesFile.h"

class QIODevice;
class QTextStream;

// The items of Sources.txt with their Greek in Unicode, for other programs and for people:
// tsv is the word list that --import reads back, csv one row per item for spreadsheet and
// flashcard importers.
namespace WordListExport {

enum class Format
{
    Tsv,
    Csv,
};

// source: only the items of that source (every heading of that name), or all when null.
// Returns an empty array and sets *error when there is no such source.
QByteArray format(const SourcesFile::Contents& contents, Format format, const QString& source, QString* error);

// mnemora --export: reads the Sources.txt at sourcesPath and writes to out. Returns the exit status.
int run(const QString& sourcesPath, Format format, const QString& source, QIODevice& out, QTextStream& err);

} // namespace WordListExport
