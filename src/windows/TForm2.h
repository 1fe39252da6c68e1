// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ControlsOnFirstUse.h"
#include "app/KeyPreview.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TForm2;
}
enum class ColourChoice;

// The Settings window: every display choice that Settings.ini keeps, applied to the main window
// at once. Nothing is saved here; the main window writes the file when it closes.
class TForm2 : public QDialog, public KeyPreviewWindow, public ControlsLater
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    ControlsOnFirstUse<Ui::TForm2> ui;
    // The window has grown from 417 x 360 to make room for the typed-answer choices.
    static constexpr int WindowWidth = 417;
    static constexpr int WindowHeight = 406;

    // The English fonts offered, in the list's order.
    static const QStringList& FontNames();

    // Shows the item boxes' font size on the F6 and F7 labels.
    void SetFontSizeLabels(int size);

    void FormActivate();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void Btn_closeClick();
    void Lbl_formClick();
    void Lbl_EngGkClick();
    void Lbl_panelClick();
    void ShpPanelMouseDown();
    void Btn_resetF3Click();
    void Btn_resetF4Click();
    void Btn_resetF5Click();
    void CmbColTopBoxChange();
    void CmbColBottomBoxChange();
    void CmbFontChange();
    void Lbl_F6Click();
    void Lbl_F7Click();
    void Check_QuotesAtStartupClick();
    void Check_TypeAnswersClick();
    void Check_AccentsCountClick();
    void ImgAboutClick();
    void MakeControls() override { ui.make(); }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakeControlsNow();
    int m_fontSize = 0; // for the F6 and F7 labels; 0 until the main window tells
    // Sets the flags, then, unless Sources.txt has a problem, asks for the colour and applies it.
    void ChooseColour(ColourChoice choice);
};

extern TForm2* Form2;
