// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstring>

// Text files as users edit them: lines end with LF or CR LF, a final line break is optional,
// and each line is UTF-8 if it is valid UTF-8 and otherwise Windows-1252, the 8-bit code page
// that Windows editors save in (curly quotes and dashes included); each byte of such a line is
// one character, so no byte is lost.
namespace TextLines {
QString decode(const char* data, qsizetype size);

// Calls onLine(line, length) for every line of data; stops early when onLine returns false.
// A line ends at LF, CR LF or a lone CR (old Mac files); CRs straight before an LF belong to
// the line end, so the CR CR LF that some tools write is one break, not an empty line.
template <typename OnLine> void forEachLine(const QByteArray& data, OnLine onLine)
{
    const char* p = data.constData();
    const char* end = p + data.size();
    // The next LF is searched for once per LF, not once per line: a CR-only file of many lines
    // would otherwise be scanned to its end for every line.
    const char* nl = nullptr;
    while (p < end) {
        if (!nl || nl < p) {
            nl = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!nl)
                nl = end;
        }
        const char* bodyEnd = nl;
        while (bodyEnd > p && bodyEnd[-1] == '\r')
            --bodyEnd;
        const char* cr = static_cast<const char*>(memchr(p, '\r', static_cast<size_t>(bodyEnd - p)));
        if (cr) {
            if (!onLine(p, cr - p))
                return;
            p = cr + 1;
            continue;
        }
        if (!onLine(p, bodyEnd - p))
            return;
        p = nl < end ? nl + 1 : end;
    }
}

// What a text file holds once its encoding is dealt with: UTF-8 bytes for the line readers, or
// the reason it cannot be read as text.
struct FileText
{
    QByteArray bytes; // without a leading byte-order mark; UTF-16 files re-encoded as UTF-8
    QString problem; // empty when the file reads as text
};

// Takes the bytes of a file as editors save it: a UTF-8 byte-order mark is dropped, UTF-16
// (with a mark, or without one when its first characters show the pattern of ASCII text) is
// decoded, and a NUL byte anywhere else means the file is not text at all.
FileText fromFile(const QByteArray& raw);

QStringList split(const QByteArray& data);
QByteArray joinCrLf(const QStringList& lines);
} // namespace TextLines
