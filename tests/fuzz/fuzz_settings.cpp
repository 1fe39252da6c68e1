// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings.ini as a user may have edited it. Whatever it holds, the values read must survive the
// writer: what the program writes at closing reads back as the same values.
#include "FuzzSupport.h"
#include "data/SettingsFile.h"

#include <cstdint>

namespace {
bool same(const SettingsFile::Values& a, const SettingsFile::Values& b)
{
    return a.formColour == b.formColour && a.redEngColour == b.redEngColour && a.panelColour == b.panelColour
        && a.fontSizeEng == b.fontSizeEng && a.spionicFontSize == b.spionicFontSize
        && a.fontSizeListVert == b.fontSizeListVert && a.fontSizeListHor == b.fontSizeListHor
        && a.fontType == b.fontType && a.fontColEnglish == b.fontColEnglish && a.fontColGreek == b.fontColGreek
        && a.form8Colour == b.form8Colour && a.form10Colour == b.form10Colour && a.quoteDisplay == b.quoteDisplay
        && a.typeAnswers == b.typeAnswers && a.accentsCount == b.accentsCount;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SettingsFile::ReadResult result = SettingsFile::parse(bytes);
    FUZZ_CHECK(result.linesInFile >= 0 && result.linesInFile <= SettingsFile::MaxLineCount);
    // Only values that came whole from a line (no line break inside) can round-trip; the reader
    // never produces others.
    const SettingsFile::ReadResult again = SettingsFile::parse(SettingsFile::format(result.values));
    FUZZ_CHECK(same(again.values, result.values));
    return 0;
}
