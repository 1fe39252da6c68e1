// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/WordListImport.h"

#include "data/FolderLock.h"
#include "data/SPIonicConverter.h"
#include "data/SourcesFile.h"
#include "data/TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace WordListImport {
namespace {

void warnFaults(const QList<SPIonicConverter::Fault>& faults, int lineNo, QStringList* warnings)
{
    for (const SPIonicConverter::Fault& fault : faults)
        warnings->append(QStringLiteral("line %1: %2 left out of the Greek").arg(lineNo).arg(SPIonicConverter::describe(fault)));
}

// The offset of the first byte that is not part of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or -1 when the whole text is UTF-8.
qsizetype invalidUtf8At(const char* text, qsizetype size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= size)
                return i;
            const unsigned char next = s[i + k];
            if (k == 1 ? (next < low || next > high) : (next < 0x80 || next > 0xBF))
                return i;
        }
        i += 1 + more;
    }
    return -1;
}

QString sizeText(qint64 bytes)
{
    if (bytes >= (qint64(1) << 30) && bytes % (qint64(1) << 30) == 0)
        return QStringLiteral("%1 GiB").arg(bytes >> 30);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// The line end a file already uses, so appended lines match it; CR LF for a file without one.
QByteArray lineEndOf(const QByteArray& bytes)
{
    const qsizetype lf = bytes.indexOf('\n');
    if (lf > 0 && bytes[lf - 1] == '\r')
        return "\r\n";
    if (lf >= 0)
        return "\n";
    if (bytes.contains('\r'))
        return "\r";
    return "\r\n";
}

} // namespace

Result convert(const QByteArray& utf8)
{
    Result result;
    const TextLines::FileText text = TextLines::fromFile(utf8);
    if (!text.problem.isEmpty()) {
        result.problem = text.problem;
        return result;
    }
    int lineNo = 0;
    bool headingSeen = false;
    TextLines::forEachLine(text.bytes, [&](const char* begin, qsizetype length) {
        ++lineNo;
        const qsizetype invalid = invalidUtf8At(begin, length);
        if (invalid >= 0) {
            // Read as another code, Greek would come out as Latin letters and be dropped.
            result.warnings << QStringLiteral("line %1: not UTF-8 (byte %2 of the line, counted from 1); "
                                              "the line is skipped")
                                   .arg(lineNo)
                                   .arg(invalid + 1);
            return true;
        }
        const QString line = QString::fromUtf8(begin, length);
        if (line.trimmed().isEmpty())
            return true;
        const auto tooLong = [&](const QString& written) {
            if (written.size() <= SourcesFile::MaxLineLength)
                return false;
            result.warnings << QStringLiteral("line %1: longer than %2 characters once converted; "
                                              "the line is skipped")
                                   .arg(lineNo)
                                   .arg(SourcesFile::MaxLineLength);
            return true;
        };
        if (line.startsWith(u'*')) {
            if (!tooLong(line)) {
                result.lines << line;
                headingSeen = true;
            }
            return true;
        }
        // A TAB divides where there is one; otherwise the first asterisk, as in Sources.txt.
        qsizetype divider = line.indexOf(u'\t');
        if (divider < 0)
            divider = line.indexOf(u'*');
        if (divider < 0) {
            result.warnings << QStringLiteral("line %1: no TAB or '*' between the English and the Greek; "
                                              "the line is skipped")
                                   .arg(lineNo);
            return true;
        }
        QString english = line.left(divider).trimmed();
        if (english.contains(u'*')) {
            // Sources.txt divides at its first asterisk, so one in the English would move the divide.
            result.warnings << QStringLiteral("line %1: '*' left out of the English").arg(lineNo);
            english.remove(u'*');
            english = english.trimmed();
        }
        // A byte-order mark is no English, and at the start of the written file the reader would
        // drop it, making the item a heading; other invisible marks alone are no English either.
        english.remove(QChar(0xFEFF));
        english = english.trimmed();
        const bool visible = std::any_of(english.cbegin(), english.cend(),
            [](QChar c) { return !c.isSpace() && c.category() != QChar::Other_Format; });
        if (!visible) {
            // Written as "*Greek", the item would become a heading and take the items after it.
            result.warnings << QStringLiteral("line %1: no English before the Greek; the line is skipped").arg(lineNo);
            return true;
        }
        QList<SPIonicConverter::Fault> faults;
        const QString greek = SPIonicConverter::fromUnicode(line.mid(divider + 1).trimmed(), &faults);
        // What is left out may leave spaces at the ends, which would become part of the item.
        const QString written = english + u'*' + greek.trimmed();
        if (tooLong(written))
            return true;
        warnFaults(faults, lineNo, &result.warnings);
        if (!headingSeen && result.itemsBeforeHeading++ == 0)
            result.firstItemLine = lineNo;
        result.lines << written;
        return true;
    });
    return result;
}

QString readInput(const QString& path, qint64 limit, QByteArray* bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a folder");
    QFile file(path);
    // A pipe is read as it comes (so /dev/stdin works), and everything stops at the limit.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A device such as /dev/zero never ends; a terminal is someone typing the list.
    struct stat status {};
    if (::fstat(file.handle(), &status) == 0 && (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        && !::isatty(file.handle()))
        return QStringLiteral("it is a device, not a file");
    if (info.isFile() && info.size() > limit)
        return QStringLiteral("it is larger than %1 (%2 bytes)").arg(sizeText(limit)).arg(info.size());
    bytes->clear();
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            return file.errorString();
        if (got == 0)
            break;
        if (bytes->size() + got > limit)
            return QStringLiteral("it is larger than %1").arg(sizeText(limit));
        bytes->append(chunk.constData(), got);
    }
    return {};
}

