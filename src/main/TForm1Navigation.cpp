// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Regular mode: the step routine, Previous, the mode switch and the return to Regular mode.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "ui_TForm1.h"

QString TForm1::CurrentMode() const
{
    return ui->Combo_mode->currentText();
}

void TForm1::Btn_NextClick()
{
    // "Oops!" and Previous each mean one step: however this one ends, scored or not, neither may
    // carry over to a later step, where it would turn a right answer wrong or step backwards.
    const struct ConsumeFlags
    {
        TForm1& form;
        ~ConsumeFlags()
        {
            form.ClickedOops = false;
            form.Btn_Prev_Clicked = false;
        }
    } consume{ *this };
    // A step settles a typed answer that waited for its key, however the step came.
    m_answerBox.pending = PendingAnswer::None;

    const QString mode = CurrentMode();
    // An empty working list (a file without items) has nothing to step to.
    if (WorkingCount < 1)
        return;
    // "Test" chosen but its count rejected: there is no test to step through.
    if (mode == QLatin1String("Test") && !WorkingCount_PrevTest_Set)
        return;

    if ((mode == QLatin1String("Practice") || mode == QLatin1String("Test")) && !ScoringStep())
        return;

    if (ui->Check_random->isChecked()) {
        if (mode != QLatin1String("Test"))
            RandomStep();
        else if (!TestDraw())
            return;
    } else if (Btn_Prev_Clicked) {
        ItemNo = ItemNo <= 1 ? WorkingCount : ItemNo - 1;
    } else {
        ItemNo = ItemNo >= WorkingCount ? 1 : ItemNo + 1;
    }

    if (mode == QLatin1String("Practice") && !EndOfRoundCheck())
        return;

    ShowItemNo();
    if (m_answerBox.inUse)
        ui->RedSPIonic->clear(); // a new question, a new answer
    SearchTextRed();
    ShowSourceLabel();
    ShowItemCounter();
    if (ui->Edt_search->text().isEmpty() && ui->Btn_search->text() == QLatin1String("Search"))
        ui->Edt_search->setText(SearchPrompt);
}

void TForm1::Btn_prevClick()
{
    Btn_Prev_Clicked = true;
    Btn_NextClick();
}

void TForm1::Combo_modeChange()
{
    // Each check reads the mode list again: a step below may select another mode.
    if (CurrentMode() == QLatin1String("Regular")) {
        PreviousMode = QStringLiteral("Regular");
        ui->BtnPrincPart->show();
    } else {
        ui->BtnPrincPart->hide();
    }

    if (CurrentMode() == QLatin1String("Practice")) {
        PreviousMode = QStringLiteral("Practice");
        ui->Btn_correct->hide();
        ui->Btn_correct->setEnabled(true);
        ui->Btn_oops->setEnabled(true);
        ui->Check_random->setEnabled(true);
        TestPractice_Initiate();
    }

    if (CurrentMode() == QLatin1String("Test")) {
        PreviousMode = QStringLiteral("Test");
        StopAutomatic();
        TestInitiate();
        if (!TestCountAccepted()) {
            ui->EdtTestQ->setFocus();
            return;
        }
        TestPractice_Initiate();
    }

    if (CurrentMode() == QLatin1String("Practice") || CurrentMode() == QLatin1String("Regular")) {
        StopAutomatic();
        ui->EdtTestQ->clear();
        ui->EdtTestQ->setEnabled(true);
        ui->Lbl_TestProg->hide();
        ui->Btn_list->setEnabled(true);
        SetTextColour({ ui->Lbl_TestQ, ui->Lbl_TestQTotal }, Colours::clWindowText);
        ui->Panel_itemno->show();
        RestoreTestCount();
    }

    if (CurrentMode() == QLatin1String("Practice"))
        ShowItemCounter();

    if (CurrentMode() == QLatin1String("Regular"))
        ResetRegularMode();

    if (CurrentMode() == QLatin1String("Automatic"))
        AutomaticInitiate();

    StepFocus()->setFocus();
}

void TForm1::ResetRegularMode()
{
    const bool endingReview = ReviewActive();
    StopAutomatic();
    EndAnswerBox();

    UnlockTypingBox();

    SetVisible(AnswerControls(), false);
    SetVisible(GaugeControls(), false);
    SetVisible({ ui->Btn_correct, ui->Btn_oops, ui->Lbl_TestProg }, false);

    SetEnabled({ ui->Combo_src, ui->Btn_editfile, ui->Btn_reload, ui->Edt_search, ui->Btn_search, ui->Check_top,
                   ui->EdtTestQ, ui->Btn_list, ui->Btn_prev, ui->ChkWholeWord, ui->Check_random },
        true);
    ui->BtnPrincPart->show();
    ui->Panel_itemno->show();
    ui->Btn_next->resize(ui->Btn_next->width(), FullNextHeight);
    SetTextColour({ ui->Lbl_TestQ, ui->Lbl_TestQTotal }, Colours::clWindowText);

    ui->Combo_mode->setCurrentIndex(ui->Combo_mode->findText(QStringLiteral("Regular")));

    // Runs the "Randomise" handler when it was on, which puts the list back in plain order.
    ui->Check_random->setChecked(false);

    ui->Red_Eng->clear();
    ui->Red_Gk->clear();
    ItemNo = WorkingCount < 1 ? 0 : 1;

    // PreviousMode empty means this return follows another one without an activation of the
    // window in between: "Greek on top" was chosen again since and stays.
    const bool modeNamed = PreviousMode == QLatin1String("Regular") || PreviousMode == QLatin1String("Automatic")
        || PreviousMode == QLatin1String("Practice") || PreviousMode == QLatin1String("Test");
    if (OnTop == QLatin1String("Greek") && modeNamed)
        ui->Check_top->setChecked(false);
    if (modeNamed && PreviousMode != QLatin1String("Regular"))
        PreviousMode.clear();

    ShowItemNo();
    ShowSourceLabel(true);
    ShowItemCounter();
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));

    RandomContinue = true;
    ResetRandomArray();

    if (endingReview)
        EndReview();

    ui->Btn_next->setFocus();
}
