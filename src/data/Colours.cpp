/*
 * Converts between stored colour numbers, colour names, the toolkit's identifiers and number
 * texts, and the QColor that gets painted. Two constant tables serve the lookups: NamedColours for
 * fromName() and names(), Identifiers for fromIdentifier(). fromText() tries fromIdentifier()
 * first and then toInteger(), and the number that either yields can go on to toQColor(). There a
 * direct colour is split into its bytes, while a system colour is looked up in the application's
 * current palette, so its result can change between calls. Text that cannot be converted comes
 * back as an empty optional.
 */
#include "data/Colours.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct Entry
{
    const char* name;
    TColor colour;
};

// names() returns these in table order, so a new entry must go in at its alphabetical place to
// keep the order the header promises. The spelling here is "Grey"; "Gray" finds nothing.
constexpr std::array<Entry, 15> NamedColours{ {
    { "Aqua", Colours::clAqua },
    { "Black", Colours::clBlack },
    { "Blue", Colours::clBlue },
    { "Fuchsia", Colours::clFuchsia },
    { "Green", Colours::clGreen },
    { "Grey", Colours::clGray },
    { "Lime", Colours::clLime },
    { "Maroon", Colours::clMaroon },
    { "Navy", Colours::clNavy },
    { "Olive", Colours::clOlive },
    { "Purple", Colours::clPurple },
    { "Red", Colours::clRed },
    { "Silver", Colours::clSilver },
    { "Teal", Colours::clTeal },
    { "Yellow", Colours::clYellow },
} };

// Every identifier the toolkit's conversion knows, with its colour number.
constexpr std::array<Entry, 52> Identifiers{ {
    { "clBlack", Colours::clBlack },
    { "clMaroon", Colours::clMaroon },
    { "clGreen", Colours::clGreen },
    { "clOlive", Colours::clOlive },
    { "clNavy", Colours::clNavy },
    { "clPurple", Colours::clPurple },
    { "clTeal", Colours::clTeal },
    { "clGray", Colours::clGray },
    { "clSilver", Colours::clSilver },
    { "clRed", Colours::clRed },
    { "clLime", Colours::clLime },
    { "clYellow", Colours::clYellow },
    { "clBlue", Colours::clBlue },
    { "clFuchsia", Colours::clFuchsia },
    { "clAqua", Colours::clAqua },
    { "clWhite", Colours::clWhite },
    { "clMoneyGreen", Colours::clMoneyGreen },
    { "clSkyBlue", Colours::clSkyBlue },
    { "clCream", Colours::clCream },
    { "clMedGray", Colours::clMedGray },
    { "clActiveBorder", Colours::system(10) },
    { "clActiveCaption", Colours::system(2) },
    { "clAppWorkSpace", Colours::system(12) },
    { "clBackground", Colours::system(1) },
    { "clBtnFace", Colours::clBtnFace },
    { "clBtnHighlight", Colours::clBtnHighlight },
    { "clBtnShadow", Colours::system(16) },
    { "clBtnText", Colours::system(18) },
    { "clCaptionText", Colours::system(9) },
    { "clDefault", 0x20000000 },
    { "clGradientActiveCaption", Colours::system(27) },
    { "clGradientInactiveCaption", Colours::system(28) },
    { "clGrayText", Colours::clGrayText },
    { "clHighlight", Colours::system(13) },
    { "clHighlightText", Colours::system(14) },
    { "clHotLight", Colours::system(26) },
    { "clInactiveBorder", Colours::system(11) },
    { "clInactiveCaption", Colours::system(3) },
    { "clInactiveCaptionText", Colours::system(19) },
    { "clInfoBk", Colours::clInfoBk },
    { "clInfoText", Colours::system(23) },
    { "clMenu", Colours::system(4) },
    { "clMenuBar", Colours::system(30) },
    { "clMenuHighlight", Colours::system(29) },
    { "clMenuText", Colours::system(7) },
    { "clNone", 0x1FFFFFFF },
    { "clScrollBar", Colours::clScrollBar },
    { "cl3DDkShadow", Colours::system(21) },
    { "cl3DLight", Colours::system(22) },
    { "clWindow", Colours::clWindow },
    { "clWindowFrame", Colours::system(6) },
    { "clWindowText", Colours::clWindowText },
} };

// Gives -1 for a character that is no hexadecimal digit, on which toInteger() rejects the whole
// text.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

