// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/Colours.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Settings.ini: thirteen lines of display settings, one value a line, no keys; a value's meaning
// is its line number. Two more lines keep the typed-answer choices; they are written only when
// one of them differs from its default, so a user who never changes them keeps a 13-line file,
// and a reader of the 13-line file ignores them. Lines after the fifteenth are ignored.
namespace SettingsFile {

inline const QString FileName = QStringLiteral("Settings.ini");
constexpr int LineCount = 13; // the lines always written
constexpr int MaxLineCount = 15; // with the typed-answer lines
// Fifteen short lines take well under a kilobyte; a larger file is refused before it is read.
constexpr qint64 MaxFileSize = 64 * 1024;

// Lines 14 and 15. Any other text, or no line, means the default: typed answers off, accents count.
inline const QString TypeAnswersYes = QStringLiteral("TypeAnswersYes");
inline const QString TypeAnswersNo = QStringLiteral("TypeAnswersNo");
inline const QString AccentsCountYes = QStringLiteral("AccentsCountYes");
inline const QString AccentsCountNo = QStringLiteral("AccentsCountNo");

// The thirteen values in line order. The defaults are what a run without Settings.ini starts
// from: the design colours and sizes of the main window and the defaults of the other values.
struct Values
{
    QString formColour = QString::number(Colours::clBtnFace); // 1: main window background
    QString redEngColour = QString::number(Colours::clWindow); // 2: both item boxes' background
    QString panelColour = QString::number(Colours::clCream); // 3: the answer panel
    int fontSizeEng = 18; // 4: both item boxes, points
    int spionicFontSize = 16; // 5: the Greek typing box, points
    int fontSizeListVert = 14; // 6: List source window, vertical
    int fontSizeListHor = 14; // 7: List source window, horizontal
    QString fontType = QStringLiteral("Times New Roman"); // 8: font of the English text
    QString fontColEnglish = QStringLiteral("Black"); // 9: text colour name, top box
    QString fontColGreek = QStringLiteral("Black"); // 10: text colour name, bottom box
    TColor form8Colour = Colours::clWhite; // 11: Quotations window
    TColor form10Colour = Colours::clCream; // 12: Principal parts window
    QString quoteDisplay = QStringLiteral("QuoteAtStartupNo"); // 13: quotation at start-up
    bool typeAnswers = false; // 14: Practice and Test check a typed answer
    bool accentsCount = true; // 15: a typed answer wrong only in its marks counts as wrong
};

enum class Status
{
    Read, // every line in the file read; lines the file lacks have their defaults
    Missing, // no file: the defaults
    Unreadable, // the file could not be opened or read: the defaults
    Faulty, // some lines failed to read or convert: each of them alone has its default
};

struct LineFault
{
    int line = 0; // counted from 1
    QString errorText; // the conversion or input error
};

struct ReadResult
{
    Status status = Status::Read;
    Values values; // as read; every line not read keeps its default
    int linesInFile = 0; // lines 1 .. linesInFile were in the file (at most 15)
    QList<LineFault> faults; // with Faulty: each line that failed, in line order
    QString errorText; // with Unreadable: the platform's reason

    // Whether line `line` holds what the file says, rather than its default.
    bool holdsFileValue(int line) const;
};

// Reads the lines as the program always has: colour lines (1-3) and names (8-10, 13) are taken
// whole; number lines (4-7, 11, 12) skip leading spaces, take the characters up to the next space
// and ignore the rest of the line; sizes (4-7) are kept modulo 256. A colour line must convert
// (Colours::fromText). Each line is read on its own, so one faulty line costs only its own value,
// and a line the file lacks has its default.
ReadResult parse(const QByteArray& data);
ReadResult read(const QString& path);

// The thirteen lines, and lines 14 and 15 when either differs from its default; each ended by CR LF.
QByteArray format(const Values& values);

// Replaces the file whole (SafeFile::replace): a failed write leaves the previous file as it was,
// and a link is written through only to a regular file. Returns why it failed, empty on success.
QString write(const QString& path, const Values& values);

} // namespace SettingsFile
