// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <tuple>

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

void TComboBox::changeEvent(QEvent* event)
{
    // Before the box is first shown nothing has measured it in the old font, and the list,
    // made when it is first needed, takes the box's font then.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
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

namespace {
// Drawn by the SVG module itself: reading an SVG file as an icon first asks every icon plugin
// whether it is theirs, which took milliseconds of the start. Drawn only when a size is first
// asked for: the icons wait on buttons that are hidden at the start.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString& path)
        : m_path(path)
    {
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const auto key = std::make_tuple(size.width(), size.height(), int(mode));
        const auto known = m_drawn.find(key);
        if (known != m_drawn.end())
            return known->second;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(m_path).render(&painter);
        painter.end();
        if (mode != QIcon::Normal) {
            // Greyed or highlighted as the style shows any icon in that state.
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        m_drawn.emplace(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, drawn);
    }

private:
    QString m_path;
    std::map<std::tuple<int, int, int>, QPixmap> m_drawn; // by width, height and mode
};
} // namespace

QIcon svgIcon(const QString& path)
{
    return QIcon(new SvgIconEngine(path));
}

void TImage::setSvg(const QString& path)
{
    m_svg = path;
    m_read = false;
    if (!isHidden())
        readSvg();
}

void TImage::setVisible(bool visible)
{
    if (visible && !m_read && !m_svg.isEmpty())
        readSvg();
    QLabel::setVisible(visible);
}

void TImage::readSvg()
{
    m_read = true;
    if (!m_drawing)
        m_drawing = new QSvgRenderer(this);
    m_drawing->load(m_svg);
    // An empty pixmap of the drawing's size gives the label its size hint; painting draws the
    // SVG itself, at the screen's resolution.
    QPixmap size(m_drawing->defaultSize());
    size.fill(Qt::transparent);
    setPixmap(size);
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (m_svg.isEmpty() || !m_drawing) {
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
