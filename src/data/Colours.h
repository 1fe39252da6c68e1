#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

// Colour numbers as Settings.ini stores them: 0x00BBGGRR for a direct colour (red in the
// lowest byte); a number whose highest byte is 0xFF names a system colour by its lowest byte.
using TColor = std::int32_t;

namespace Colours {

constexpr TColor rgb(int r, int g, int b)
{
    return static_cast<TColor>((b << 16) | (g << 8) | r);
}
constexpr TColor system(int index)
{
    return static_cast<TColor>(0xFF000000u | static_cast<std::uint32_t>(index));
}

constexpr TColor clBlack = rgb(0, 0, 0);
constexpr TColor clMaroon = rgb(128, 0, 0);
constexpr TColor clGreen = rgb(0, 128, 0);
constexpr TColor clOlive = rgb(128, 128, 0);
constexpr TColor clNavy = rgb(0, 0, 128);
constexpr TColor clPurple = rgb(128, 0, 128);
constexpr TColor clTeal = rgb(0, 128, 128);
constexpr TColor clGray = rgb(128, 128, 128);
constexpr TColor clSilver = rgb(192, 192, 192);
constexpr TColor clRed = rgb(255, 0, 0);
constexpr TColor clLime = rgb(0, 255, 0);
constexpr TColor clYellow = rgb(255, 255, 0);
constexpr TColor clBlue = rgb(0, 0, 255);
constexpr TColor clFuchsia = rgb(255, 0, 255);
constexpr TColor clAqua = rgb(0, 255, 255);
constexpr TColor clWhite = rgb(255, 255, 255);
constexpr TColor clMoneyGreen = rgb(192, 220, 192);
constexpr TColor clSkyBlue = rgb(166, 202, 240);
constexpr TColor clCream = rgb(255, 251, 240);
constexpr TColor clMedGray = rgb(160, 160, 164);

constexpr TColor clScrollBar = system(0);
constexpr TColor clWindow = system(5);
constexpr TColor clWindowText = system(8);
constexpr TColor clBtnFace = system(15);
constexpr TColor clGrayText = system(17);
constexpr TColor clBtnHighlight = system(20);
constexpr TColor clInfoBk = system(24);

bool isSystem(TColor colour);
// The colour a number paints now; system colours follow the application's palette.
QColor toQColor(TColor colour);
// The direct colour number of a painted colour (alpha ignored).
TColor fromQColor(const QColor& colour);

// The 15 colour names of the text colours ("Aqua" .. "Yellow"), compared without regard to case,
// as the Settings window's lists match them, so "red" both shows as "Red" there and paints red.
// Settings.ini keeps every name as it was written; a name outside this table colours nothing.
std::optional<TColor> fromName(const QString& name);
QStringList names(); // in alphabetical order

// The toolkit's whole-number conversion: an optional sign, then decimal digits or "$" and
// hexadecimal digits (up to 32 bits, so "$FFFFFFFF" is -1). Nothing else, not even a space.
std::optional<std::int32_t> toInteger(QStringView text);

// The toolkit's colour identifiers ("clRed", "clBtnFace", "clCream" ...), without regard to case
// as the toolkit compares them.
std::optional<TColor> fromIdentifier(QStringView text);

// The toolkit's text-to-colour conversion: a colour identifier or a whole number as above.
// On failure errorText (when given) receives the toolkit's message, e.g.
// "'xyz' is not a valid integer value".
std::optional<TColor> fromText(const QString& text, QString* errorText = nullptr);

} // namespace Colours
