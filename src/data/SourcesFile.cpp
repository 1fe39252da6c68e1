// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SourcesFile.h"

#include "data/SPIonicConverter.h"
#include "data/SafeFile.h"
#include "data/TextLines.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace SourcesFile {

QString itemGreek(const QString& greek, int lineNo, QStringList* unconverted)
{
    QList<SPIonicConverter::Fault> faults;
    const QString spionic = SPIonicConverter::fromMixed(greek, &faults);
    for (const SPIonicConverter::Fault& fault : faults)
        unconverted->append(QStringLiteral("Line %1: %2").arg(lineNo).arg(SPIonicConverter::describe(fault)));
    return spionic;
}

namespace {
ReadResult cancelled()
{
    ReadResult result;
    result.status = Status::Unreadable;
    result.errorText = QStringLiteral("the read was cancelled");
    return result;
}
} // namespace

ReadResult parse(const QByteArray& raw, ReadProgress* progress)
{
    ReadResult result;
    const TextLines::FileText text = TextLines::fromFile(raw);
    if (!text.problem.isEmpty()) {
        result.status = Status::Unreadable;
        result.errorText = text.problem;
        return result;
    }
    const QByteArray& data = text.bytes;
    if (progress)
        progress->bytesTotal.store(data.size(), std::memory_order_relaxed);
    // Counts are handed out every so many lines: often enough for a bar, rarely enough to cost nothing.
    constexpr int ProgressLines = 1 << 14;
    bool stopped = false;
    Contents& contents = result.contents;
    ItemTable& items = contents.items;
    // Items above the first heading belong to the empty source.
    std::uint32_t source = items.sourceNumber(QString());
    // ASCII texts, nearly all, go to the table as the bytes they are, a byte a character.
    QString decodedEnglish, decodedGreek;
    const auto english = [&decodedEnglish](const char* bytes, qsizetype size) -> QAnyStringView {
        for (qsizetype i = 0; i < size; ++i) {
            if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
                decodedEnglish = TextLines::decode(bytes, size);
                return decodedEnglish;
            }
        }
        return QLatin1StringView(bytes, size);
    };
    int lineNo = 0;
    // One row per line at most: reserving up front spares a million-item file its regrowth.
    items.reserve(static_cast<int>(std::count(data.cbegin(), data.cend(), '\n')) + 1);
    items.keepBytes(data);
    TextLines::forEachLine(data, [&](const char* line, qsizetype len) {
        ++lineNo;
        if (progress && lineNo % ProgressLines == 0) {
            progress->lines.store(lineNo, std::memory_order_relaxed);
            progress->bytesDone.store(line - data.constData(), std::memory_order_relaxed);
            if (progress->cancelled.load(std::memory_order_relaxed)) {
                stopped = true;
                return false;
            }
        }
        // Bytes bound the characters from above, so only a long line needs counting.
        if (len > MaxLineLength && TextLines::decode(line, len).size() > MaxLineLength) {
            result.status = Status::LineTooLong;
            result.faultyLine = lineNo;
            return false;
        }
        const char* star = static_cast<const char*>(memchr(line, '*', static_cast<size_t>(len)));
        if (!star) {
            result.status = Status::MissingAsterisk;
            result.faultyLine = lineNo;
            result.faultyLineEmpty = len == 0;
            return false;
        }
        if (star == line) {
            const QString name = TextLines::decode(line + 1, len - 1);
            contents.headings.append(name);
            source = items.sourceNumber(name);
        } else {
            // Only the first asterisk splits; later ones belong to the Greek text.
            const qsizetype englishLen = star - line;
            const char* greek = star + 1;
            const qsizetype greekLen = len - englishLen - 1;
            const bool ascii = std::all_of(greek, greek + greekLen, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            if (!ascii)
                decodedGreek = itemGreek(TextLines::decode(greek, greekLen), lineNo, &result.unconverted);
            items.appendTexts(source, english(line, englishLen),
                ascii ? QAnyStringView(QLatin1StringView(greek, greekLen)) : QAnyStringView(decodedGreek));
        }
        return true;
    });
    if (stopped)
        return cancelled();
    if (progress) {
        progress->lines.store(lineNo, std::memory_order_relaxed);
        if (result.status == Status::Sound)
            progress->bytesDone.store(data.size(), std::memory_order_relaxed);
    }
    if (result.status != Status::Sound) {
        result.contents = {};
        result.unconverted.clear();
    }
    return result;
}

ReadResult read(const QString& path, ReadProgress* progress)
{
    SafeFile::ReadResult file
        = SafeFile::read(path, MaxFileSize, SafeFile::Accept::RegularFiles, progress ? &progress->cancelled : nullptr);
    if (progress && progress->cancelled.load())
        return cancelled();
    if (file.status == SafeFile::Status::Read)
        return parse(file.bytes, progress);
    ReadResult result;
    result.status = file.status == SafeFile::Status::Missing ? Status::Missing : Status::Unreadable;
    result.errorText = file.errorText;
    return result;
}

LoadParts loadParts(const Contents& contents, const QString& allSources)
{
    // Sorting the whole list once gives the order that inserting the entries one by one into
    // a sorted box gives, without the cost of a million insertions.
    LoadParts parts;
    parts.sourceBox.reserve(contents.headings.size() + 1);
    parts.sourceBox.append(allSources);
    parts.sourceBox.append(contents.headings);
    std::stable_sort(parts.sourceBox.begin(), parts.sourceBox.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    parts.rows.build(contents.items);
    return parts;
}

QByteArray sample()
{
    QFile resource(QStringLiteral(":/data/SampleSources.txt"));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

QString writeSample(const QString& path)
{
    QFile file(path);
    // NewOnly: if a file of that name appeared meanwhile, it is the user's and stays untouched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    const QByteArray bytes = sample();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.close();
        return error;
    }
    file.close();
    return {};
}

} // namespace SourcesFile
