// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Automatic mode on the main window: its set-up and its ends. The interval and the timer live
// in the Automatic advance window (TForm6).
#include "main/TForm1.h"

#include "app/Controls.h"
#include "main/TForm6.h"
#include "ui_TForm1.h"

#include <QTimer>

void TForm1::AutomaticInitiate()
{
    PreviousMode = QStringLiteral("Automatic");
    EndAnswerBox();

    SetEnabled({ ui->Edt_search, ui->Btn_search }, false);
    LockTypingBox();

    SetVisible(AnswerControls(), false);

    // Red on red would vanish.
    const bool redWindow = Colours::toQColor(ControlColours::background(this)) == QColor(255, 0, 0);
    ControlColours::setText(ui->PnlEsc, redWindow ? Colours::clWhite : Colours::clRed);
    ui->PnlEsc->show();

    ui->Btn_next->resize(ui->Btn_next->width(), FullNextHeight);
    SetVisible({ ui->Btn_correct, ui->Btn_oops }, false);
    SetVisible(GaugeControls(), false);

    SetEnabled({ ui->Check_top, ui->Check_random }, true);
    ui->Panel_itemno->show();

    SetEnabled({ ui->Btn_editfile, ui->Btn_reload, ui->Btn_prev }, false);
    ui->EdtTestQ->clear();
    ui->Lbl_TestProg->hide();
    SetEnabled({ ui->EdtTestQ, ui->Combo_src, ui->Btn_list, ui->ChkWholeWord }, false);
    SetTextColour({ ui->Lbl_TestQTotal, ui->Lbl_TestQ }, Colours::clGrayText);

    // With "Randomise" on the order restarts without a draw: the first tick may show the item
    // already on display.
    RandomContinue = true;
    ResetRandomArray();

    ShowItemNo();
    ShowSourceLabel();

    RestoreTestCount();
    ShowItemCounter();
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));

    if (Form6) {
        CentreOnMainWindow(Form6);
        Form6->exec();
    }
}

void TForm1::StopAutomatic()
{
    if (Form6)
        Form6->Timer1->stop();
    ui->PnlEsc->hide();
}

void TForm1::PnlEscClick()
{
    ResetRegularMode();
}
