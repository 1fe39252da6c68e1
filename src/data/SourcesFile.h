#pragma once

#include "data/Items.h"

#include <QString>
#include <QStringList>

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
};

// Checks and parses the file in one pass; the contents are only filled when it is sound.
ReadResult read(const QString& path);
ReadResult parse(const QByteArray& data);

// The sample written when the file is missing: 17 lines, each ended by CR LF.
QByteArray sample();

// Creates the sample without ever replacing an existing file. Returns the platform's error
// text, or an empty string on success.
QString writeSample(const QString& path);

} // namespace SourcesFile
