#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as users edit them: lines end with LF or CR LF, a final line break is optional,
// and each line is UTF-8 if it is valid UTF-8 and Latin-1 otherwise, so no byte is lost.
namespace TextLines {
QString decode(const char* data, qsizetype size);

// The file's text without the one UTF-8 byte order mark that some editors put in front of the
// first line; it is no part of that line. The result shares data's bytes: keep data alive.
QByteArray withoutByteOrderMark(const QByteArray& data);

// Calls onLine(line) for every line of data; stops early when onLine returns false.
template <typename OnLine> void forEachLine(const QByteArray& data, OnLine onLine)
{
    const char* p = data.constData();
    const char* end = p + data.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        qsizetype len = lineEnd - p;
        if (len > 0 && p[len - 1] == '\r')
            --len;
        if (!onLine(p, len))
            return;
        p = nl ? nl + 1 : end;
    }
}

QStringList split(const QByteArray& data);
QByteArray joinCrLf(const QStringList& lines);
} // namespace TextLines