bool Colours::isSystem(TColor colour)
{
    // The whole top byte must be 0xFF. clNone (0x1FFFFFFF) and clDefault (0x20000000) do not pass,
    // so toQColor() reads their low bytes as direct white and black.
    return (static_cast<std::uint32_t>(colour) & 0xFF000000u) == 0xFF000000u;
}

QColor Colours::toQColor(TColor colour)
{
    const auto bits = static_cast<std::uint32_t>(colour);
    // Red comes from the lowest byte: clSkyBlue is 0x00F0CAA6, which splits into red 0xA6 (166),
    // green 0xCA (202) and blue 0xF0 (240). The top byte plays no part.
    if (!isSystem(colour))
        return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    const QPalette palette = QGuiApplication::palette();
    switch (bits & 0xFF) {
    case 0: // scroll bar
    case 22: // 3D light
        return palette.color(QPalette::Midlight);
    case 2: // active caption
    case 13: // highlight
    case 27: // gradient of the active caption
    case 29: // menu highlight
        return palette.color(QPalette::Highlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 6: // window frame
    case 21: // 3D dark shadow
        return palette.color(QPalette::Shadow);
    case 7: // menu text
        return palette.color(QPalette::WindowText);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 9: // caption text
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 3: // inactive caption
    case 12: // application work space
    case 28: // gradient of the inactive caption
        return palette.color(QPalette::Mid);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 17: // grey text
    case 19: // inactive caption text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 23: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    case 26: // hot-tracked item
        return palette.color(QPalette::Link);
    default: // desktop, menu, menu bar, borders and unknown indexes
        return palette.color(QPalette::Window);
    }
}

TColor Colours::fromQColor(const QColor& colour)
{
    // rgb() leaves the top byte 0, so a system colour sent through toQColor() and back becomes a
    // fixed number that no longer follows the palette.
    return rgb(colour.red(), colour.green(), colour.blue());
}

std::optional<TColor> Colours::fromName(const QString& name)
{
    for (const Entry& entry : NamedColours) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.colour;
    }
    return std::nullopt;
}

QStringList Colours::names()
{
    QStringList list;
    for (const Entry& entry : NamedColours)
        list.append(QLatin1String(entry.name));
    return list;
}

std::optional<std::int32_t> Colours::toInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text and a sign with nothing after it both end here, which also keeps the text[i]
    // below within range.
    if (i == text.size())
        return std::nullopt;
    // Wider than the result, so a digit can be added before the limit is tested: even 0xFFFFFFFF *
    // 16 + 15 fits in 64 bits.
    std::uint64_t magnitude = 0;
    if (text[i] == QLatin1Char('$')) {
        // Hexadecimal gives the 32 bits themselves, so "$FF00000F" is a system colour.
        if (++i == text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            const int digit = hexDigit(text[i]);
            if (digit < 0)
                return std::nullopt;
            magnitude = magnitude * 16 + std::uint64_t(digit);
            if (magnitude > 0xFFFFFFFFu)
                return std::nullopt;
        }
        const auto bits = static_cast<std::uint32_t>(magnitude);
        // The minus works modulo 2^32 here: "-$1" gives the bits 0xFFFFFFFF, which is -1, and
        // "-$FFFFFFFF" gives 1.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < '0' || u > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + std::uint64_t(u - '0');
        // The limit is 2147483648, one above the largest positive result, so that "-2147483648"
        // passes; the check after the loop refuses that magnitude without the minus.
        if (magnitude > 0x80000000u)
            return std::nullopt;
    }
    if (!negative && magnitude > 0x7FFFFFFFu)
        return std::nullopt;
    // Negated in 64 bits because 2147483648 itself does not fit in 32 signed bits.
    return static_cast<std::int32_t>(negative ? -std::int64_t(magnitude) : std::int64_t(magnitude));
}

std::optional<TColor> Colours::fromIdentifier(QStringView text)
{
    for (const Entry& entry : Identifiers) {
        if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.colour;
    }
    return std::nullopt;
}

std::optional<TColor> Colours::fromText(const QString& text, QString* errorText)
{
    // No text can match both ways, as the identifiers start with "cl" and a number with a sign, a
    // digit or "$". The plain names of fromName() are not tried, so "Red" fails here while "clRed"
    // works.
    if (const auto colour = fromIdentifier(text))
        return colour;
    if (const auto number = toInteger(text))
        return number;
    // Written only on failure; on success the caller's string keeps its old content.
    if (errorText)
        *errorText = QStringLiteral("'%1' is not a valid integer value").arg(text);
    return std::nullopt;
}
