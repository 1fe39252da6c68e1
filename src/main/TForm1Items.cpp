// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Source choice, the random order, "Greek on top" and the too-few-items state.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "ui_TForm1.h"
#include "windows/TForm5.h"

void TForm1::Combo_srcChange()
{
    SourceName = ui->Combo_src->currentText();
    if (Form5)
        Form5->ClearLists();
    // Their handlers act on the old working list: "Greek on top" swaps it back first.
    ui->Check_top->setChecked(false);
    ui->Check_random->setChecked(false);
    if (AllSourcesSelected()) {
        Arr_work = Arr_full;
        WorkingCount = ItemCount;
        FillListWindow(Arr_work, WorkingCount);
        ItemNo = 1;
        ShowSourceLabel();
    } else {
        Clear_Arr_work();
        ui->Lbl_source->hide();
        const SourceRows::Range rows = m_sourceRows.rows(SourceName);
        Arr_work.reserve(rows.size());
        for (const int row : rows)
            Arr_work.appendRow(Arr_full, row);
        WorkingCount = Arr_work.count();
        FillListWindow(Arr_work, WorkingCount);
    }
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));
    WorkingCount_PrevTest_Set = false;
    if (WorkingCount < 2)
        TooFewItems();
    else
        TooFewItemsFixed();
    ItemNo = WorkingCount == 0 ? 0 : 1;
    ShowItemNo();
    ShowItemCounter();
    if (ui->Btn_next->isEnabled())
        ui->Btn_next->setFocus();
    else if (ui->Btn_editfile->isEnabled())
        ui->Btn_editfile->setFocus();
    OnTop = QStringLiteral("English");
}

void TForm1::FillListWindow(const ItemTable& table, int rows)
{
    if (Form5)
        Form5->FillLists(table, rows);
}

void TForm1::Check_randomClick()
{
    if (ui->Combo_mode->currentText() == QLatin1String("Test") || !TestPracticeModeContinue)
        return;
    if (ui->Check_random->isChecked()) {
        ui->Btn_prev->setEnabled(false);
        RandomContinue = true;
        ResetRandomArray();
        // The first random item is never the one on display; when every item shows that same
        // top text (or there is at most one item) any item of the list will do.
        const QString onDisplay = TopTextOnDisplay();
        bool anotherExists = false;
        for (int row = 1; row <= WorkingCount && !anotherExists; ++row)
            anotherExists = Arr_work.top(row) != onDisplay;
        if (WorkingCount < 1) {
            RandomNo = 0;
        } else {
            do
                RandomNo = Random::between(1, WorkingCount);
            while (anotherExists && Arr_work.top(RandomNo) == onDisplay);
        }
        ItemNo = RandomNo;
        if (RandomNo > 0)
            Arr_random.add(RandomNo);
    } else {
        // Automatic mode keeps Previous disabled until the return to Regular mode.
        ui->Btn_prev->setEnabled(ui->Combo_mode->currentText() != QLatin1String("Automatic"));
        ItemNo = WorkingCount == 0 ? 0 : 1;
    }
    ShowItemNo();
    ShowSourceLabel();
    ShowItemCounter();
    ui->Btn_next->setFocus();
}

void TForm1::RandomStep()
{
    if (WorkingCount < 1)
        return;
    // A record that already covers the list (a list of one item, or one shortened since the
    // cycle began) would leave no row to draw.
    if (RandomItemsTillNow() >= WorkingCount)
        ResetRandomArray();
    RandomNo = Arr_random.drawNew(WorkingCount);
    RandomContinue = true;
    ItemNo = RandomNo;
    if (RandomItemsTillNow() >= WorkingCount) {
        // Every item has been shown once: the next draw may pick any row, this one included.
        ResetRandomArray();
        RandomContinue = true;
    }
}

void TForm1::Check_topClick()
{
    const QString spionic = QStringLiteral("SPIonic");
    QFont top = ui->Red_Eng->font();
    QFont bottom = ui->Red_Gk->font();
    if (ui->Check_top->isChecked()) {
        OnTop = QStringLiteral("Greek");
        top.setFamily(spionic);
        bottom.setFamily(FontType);
    } else {
        OnTop = QStringLiteral("English");
        top.setFamily(FontType);
        bottom.setFamily(spionic);
    }
    ui->Red_Eng->setFont(top);
    ui->Red_Gk->setFont(bottom);
    Arr_work.swapTopAndBottom(WorkingCount);
    const QString topText = ui->Red_Eng->toPlainText();
    ui->Red_Eng->setPlainText(ui->Red_Gk->toPlainText());
    ui->Red_Gk->setPlainText(topText);
}

void TForm1::TooFewItems()
{
    QStringList lines{ QString() };
    if (WorkingCount == 1)
        lines << QStringLiteral("Only 1 item found.") << QString()
              << QStringLiteral("Add more items then reload, or change") << QStringLiteral("source.");
    else
        lines << QStringLiteral("No items found.") << QString()
              << QStringLiteral("Add items then reload, or change source.");
    SetNoticeLines(lines);
    ui->Red_fileprob->show();
    SetEnabled(
        { ui->Btn_prev, ui->Check_top, ui->Btn_next, ui->Combo_mode, ui->BtnPrincPart, ui->Check_random, ui->Edt_search,
            ui->Btn_search, ui->Btn_list, ui->EdtTestQ, ui->ChkWholeWord, ui->RedSPIonic, ui->BtnUp, ui->BtnDown },
        false);
    SetTextColour({ ui->Lbl_TestQ, ui->Label1, ui->Lbl_TestQTotal }, Colours::clGrayText);
    ui->Img_GearsGreen->hide();
    ui->Img_GearsGray->show();
}

void TForm1::TooFewItemsFixed()
{
    ui->Red_fileprob->hide();
    ui->Btn_prev->setEnabled(!ui->Check_random->isChecked());
    SetEnabled(
        { ui->Check_top, ui->Btn_next, ui->Combo_mode, ui->BtnPrincPart, ui->Check_random, ui->Edt_search,
            ui->Btn_search, ui->Btn_list, ui->EdtTestQ, ui->ChkWholeWord, ui->RedSPIonic, ui->BtnUp, ui->BtnDown },
        true);
    SetTextColour({ ui->Lbl_TestQ, ui->Label1, ui->Lbl_TestQTotal }, Colours::clWindowText);
    ui->Img_GearsGreen->show();
    ui->Img_GearsGray->hide();
}

void TForm1::ResetRandomArray()
{
    Arr_random.reset();
}

void TForm1::Clear_Arr_work()
{
    Arr_work.clear();
}
