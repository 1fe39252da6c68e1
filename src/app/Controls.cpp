// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>

TPanel::TPanel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TPanel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

TImage::TImage(QWidget* parent)
    : QLabel(parent)
{
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TImage::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void TImage::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

TShape::TShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setPen(TColor colour, int width)
{
    m_pen = colour;
    m_penWidth = width;
    update();
}

void TShape::setBrush(TColor colour)
{
    m_filled = true;
    m_brush = colour;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_filled)
        painter.fillRect(rect(), Colours::toQColor(m_brush));
    // The pen lies inside the shape's rectangle, as the frame of a counter should.
    const qreal half = m_penWidth / 2.0;
    QPen pen(Colours::toQColor(m_pen), m_penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

namespace {
const char* const BackgroundKey = "mnemoraBackground";
const char* const TextKey = "mnemoraText";

QPalette::ColorRole backgroundRole(const QWidget* widget)
{
    if (qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QComboBox*>(widget))
        return QPalette::Base;
    if (qobject_cast<const QAbstractButton*>(widget))
        return QPalette::Button;
    return QPalette::Window;
}
} // namespace

void ControlColours::setBackground(QWidget* widget, TColor colour)
{
    widget->setProperty(BackgroundKey, colour);
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole(widget), Colours::toQColor(colour));
    widget->setPalette(palette);
    if (!widget->isWindow() && backgroundRole(widget) == QPalette::Window)
        widget->setAutoFillBackground(true);
}

TColor ControlColours::background(const QWidget* widget)
{
    const QVariant stored = widget->property(BackgroundKey);
    if (stored.isValid())
        return stored.toInt();
    return Colours::fromQColor(widget->palette().color(backgroundRole(widget)));
}

void ControlColours::setText(QWidget* widget, TColor colour)
{
    widget->setProperty(TextKey, colour);
    QPalette palette = widget->palette();
    const QColor painted = Colours::toQColor(colour);
    if (qobject_cast<QAbstractScrollArea*>(widget)) {
        // The text only: a box's or list's scroll bars draw their arrows from the palette they
        // inherit, and white text would make them vanish.
        palette.setColor(QPalette::Text, painted);
        widget->setPalette(palette);
        for (QScrollBar* bar : widget->findChildren<QScrollBar*>()) {
            QPalette own = bar->palette();
            const QPalette standard = QApplication::palette(bar);
            for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
                own.setColor(role, standard.color(role));
            bar->setPalette(own);
        }
        return;
    }
    palette.setColor(QPalette::WindowText, painted);
    palette.setColor(QPalette::Text, painted);
    palette.setColor(QPalette::ButtonText, painted);
    widget->setPalette(palette);
}

TColor ControlColours::text(const QWidget* widget)
{
    const QVariant stored = widget->property(TextKey);
    if (stored.isValid())
        return stored.toInt();
    return Colours::clWindowText;
}

// Drawn by the SVG module itself: reading an SVG file as an icon first asks every icon plugin
// whether it is theirs, which took milliseconds of the start.
QIcon svgIcon(const QString& path, int size)
{
    QSvgRenderer renderer(path);
    QIcon icon;
    for (int scale : { 1, 2, 3 }) {
        QPixmap pixmap(QSize(size, size) * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

void TImage::setSvg(const QString& path)
{
    m_svg = path;
    if (!m_drawing)
        m_drawing = new QSvgRenderer(this);
    m_drawing->load(path);
    // An empty pixmap of the drawing's size gives the label its size hint; painting draws the
    // SVG itself, at the screen's resolution.
    QPixmap size(m_drawing->defaultSize());
    size.fill(Qt::transparent);
    setPixmap(size);
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (m_svg.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QSvgRenderer& renderer = *m_drawing;
    QSize size = renderer.defaultSize();
    size.scale(size.boundedTo(contentsRect().size()), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(contentsRect().center());
    QPainter painter(this);
    renderer.render(&painter, target);
}
