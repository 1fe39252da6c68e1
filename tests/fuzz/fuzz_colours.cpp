// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Colour texts from Settings.ini lines 1 to 3: any text either converts or is refused with a
// message, and a converted colour's own text converts back to the same colour.
#include "FuzzSupport.h"
#include "data/Colours.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto colour = Colours::fromText(text, &error);
    if (!colour) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(Colours::fromText(QString::number(*colour)) == colour);
    (void)Colours::fromName(text);
    return 0;
}
