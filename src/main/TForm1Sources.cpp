// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sources.txt on the main window: the check, the load, the file-problem state, Edit and Reload.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "app/Platform.h"
#include "data/SourcesReader.h"
#include "data/WorkingFolder.h"
#include "ui_TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>

namespace {
QStringList notFoundLines()
{
    return { QStringLiteral("File <SOURCES.TXT> was not found."), QString(),
        QStringLiteral("A sample file has been created, which you "),
        QStringLiteral("can edit using a text editor such as Notepad"), QStringLiteral("or Notepad++."), QString(),
        QStringLiteral("Click on Reload to load the sample file.") };
}

const QString AllSources = QStringLiteral("ALL SOURCES");

std::optional<std::chrono::milliseconds>& slowLoadOverride()
{
    static std::optional<std::chrono::milliseconds> after;
    return after;
}
} // namespace

void TForm1::SetSlowLoadForTesting(std::optional<std::chrono::milliseconds> after)
{
    slowLoadOverride() = after;
}

void TForm1::CheckFileProblems()
{
    m_checked = SourcesFile::read(WorkingFolder::file(SourcesFile::FileName));
    m_loadParts.reset();
    ReportCheck();
}

namespace {
struct EarlyRead
{
    QString path;
    std::unique_ptr<SourcesReader> reader;
};
EarlyRead& earlyRead()
{
    static EarlyRead read;
    return read;
}
} // namespace

void TForm1::StartReadingEarly(bool onlyIfLarge)
{
    EarlyRead& early = earlyRead();
    if (early.reader)
        return;
    WorkingFolder::captureCurrent();
    const QString path = WorkingFolder::file(SourcesFile::FileName);
    if (onlyIfLarge && QFileInfo(path).size() < LargeRead)
        return;
    early.path = path;
    early.reader = std::make_unique<SourcesReader>(early.path, AllSources);
}

void TForm1::EndReadingEarly()
{
    earlyRead() = {};
}

void TForm1::TakeReadResult()
{
    SourcesReader::Result result = m_reader->take();
    m_checked = std::move(result.read);
    m_loadParts = std::move(result.parts);
    m_reader.reset();
}

void TForm1::CheckFileProblemsThen(std::function<void()> then)
{
    const QString path = WorkingFolder::file(SourcesFile::FileName);
    EarlyRead& early = earlyRead();
    // Only the first check takes the early read: a Reload reads the file as it is then.
    if (early.reader && early.path == path)
        m_reader = std::move(early.reader);
    else
        m_reader = std::make_unique<SourcesReader>(path, AllSources);
    early = {};
    if (m_reader->finished(slowLoadOverride().value_or(SlowLoad))) {
        TakeReadResult();
        ReportCheck();
        then();
        return;
    }
    m_afterCheck = std::move(then);
    EnterLoadingState();
    m_loadTimer->start();
}

void TForm1::EnterLoadingState()
{
    BeforeLoading& before = m_beforeLoading;
    before = {};
    // Where the focus stood: disabling its control moves it, and the load must end as if it
    // had never been away.
    QWidget* focus = QApplication::focusWidget();
    before.focus = focus && focus->window() == this ? focus : focusWidget();
    std::vector<QWidget*> disabled = FileProblemControls();
    disabled.insert(disabled.end(),
        { ui->Btn_reload, ui->Img_GearsGreen, ui->Panel, ui->Btn_correct, ui->Btn_oops, ui->PnlEsc });
    for (QWidget* control : disabled) {
        before.enabled.emplace_back(control, control->isEnabled());
        control->setEnabled(false);
    }
    // Grey gears, as whenever the settings cannot be opened; no source label over an item
    // that is about to go.
    for (QWidget* control : std::initializer_list<QWidget*>{ ui->Img_GearsGreen, ui->Img_GearsGray, ui->Lbl_source })
        before.visible.emplace_back(control, !control->isHidden()); // at start-up the window is not shown yet
    ui->Img_GearsGreen->hide();
    ui->Img_GearsGray->show();
    ui->Lbl_source->hide();
    ShowLoadProgress();
    ui->Pnl_loading->raise();
    ui->Pnl_loading->show();
}

void TForm1::ShowLoadProgress()
{
    ui->Lbl_loading->setText(
        QStringLiteral("Reading Sources.txt: %1 lines").arg(QLocale().toString(m_reader->lines())));
    ui->Prg_loading->setValue(m_reader->permille());
}

void TForm1::LeaveLoadingState()
{
    ui->Pnl_loading->hide();
    for (const auto& [control, enabled] : m_beforeLoading.enabled) {
        if (control)
            control->setEnabled(enabled);
    }
    for (const auto& [control, visible] : m_beforeLoading.visible) {
        if (control)
            control->setVisible(visible);
    }
    if (m_beforeLoading.focus && m_beforeLoading.focus->isEnabled() && m_beforeLoading.focus->isVisible())
        m_beforeLoading.focus->setFocus();
    m_beforeLoading = {};
}

void TForm1::LoadEnded()
{
    m_loadTimer->stop();
    TakeReadResult();
    LeaveLoadingState();
    ReportCheck();
    const std::function<void()> then = std::move(m_afterCheck);
    m_afterCheck = nullptr;
    then();
    // The activation that came during the load runs now, as it would have after a load that
    // held the window.
    if (m_activationWaiting) {
        m_activationWaiting = false;
        if (isActiveWindow())
            FormActivate();
    }
}

void TForm1::StopLoad()
{
    if (!m_reader)
        return;
    m_loadTimer->stop();
    m_afterCheck = nullptr;
    m_reader.reset();
}

void TForm1::ReportCheck()
{
    const QString path = WorkingFolder::file(SourcesFile::FileName);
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
    SourcesFile::LoadParts parts = m_loadParts ? std::move(*m_loadParts) : SourcesFile::loadParts(contents, AllSources);
    m_loadParts.reset();
    FillSourceBox(parts.sourceBox);
    Arr_full = std::move(contents.items);
    m_fullRowKeys.reset();
    m_sourceRows = std::move(parts.rows);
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

void TForm1::FillSourceBox(const QStringList& entries)
{
    static_cast<QStringListModel*>(ui->Combo_src->model())->setStringList(entries);
    ui->Combo_src->setCurrentIndex(ui->Combo_src->findText(AllSources, Qt::MatchExactly));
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
    // A click from code while a load is under way: that load's result is the one to show.
    if (Loading())
        return;
    if (ui->Btn_next->isEnabled())
        ui->Btn_next->setFocus();
    ui->Combo_src->clear();
    ui->Check_top->setChecked(false);
    ui->Check_random->setChecked(false);
    CheckFileProblemsThen([this] {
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
    });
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
