// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sources.txt on the main window: the check, the load, the file-problem state, Edit and Reload.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "app/Platform.h"
#include "data/WorkingFolder.h"
#include "ui_TForm1.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
QStringList notFoundLines()
{
    return { QStringLiteral("File <SOURCES.TXT> was not found."), QString(),
        QStringLiteral("A sample file has been created, which you "),
        QStringLiteral("can edit using a text editor such as Notepad"), QStringLiteral("or Notepad++."), QString(),
        QStringLiteral("Click on Reload to load the sample file.") };
}
} // namespace

void TForm1::CheckFileProblems()
{
    const QString path = WorkingFolder::file(SourcesFile::FileName);
    m_checked = SourcesFile::read(path);
    switch (m_checked.status) {
    case SourcesFile::Status::Sound:
        FileProbFlag = false;
        return;
    case SourcesFile::Status::Missing: {
        FileProbFlag = true;
        // A file of the same name in other letters is surely the user's vocabulary: a sample
        // beside it would only hide it.
        const QStringList others = WorkingFolder::namesDifferingInCase(SourcesFile::FileName);
        if (!others.isEmpty()) {
            SetNoticeLines({ QStringLiteral("File <Sources.txt> was not found, but <%1> was.").arg(others.first()),
                QString(), QStringLiteral("Mnemora reads only Sources.txt, spelled with"),
                QStringLiteral("exactly these capital and small letters."), QString(),
                QStringLiteral("Rename <%1> to Sources.txt,").arg(others.first()),
                QStringLiteral("then click on Reload.") });
            FileProblem();
            return;
        }
        SetNoticeLines(notFoundLines());
        FileProblem();
        const QString error = SourcesFile::writeSample(path);
        if (!error.isEmpty()) {
            // The notice must not claim a sample that is not there.
            SetNoticeLines({ QStringLiteral("File <SOURCES.TXT> was not found."), QString(),
                QStringLiteral("No sample file could be created:"), error + u'.', QString(),
                QStringLiteral("Make a Sources.txt in the working folder,"),
                QStringLiteral("then click on Reload.") });
            Platform::error(this,
                QStringLiteral("The sample file %1 could not be created:\n%2")
                    .arg(QDir::toNativeSeparators(path), error));
        }
        return;
    }
    case SourcesFile::Status::MissingAsterisk:
        FileProbFlag = true;
        // An empty line (often one left at the end) is named as such: it has no asterisk to miss.
        SetNoticeLines({ QString(),
            (m_checked.faultyLineEmpty ? QStringLiteral("Line %1 of file <Sources.txt> is empty.")
                                       : QStringLiteral("Asterisk [*] missing from line %1 of file <Sources.txt>."))
                .arg(m_checked.faultyLine),
            QString(), QStringLiteral("Correct the problem (Edit), then Reload.") });
        FileProblem();
        return;
    case SourcesFile::Status::LineTooLong:
        FileProbFlag = true;
        SetNoticeLines({ QString(),
            QStringLiteral("Line %1 of file <Sources.txt> is longer than %2 characters.")
                .arg(m_checked.faultyLine)
                .arg(SourcesFile::MaxLineLength),
            QString(), QStringLiteral("Correct the problem (Edit), then Reload.") });
        FileProblem();
        return;
    case SourcesFile::Status::Unreadable:
        FileProbFlag = true;
        SetNoticeLines(
            { QString(), QStringLiteral("File <Sources.txt> could not be read: %1.").arg(m_checked.errorText),
                QString(), QStringLiteral("Correct the problem (Edit), then Reload.") });
        FileProblem();
        return;
    }
}

void TForm1::ContinueLoad()
{
    SourcesFile::Contents contents = std::move(m_checked.contents);
    const QStringList unconverted = std::move(m_checked.unconverted);
    m_checked = {};
    FillSourceBox(contents.headings);
    Arr_full = std::move(contents.items);
    m_fullRowKeys = {};
    m_fullRowKeysMade = false;
    m_sourceRows.build(Arr_full);
    Arr_work = Arr_full;
    Arr_work_prev = Arr_work;
    ItemCount = Arr_full.count();
    WorkingCount = ItemCount;
    WorkingCount_Prev = WorkingCount;
    // Row 1, or none in an empty list, which shows two empty texts and "0 of 0".
    ItemNo = WorkingCount > 0 ? 1 : 0;
    ShowItemNo();
    ShowItemCounter();
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));
    ui->Combo_mode->setCurrentIndex(0);
    ResetRandomArray();
    OnTop = QStringLiteral("English");
    ShowSourceLabel();
    if (!unconverted.isEmpty())
        ShowUnconvertedGreek(unconverted);
}

