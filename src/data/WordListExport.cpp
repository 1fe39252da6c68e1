// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/WordListExport.h"

#include "data/SPIonicConverter.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace WordListExport {
namespace {

// A field quoted when it must be: a comma, a quote or a line break in it.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: a"b becomes "a""b".
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// *error is set only for an unknown source and otherwise left alone, so it must start empty for
// the caller to test it.
QByteArray format(const SourcesFile::Contents& contents, Format format, const QString& source, QString* error)
{
    // Null and empty differ here: null selects every item, while an empty name must match a
    // heading like any other name.
    if (!source.isNull() && !contents.headings.contains(source)) {
        *error = QStringLiteral("Sources.txt has no source named \"%1\"").arg(source);
        return {};
    }
    QString text;
    QString current; // the heading last written; items above the first heading have none
    bool headingWritten = false;
    const ItemTable& items = contents.items;
    // Rows count from 1 up to and including count().
    for (int row = 1; row <= items.count(); ++row) {
        const Item item = items.row(row);
        if (!source.isNull() && item.source != source)
            continue;
        const QString greek = SPIonicConverter::toUnicode(item.bottom);
        if (format == Format::Csv) {
            // Each CSV row carries its own source, so the heading state below is not needed.
            text += csvField(item.source) + u',' + csvField(item.top) + u',' + csvField(greek) + QStringLiteral("\r\n");
            continue;
        }
        // A heading is written when the source changes between written items: sources "", A, A, B,
        // A give *A, *B, *A. Headings without items leave no trace.
        if (!headingWritten || item.source != current) {
            // The empty source only stands first, and needs no heading there.
            if (headingWritten || !item.source.isEmpty())
                text += u'*' + item.source + QStringLiteral("\r\n");
            current = item.source;
            headingWritten = true;
        }
        // A TAB in the English would divide the line in the wrong place when it is read back.
        QString english = item.top;
        english.replace(u'\t', u' ');
        text += english + u'\t' + greek + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

// The whole output is built before the first write, so a refused file or an unknown source leaves
// out untouched.
int run(const QString& sourcesPath, Format fmt, const QString& source, QIODevice& out, QTextStream& err)
{
    const QFileInfo info(sourcesPath);
    const QString shown = info.absoluteFilePath();
    if (!info.exists()) {
        err << shown << ": the file does not exist\n";
        return 1;
    }
    if (!info.isFile()) {
        err << shown << ": it is not a regular file\n";
        return 1;
    }
    const SourcesFile::ReadResult read = SourcesFile::read(sourcesPath);
    switch (read.status) {
    case SourcesFile::Status::Sound:
        break;
    // Still possible after the check above, as the file can vanish in between.
    case SourcesFile::Status::Missing:
        err << shown << ": the file does not exist\n";
        return 1;
    case SourcesFile::Status::MissingAsterisk:
        err << shown << ": line " << read.faultyLine << " has no '*'\n";
        return 1;
    case SourcesFile::Status::LineTooLong:
        err << shown << ": line " << read.faultyLine << " is longer than " << SourcesFile::MaxLineLength
            << " characters\n";
        return 1;
    case SourcesFile::Status::Unreadable:
        err << shown << ": " << read.errorText << '\n';
        return 1;
    }
    QString error;
    const QByteArray bytes = format(read.contents, fmt, source, &error);
    // The error text decides, not the array: a sound file without items also gives empty bytes.
    if (!error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    bool written = out.write(bytes) == bytes.size();
    // A QFile buffers, so write() can succeed before the bytes reach the disk. flush() stands
    // first so that it runs even after a short write.
    if (auto* file = qobject_cast<QFile*>(&out))
        written = file->flush() && written;
    if (!written) {
        err << "The items could not all be written: " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace WordListExport
