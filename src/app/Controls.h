// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/Colours.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QWidget>

class QSvgRenderer;

// A panel: plain text on its own background, with an optional bevel, that reports clicks.
class TPanel : public QLabel
{
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A panel given the focus (the answer panel) is clicked with Enter or Space, like a button.
    void keyPressEvent(QKeyEvent* event) override;
};

// An SVG file as an icon, drawn at each size the first time that size is asked for, and so
// sharp at any scale.
QIcon svgIcon(const QString& path);

// A picture that reports clicks and the mouse entering and leaving it. A picture given as an
// SVG file (the svg property) is drawn at the screen's own resolution, so it stays sharp at
// any scale factor.
class TImage : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString svg READ svg WRITE setSvg)

public:
    explicit TImage(QWidget* parent = nullptr);
    QString svg() const { return m_svg; }
    void setSvg(const QString& path);
    void setVisible(bool visible) override;

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_svg;
    QSvgRenderer* m_drawing = nullptr; // read once, drawn at every paint
    bool m_read = false; // a picture hidden from the start is read when it is first shown

    void readSvg();
};

// A combo box that makes its drop-down list when the list is first needed, not when the box is
// given its font: Qt makes the list, and its popup window, on every font change, and for the
// main window's two boxes that was 2 ms of the start.
class TComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void changeEvent(QEvent* event) override;
};

// A rectangle outline, or a filled bar when its pen is as wide as the shape.
class TShape : public QWidget
{
    Q_OBJECT

public:
    explicit TShape(QWidget* parent = nullptr);
    void setPen(TColor colour, int width);
    void setBrush(TColor colour); // without a brush the shape is not filled
    TColor penColour() const { return m_pen; }
    TColor brushColour() const { return m_brush; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor m_pen = Colours::clBlack;
    int m_penWidth = 1;
    bool m_filled = false;
    TColor m_brush = Colours::clWhite;
};

// Controls remember their colours as colour numbers, so a system colour stays a system colour
// (and is written back as such) whatever the palette paints today.
namespace ControlColours {
void setBackground(QWidget* widget, TColor colour);
TColor background(const QWidget* widget);
void setText(QWidget* widget, TColor colour);
TColor text(const QWidget* widget);
} // namespace ControlColours
