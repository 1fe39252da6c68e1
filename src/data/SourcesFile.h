// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/Items.h"

#include <QString>
#include <QStringList>

#include <atomic>

// The user's vocabulary file: heading lines "*Name" and item lines "English*Greek".
namespace SourcesFile {

inline const QString FileName = QStringLiteral("Sources.txt");

enum class Status
{
    Sound,
    Missing,
    MissingAsterisk,
    Unreadable,
    LineTooLong,
};

// Longer lines are refused: no item is that long, and a box laying out megabytes of one line
// would stop the window from answering for minutes.
constexpr int MaxLineLength = 10000;

// Larger files are refused before they are read. A million items take about 30 MB, so this is
// far above any real vocabulary, and low enough that reading one never exhausts memory.
constexpr qint64 MaxFileSize = qint64(256) << 20;

struct Contents
{
    QStringList headings; // one entry per heading line, in file order, duplicates kept
    ItemTable items; // in file order; items above the first heading have an empty source
};

struct ReadResult
{
    Status status = Status::Sound;
    int faultyLine = 0; // with MissingAsterisk or LineTooLong: the first such line, counted from 1
    bool faultyLineEmpty = false; // with MissingAsterisk: that line is empty
    QString errorText; // with Unreadable: the platform's reason, or why the file is not text
    Contents contents; // with Sound: everything the file holds
    QStringList unconverted; // with Sound: "Line N: ..." for Unicode Greek the program could not convert
};

// The Greek of an item as the program holds it: SPIonic, with any Greek typed in Unicode
// converted in memory (the file stays as it is). What cannot be converted is left out and
// listed in unconverted.
QString itemGreek(const QString& greek, int lineNo, QStringList* unconverted);

// What a load makes of sound contents before a window shows them, so that a long load can
// make it on the reader's thread: the source box's entries (every heading and `allSources`, in
// case-insensitive order, duplicates kept, each after those equal to it) and the rows of each
// source, numbered in the items' own store.
struct LoadParts
{
    QStringList sourceBox;
    SourceRows rows;
};
LoadParts loadParts(const Contents& contents, const QString& allSources);

// How far a read has come, for a window that shows it: the reading thread writes the counts,
// any other thread may read them and may cancel the read.
struct ReadProgress
{
    std::atomic<qint64> lines{ 0 }; // lines checked so far
    std::atomic<qint64> bytesDone{ 0 }; // of the text, checked so far
    std::atomic<qint64> bytesTotal{ 0 }; // the text's size, once the file is read
    // Set by the owner: the read ends soon after, Unreadable, and its result is thrown away.
    std::atomic<bool> cancelled{ false };
};

// Checks and parses the file in one pass; the contents are only filled when it is sound.
ReadResult read(const QString& path, ReadProgress* progress = nullptr);
ReadResult parse(const QByteArray& data, ReadProgress* progress = nullptr);

// The sample written when the file is missing: 17 lines, each ended by CR LF.
QByteArray sample();

// Creates the sample without ever replacing an existing file. Returns the platform's error
// text, or an empty string on success.
QString writeSample(const QString& path);

} // namespace SourcesFile
