#include "data/Colours.h"

#include <QGuiApplication>
#include <QPalette>

bool Colours::isSystem(TColor colour)
{
    return (static_cast<std::uint32_t>(colour) & 0xFF000000u) == 0xFF000000u;
}

QColor Colours::toQColor(TColor colour)
{
    const auto bits = static_cast<std::uint32_t>(colour);
    if (!isSystem(colour))
        return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    const QPalette palette = QGuiApplication::palette();
    switch (bits & 0xFF) {
    case 0: // scroll bar
        return palette.color(QPalette::Midlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

TColor Colours::fromQColor(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}