int run(const QString& path, QIODevice& out, QTextStream& err, qint64 limit)
{
    QByteArray input;
    const QString readError = readInput(path, limit, &input);
    if (!readError.isEmpty()) {
        err << path << ": " << readError << '\n';
        return 1;
    }
    const Result result = convert(input);
    input.clear();
    if (!result.problem.isEmpty()) {
        err << path << ": " << result.problem << '\n';
        return 1;
    }
    for (const QString& warning : result.warnings)
        err << path << ": " << warning << '\n';
    err.flush();
    QByteArray bytes;
    for (const QString& line : result.lines)
        bytes += line.toUtf8() + "\r\n";
    bool written = out.write(bytes) == bytes.size();
    if (auto* file = qobject_cast<QFile*>(&out))
        written = file->flush() && written; // a full disk shows only when the buffer is written
    if (!written) {
        err << "The converted lines could not all be written: " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}

int append(const QString& path, const QString& sourcesPath, QTextStream& out, QTextStream& err, qint64 limit)
{
    const QString shownSources = QFileInfo(sourcesPath).absoluteFilePath();
    const FolderLock lock(QFileInfo(sourcesPath).absolutePath());
    if (lock.state() == FolderLock::State::Other) {
        err << "The folder " << QFileInfo(sourcesPath).absolutePath()
            << " is open in another Mnemora; close it first. Nothing was written.\n";
        return 1;
    }

    // The file must pass the program's own check, or the lines would be added to a file that
    // does not load (or to something that is not a file at all).
    QByteArray existing;
    const QFileInfo sourcesInfo(sourcesPath);
    const bool exists = sourcesInfo.exists() || sourcesInfo.isSymLink();
    if (exists) {
        QString problem;
        if (!sourcesInfo.isFile())
            problem = QStringLiteral("it is not a regular file");
        else if (sourcesInfo.size() > MaxInputSize)
            problem = QStringLiteral("it is larger than %1").arg(sizeText(MaxInputSize));
        else
            problem = readInput(sourcesPath, MaxInputSize, &existing);
        if (problem.isEmpty()) {
            const SourcesFile::ReadResult check = SourcesFile::parse(existing);
            if (check.status == SourcesFile::Status::Unreadable)
                problem = check.errorText;
            else if (check.status == SourcesFile::Status::MissingAsterisk)
                problem = QStringLiteral("line %1 has no '*'").arg(check.faultyLine);
            else if (check.status == SourcesFile::Status::LineTooLong)
                problem = QStringLiteral("line %1 is longer than %2 characters")
                              .arg(check.faultyLine)
                              .arg(SourcesFile::MaxLineLength);
        }
        if (!problem.isEmpty()) {
            err << shownSources << ": " << problem << ". Nothing was written.\n";
            return 1;
        }
    }

    QByteArray input;
    const QString readError = readInput(path, limit, &input);
    if (!readError.isEmpty()) {
        err << path << ": " << readError << ". Nothing was written.\n";
        return 1;
    }
    const Result result = convert(input);
    input.clear();
    if (!result.problem.isEmpty()) {
        err << path << ": " << result.problem << ". Nothing was written.\n";
        return 1;
    }
    for (const QString& warning : result.warnings)
        err << path << ": " << warning << '\n';
    if (result.itemsBeforeHeading > 0 && !existing.trimmed().isEmpty()) {
        err << path << ": line " << result.firstItemLine << ": " << result.itemsBeforeHeading
            << " item(s) stand before the list's first heading; they join the last source of Sources.txt\n";
    }
    if (result.lines.isEmpty()) {
        out << "Nothing to add to " << shownSources << ".\n";
        return 0;
    }

    const QByteArray lineEnd = lineEndOf(existing);
    QByteArray bytes;
    if (!existing.isEmpty() && !existing.endsWith('\n') && !existing.endsWith('\r'))
        bytes += lineEnd; // the last line keeps its own text, and the first heading its line
    for (const QString& line : result.lines)
        bytes += line.toUtf8() + lineEnd;

    QFile file(sourcesPath);
    // Unbuffered: a failed write shows at once, and no held-back bytes stand in the way of
    // cutting the file back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        err << shownSources << ": " << file.errorString() << ". Nothing was written.\n";
        return 1;
    }
    const qint64 before = file.size();
    const bool written = file.write(bytes) == bytes.size() && ::fsync(file.handle()) == 0;
    if (!written) {
        // A cut line would stop the file from loading: it goes back to what it was.
        const QString why = file.errorString();
        file.close();
        const bool restored = exists ? QFile::resize(sourcesPath, before) : QFile::remove(sourcesPath);
        err << shownSources << ": the lines could not be written (" << why << "). "
            << (restored ? "The file is as it was.\n" : "The file could not be restored: check its end.\n");
        return 1;
    }
    file.close();
    out << "Added " << result.lines.size() << " line(s) to " << shownSources << ".\n";
    return 0;
}

} // namespace WordListImport
