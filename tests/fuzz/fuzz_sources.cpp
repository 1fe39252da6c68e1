// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sources.txt as a user may have edited it: any bytes at all. The reader must answer every file
// with a status, and a sound file must hold exactly one row per item line.
#include "FuzzSupport.h"
#include "data/SourcesFile.h"
#include "data/TextLines.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SourcesFile::ReadResult result = SourcesFile::parse(bytes);
    switch (result.status) {
    case SourcesFile::Status::Sound: {
        const TextLines::FileText text = TextLines::fromFile(bytes);
        FUZZ_CHECK(text.problem.isEmpty());
        int lines = 0;
        TextLines::forEachLine(text.bytes, [&](const char*, qsizetype) { return ++lines, true; });
        FUZZ_CHECK(result.contents.items.count() + result.contents.headings.size() == lines);
        for (int row = 1; row <= result.contents.items.count(); ++row)
            FUZZ_CHECK(result.contents.items.row(row).top.size() <= SourcesFile::MaxLineLength);
        break;
    }
    case SourcesFile::Status::MissingAsterisk:
    case SourcesFile::Status::LineTooLong:
        FUZZ_CHECK(result.faultyLine >= 1);
        FUZZ_CHECK(result.contents.items.count() == 0);
        break;
    case SourcesFile::Status::Unreadable:
        FUZZ_CHECK(!result.errorText.isEmpty());
        break;
    case SourcesFile::Status::Missing:
        FUZZ_CHECK(false); // only a file that does not exist is missing
    }
    return 0;
}
