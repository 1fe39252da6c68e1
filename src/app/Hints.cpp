// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace {
int g_delay = 500;
int g_displayTime = 5000;

// Qt takes the wake-up delay from the style, so the application's style is wrapped once.
class HintStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return g_delay;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt has no program-wide display time: a control's own hint is shown here with it, unless
// the control asks for a duration of its own.
class DisplayTimeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!Hints::wanted(widget)) {
            QToolTip::hideText();
            return true;
        }
        if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0)
            return false;
        QToolTip::showText(
            static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, QRect(), g_displayTime);
        return true;
    }
};

} // namespace

void Hints::install()
{
    if (!dynamic_cast<HintStyle*>(QApplication::style()))
        QApplication::setStyle(new HintStyle(QApplication::style()->name()));
    static DisplayTimeFilter* filter = nullptr;
    if (!filter) {
        filter = new DisplayTimeFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void Hints::setTimes(int delayMs, int displayMs)
{
    install();
    g_delay = delayMs;
    g_displayTime = displayMs;
}

int Hints::delay()
{
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

bool Hints::wanted(const QWidget* control)
{
    const auto* gate = dynamic_cast<const Gate*>(control->window());
    return !gate || gate->HintWanted(control);
}

int Hints::displayTime()
{
    return g_displayTime;
}
