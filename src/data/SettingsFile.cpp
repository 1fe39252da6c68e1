// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SettingsFile.h"

#include "data/SafeFile.h"
#include "data/TextLines.h"


namespace SettingsFile {

namespace {

// Tests the UTF-16 code unit, so tabs and other control characters below the space count as blank
// too, while a no-break space (U+00A0) does not.
bool isBlank(QChar c)
{
    return c.unicode() <= ' ';
}

// A number line: leading blanks skipped, the token up to the next blank converted, the rest of
// the line ignored.
std::optional<std::int32_t> readInteger(const QString& line, QString* errorText)
{
    // For "  18 pt" start stops at 2 and end at 4, so the token is "18". A line of blanks only
    // leaves both at the line's end and hands an empty token to the conversion.
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    qsizetype end = start;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    const QStringView token = QStringView(line).mid(start, end - start);
    const auto value = Colours::toInteger(token);
    if (!value)
        *errorText = QStringLiteral("Invalid numeric input: '%1'").arg(token);
    return value;
}

// Keeps the low eight bits, so the result lies in 0 to 255: 300 becomes 44 and -1 becomes 255.
// Going through the unsigned type gives negative numbers a defined bit pattern.
int byteOf(std::int32_t value)
{
    return int(static_cast<std::uint32_t>(value) & 0xFFu);
}

} // namespace

// Needs both linesInFile and faults, since a line that is absent and a line that failed each leave
// a default behind. With a missing or unreadable file linesInFile is 0, so the answer is false for
// every line.
bool ReadResult::holdsFileValue(int line) const
{
    if (line < 1 || line > linesInFile)
        return false;
    for (const LineFault& fault : faults) {
        if (fault.line == line)
            return false;
    }
    return true;
}

ReadResult parse(const QByteArray& data)
{
    // Editors may save the file with a byte-order mark or as UTF-16; neither is part of a value.
    const TextLines::FileText text = TextLines::fromFile(data);
    if (!text.problem.isEmpty()) {
        ReadResult unreadable;
        unreadable.status = Status::Unreadable;
        unreadable.errorText = text.problem;
        return unreadable;
    }
    const QByteArray& bytes = text.bytes;
    QStringList lines;
    TextLines::forEachLine(bytes, [&](const char* line, qsizetype len) {
        lines.append(TextLines::decode(line, len));
        // The line is appended before the count is tested, so the walk ends with the fifteenth
        // line already kept.
        return lines.size() < MaxLineCount;
    });

    ReadResult result;
    result.linesInFile = int(lines.size());
    Values& v = result.values;
    for (int no = 1; no <= result.linesInFile; ++no) {
        const QString& line = lines[no - 1];
        std::int32_t number = 0;
        QString error;
        bool ok = true;
        if (no <= 3) {
            // The converted colour is only a check; the text itself is stored below, so format()
            // writes it back as it was read.
            ok = Colours::fromText(line, &error).has_value();
        } else if (no <= 7 || no == 11 || no == 12) {
            const auto value = readInteger(line, &error);
            ok = value.has_value();
            number = value.value_or(0);
        }
        if (!ok) {
            result.faults.append({ no, error });
            continue;
        }
        switch (no) {
        case 1:
            v.formColour = line;
            break;
        case 2:
            v.redEngColour = line;
            break;
        case 3:
            v.panelColour = line;
            break;
        case 4:
            v.fontSizeEng = byteOf(number);
            break;
        case 5:
            v.spionicFontSize = byteOf(number);
            break;
        case 6:
            v.fontSizeListVert = byteOf(number);
            break;
        case 7:
            v.fontSizeListHor = byteOf(number);
            break;
        case 8:
            v.fontType = line;
            break;
        case 9:
            v.fontColEnglish = line;
            break;
        case 10:
            v.fontColGreek = line;
            break;
        case 11:
            v.form8Colour = number;
            break;
        case 12:
            v.form10Colour = number;
            break;
        case 13:
            v.quoteDisplay = line;
            break;
        case 14:
            v.typeAnswers = line == TypeAnswersYes;
            break;
        case 15:
            v.accentsCount = line != AccentsCountNo;
            break;
        }
    }
    if (!result.faults.isEmpty())
        result.status = Status::Faulty;
    return result;
}

ReadResult read(const QString& path)
{
    SafeFile::ReadResult file = SafeFile::read(path, MaxFileSize);
    if (file.status == SafeFile::Status::Read)
        return parse(file.bytes);
    ReadResult result;
    // Statuses other than Read and Missing all become Unreadable here; values keeps its defaults
    // in both cases.
    result.status = file.status == SafeFile::Status::Missing ? Status::Missing : Status::Unreadable;
    result.errorText = file.errorText;
    return result;
}

QByteArray format(const Values& values)
{
    // The order must match the case numbers in parse(), as position alone tells the values apart.
    QStringList lines{ values.formColour, values.redEngColour, values.panelColour, QString::number(values.fontSizeEng),
        QString::number(values.spionicFontSize), QString::number(values.fontSizeListVert),
        QString::number(values.fontSizeListHor), values.fontType, values.fontColEnglish, values.fontColGreek,
        QString::number(values.form8Colour), QString::number(values.form10Colour), values.quoteDisplay };
    const Values defaults;
    if (values.typeAnswers != defaults.typeAnswers || values.accentsCount != defaults.accentsCount)
        lines << (values.typeAnswers ? TypeAnswersYes : TypeAnswersNo)
              << (values.accentsCount ? AccentsCountYes : AccentsCountNo);
    return TextLines::joinCrLf(lines);
}

QString write(const QString& path, const Values& values)
{
    return SafeFile::replace(path, format(values));
}

} // namespace SettingsFile