void TForm1::ShowUnconvertedGreek(const QStringList& unconverted)
{
    // One box for the whole file; a list that long is a file to look at, not to read here.
    constexpr int Shown = 20;
    QString text = QStringLiteral("Some Greek in <Sources.txt> is written in Unicode. It is shown converted "
                                  "to SPIonic (the file is not changed), but these characters could not be "
                                  "converted and are left out:\n\n");
    text += unconverted.mid(0, Shown).join(u'\n');
    if (unconverted.size() > Shown)
        text += QStringLiteral("\n... and %1 more.").arg(unconverted.size() - Shown);
    Platform::information(this, text);
}

void TForm1::FillSourceBox(const QStringList& headings)
{
    // The box keeps its entries in case-insensitive order, duplicates kept, each new entry
    // after those equal to it; sorting the whole list once gives the same order as inserting
    // one by one, without the cost of a million insertions.
    QStringList entries;
    entries.reserve(headings.size() + 1);
    entries.append(QStringLiteral("ALL SOURCES"));
    entries.append(headings);
    std::stable_sort(entries.begin(), entries.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    ui->Combo_src->clear();
    ui->Combo_src->addItems(entries);
    ui->Combo_src->setCurrentIndex(ui->Combo_src->findText(QStringLiteral("ALL SOURCES"), Qt::MatchExactly));
}

void TForm1::FileProblem()
{
    SetEnabled(FileProblemControls(), false);
    // The source label would name an item that the notice hides.
    SetVisible(
        { ui->Panel_itemno, ui->Lbl_TestProg, ui->Label1, ui->Lbl_TestQTotal, ui->Img_GearsGreen, ui->Lbl_source },
        false);
    SetTextColour({ ui->Lbl_TestQTotal, ui->Lbl_TestQ }, Colours::clGrayText);
    ui->Red_fileprob->show();
    ui->Img_GearsGray->show();
}

void TForm1::FileProblemFixed()
{
    SetEnabled(FileProblemControls(), true);
    SetVisible({ ui->Panel_itemno, ui->Label1, ui->Lbl_TestQTotal, ui->Img_GearsGreen }, true);
    // "/" too: a Reload may end the too-few-items state, which greyed it with the other two.
    SetTextColour({ ui->Lbl_TestQTotal, ui->Lbl_TestQ, ui->Label1 }, Colours::clWindowText);
    ui->Red_fileprob->hide();
    ui->Img_GearsGray->hide();
}

void TForm1::Btn_reloadClick()
{
    if (ui->Btn_next->isEnabled())
        ui->Btn_next->setFocus();
    ui->Combo_src->clear();
    ui->Check_top->setChecked(false);
    ui->Check_random->setChecked(false);
    CheckFileProblems();
    if (!FileProbFlag) {
        ui->Img_GearsGray->hide();
        ui->Img_GearsGreen->show();
        FileProblemFixed();
        ContinueLoad();
        FillListWindow(Arr_full, ItemCount);
        Platform::information(this,
            QStringLiteral("Success: %1 Sources reloaded. Total items: %2")
                .arg(ui->Combo_src->count() - 1)
                .arg(ItemCount));
    }
    ui->Panel->hide();
}

void TForm1::Btn_editfileClick()
{
    const QString path = WorkingFolder::file(SourcesFile::FileName);
    if (!QFileInfo::exists(path))
        return;
    // The desktop gets the folder's own bytes, which a decoded name may not give back.
    if (!Platform::openWithShell(WorkingFolder::nameIsExact() ? path : WorkingFolder::fileUrl(SourcesFile::FileName)))
        Platform::error(this,
            QStringLiteral("The file could not be opened:\n%1\n\nNo application is set up to open "
                           "text files.")
                .arg(QDir::toNativeSeparators(path)));
    if (ui->Btn_reload->isEnabled())
        ui->Btn_reload->setFocus();
}

void TForm1::Red_fileprobClick()
{
    if (ui->Btn_editfile->isEnabled())
        ui->Btn_editfile->setFocus();
    else if (ui->Btn_reload->isEnabled())
        ui->Btn_reload->setFocus();
}
