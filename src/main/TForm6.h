// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/KeyPreview.h"

#include <QDialog>

#include <memory>

class QRadioButton;
class QTimer;

namespace Ui {
class TForm6;
}

// The Automatic advance window: the user picks the interval at which the main window steps
// by itself. Its timer goes on stepping after the window has closed.
class TForm6 : public QDialog, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    std::unique_ptr<Ui::TForm6> ui;
    QTimer* Timer1 = nullptr;

    void FormActivate();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    bool EnterClicksFocusedButton() const override { return false; } // Enter is always OK here
    void BtnOKClick();
    void BtnEscClick();
    void Timer1Timer();
    void Rad1secClick();
    void Rad15secClick();
    void Rad2secClick();
    void Rad25secClick();
    void Rad3secClick(); // shared by "3", "4" and "5"
    void RadMouseEnter(QRadioButton* radio);
    void RadMouseLeave(QRadioButton* radio);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FocusApply();
};

extern TForm6* Form6;
