// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list for --import: any bytes at all. Whatever is converted must be lines that the
// program loads as they were meant: one Sources.txt line per line written, no line too long, and
// no item turned into a heading.
#include "FuzzSupport.h"
#include "data/SourcesFile.h"
#include "data/TextLines.h"
#include "data/WordListImport.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const WordListImport::Result result = WordListImport::convert(bytes);
    if (!result.problem.isEmpty()) {
        FUZZ_CHECK(result.lines.isEmpty());
        return 0;
    }
    int headings = 0;
    for (const QString& line : result.lines) {
        FUZZ_CHECK(line.size() <= SourcesFile::MaxLineLength);
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));
        if (line.startsWith(u'*'))
            ++headings;
    }
    const SourcesFile::ReadResult read = SourcesFile::parse(TextLines::joinCrLf(result.lines));
    FUZZ_CHECK(read.status == SourcesFile::Status::Sound);
    FUZZ_CHECK(read.contents.headings.size() == headings);
    FUZZ_CHECK(read.contents.items.count() + headings == result.lines.size());
    // A heading comes only from a heading line of the list. A list with a UTF-16 byte-order mark
    // is decoded before it is split, so its lines cannot be counted byte by byte here.
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return 0;
    int listHeadings = 0;
    const TextLines::FileText text = TextLines::fromFile(bytes);
    TextLines::forEachLine(text.bytes, [&](const char* line, qsizetype length) {
        // A byte-order mark before the asterisk is dropped by the import, as at a file's start.
        const bool marked = length >= 3 && std::memcmp(line, "\xef\xbb\xbf", 3) == 0;
        if (marked ? length > 3 && line[3] == '*' : length > 0 && line[0] == '*')
            ++listHeadings;
        return true;
    });
    FUZZ_CHECK(headings <= listHeadings);
    return 0;
}
