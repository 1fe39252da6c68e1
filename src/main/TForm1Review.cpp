// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kept answers and the review: every scored answer goes to the progress store; "Review" (F9)
// replaces the working list with the items due, as a search replaces it with its results.
#include "main/TForm1.h"

#include "app/Accessibility.h"
#include "app/Platform.h"
#include "data/Clock.h"
#include "data/WorkingFolder.h"
#include "windows/TFormProgress.h"
#include "ui_TForm1.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QToolTip>

#include <algorithm>
#include <type_traits>

namespace {
const QString ReviewCaption = QStringLiteral("Review");
const QString EndReviewCaption = QStringLiteral("End review");
constexpr int NothingDueTipMs = 5000;
} // namespace

void TForm1::SetUpReview()
{
    connect(ui->Btn_review, &QPushButton::clicked, this, &TForm1::Btn_reviewClick);
    ui->Btn_review->installEventFilter(this);
    // The button takes the end of the strip the source label used to have to itself.
    ui->Lbl_source->setMaximumWidth(ui->Btn_review->x() - ui->Lbl_source->x() - 4);
    ui->Btn_review->setToolTip(QStringLiteral("Review the items due (F9); right-click for your progress (F8)"));
}

bool TForm1::ReviewActive() const
{
    return ui->Btn_review->text() == EndReviewCaption;
}

ProgressStore& TForm1::Progress()
{
    if (!m_progress)
        m_progress = std::make_unique<ProgressStore>(WorkingFolder::file(QStringLiteral("Progress.db")));
    return *m_progress;
}

void TForm1::RecordAnswer(bool right)
{
    if (ItemNo < 1 || ItemNo > Arr_work.count())
        return;
    const Item item = Arr_work.row(ItemNo);
    const bool greekOnTop = OnTop == QLatin1String("Greek");
    ItemKey key{ item.source, greekOnTop ? item.bottom : item.top, greekOnTop ? item.top : item.bottom };
    // A store that cannot be used leaves the drill as it is; the user hears why on Review.
    Progress().record(key, right, Clock::now());

    // In a review each item missed comes once more at the end of the round.
    if (!right && ReviewActive() && ItemNo <= ReviewBaseCount
        && std::find(ReviewRepeated.begin(), ReviewRepeated.end(), ItemNo) == ReviewRepeated.end()) {
        ReviewRepeated.push_back(ItemNo);
        if (WorkingCount < Arr_work.count())
            Arr_work.setRow(WorkingCount + 1, item);
        else
            Arr_work.appendRow(Arr_work, ItemNo);
        ++WorkingCount;
    }
}

namespace {
// The rows of `table` (1..count) whose item is one of `wanted`, as (index in wanted, row), in
// the order of `wanted`. Rows are matched by their key's digest, so no text is read from the store.
std::vector<std::pair<int, int>> rowsOf(const std::vector<ProgressStore::Due>& wanted, const ItemTable& table, int count)
{
    std::vector<std::pair<int, int>> found;
    if (wanted.empty())
        return found;
    QHash<quint64, int> order;
    order.reserve(int(wanted.size()));
    for (size_t i = 0; i < wanted.size(); ++i)
        order.insert(wanted[i].key, int(i));
    // The texts are read in place: a million rows make no new string.
    for (int row = 1; row <= count; ++row) {
        const auto it = order.constFind(itemKeyHash(table.source(row), table.top(row), table.bottom(row)));
        if (it != order.constEnd())
            found.emplace_back(it.value(), row);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}
} // namespace

std::vector<int> TForm1::DueRows(qint64 nowMs, qint64* nextDueMs)
{
    if (nextDueMs)
        *nextDueMs = 0;
    std::vector<int> rows;
    ProgressStore& store = Progress();
    if (!store.open())
        return rows;
    // Only items still in Sources.txt are due; the others keep their history for their return.
    for (const auto& found : rowsOf(store.dueItems(nowMs), Arr_full, ItemCount))
        rows.push_back(found.second);
    if (rows.empty() && nextDueMs) {
        std::vector<ProgressStore::Due> later;
        store.nextDue(nowMs, [&](const ProgressStore::Due& d) {
            later.push_back(d);
            return false;
        });
        const auto found = rowsOf(later, Arr_full, ItemCount);
        if (!found.empty())
            *nextDueMs = later[size_t(found.front().first)].dueMs;
    }
    return rows;
}

QString TForm1::ReviewHint()
{
    qint64 next = 0;
    const std::vector<int> due = DueRows(Clock::now(), &next);
    if (!due.empty())
        return due.size() == 1 ? QStringLiteral("1 item due for review")
                               : QStringLiteral("%1 items due for review").arg(due.size());
    if (next == 0)
        return QStringLiteral("Nothing due for review yet");
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(next);
    return QStringLiteral("Nothing due until ") + QLocale::c().toString(when, QStringLiteral("d MMM, HH:mm"));
}

void TForm1::UpdateReviewHint(const QString& known)
{
    const QString hint = ReviewActive()
        ? QStringLiteral("Back to the working list (F9)")
        : (known.isEmpty() ? ReviewHint() : known) + QStringLiteral(" (F9; right-click or F8 for your progress)");
    ui->Btn_review->setToolTip(hint);
    ui->Btn_review->setAccessibleDescription(hint);
}

bool TForm1::ReportProgressProblem()
{
    ProgressStore& store = Progress();
    store.open();
    if (store.problem() == ProgressStore::Problem::None)
        return true;
    if (m_progressProblemReported)
        return false;
    m_progressProblemReported = true;
    if (store.problem() != ProgressStore::Problem::Damaged) {
        Platform::error(this, store.problemText());
        return false;
    }
    // Nothing is overwritten: the damaged file is kept under another name, if the user agrees.
    if (!Platform::confirm(this, store.problemText() + QStringLiteral(
                                     "\n\nStart a new progress file? The damaged one is kept beside it under another name."))) {
        return false;
    }
    const QString kept = store.startAfresh();
    if (kept.isEmpty()) {
        Platform::error(this, QStringLiteral("The damaged progress file could not be renamed, so no new one was started."));
        return false;
    }
    m_progressProblemReported = false;
    Platform::information(this, QStringLiteral("The damaged progress file was kept as ") + QFileInfo(kept).fileName() + QStringLiteral("."));
    return true;
}

void TForm1::Btn_reviewClick()
{
    if (ReviewActive()) {
        ResetRegularMode();
        return;
    }
    ReportProgressProblem();
    const std::vector<int> due = DueRows(Clock::now());
    if (due.empty()) {
        const QString hint = ReviewHint();
        UpdateReviewHint(hint);
        if (ui->Btn_review->isVisible())
            QToolTip::showText(ui->Btn_review->mapToGlobal(QPoint(0, ui->Btn_review->height())), hint, ui->Btn_review,
                QRect(), NothingDueTipMs);
        return;
    }

    // Whatever runs ends first, as choosing another mode or ending a search would end it.
    if (SearchActive())
        EndSearch();
    if (CurrentMode() != QLatin1String("Regular")) {
        RestoreTestCount();
        ResetRegularMode();
    }
    const bool randomOrder = ui->Check_random->isChecked();
    ui->Check_top->setChecked(false);
    ui->Check_random->setChecked(false);

    // Saved as a search saves it, for the end of the review.
    ComboSourceIndex_prev = ui->Combo_src->currentIndex();
    Arr_work_prev = Arr_work;
    WorkingCount_Prev = WorkingCount;
    ItemNo_prev = ItemNo;
    RedEng_prev = ui->Red_Eng->toPlainText();
    RedGk_prev = ui->Red_Gk->toPlainText();

    ItemTable dueItems;
    dueItems.reserve(int(due.size()));
    for (int row : due)
        dueItems.appendRow(Arr_full, row);
    Arr_work = std::move(dueItems);
    WorkingCount = int(due.size());
    ReviewBaseCount = WorkingCount;
    ReviewRepeated.clear();
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));

    ui->Btn_review->setText(EndReviewCaption);
    UpdateReviewHint();
    ui->Combo_mode->setCurrentIndex(ui->Combo_mode->findText(QStringLiteral("Practice")));
    PreviousMode = QStringLiteral("Practice");
    ui->BtnPrincPart->hide();
    ui->Btn_correct->hide();
    ui->Btn_correct->setEnabled(true);
    ui->Btn_oops->setEnabled(true);
    ui->Check_random->setEnabled(true);
    TestPractice_Initiate();
    if (!randomOrder) {
        // Most overdue first, in order: Randomise goes off without its handler's redraw.
        TestPracticeModeContinue = false;
        ui->Check_random->setChecked(false);
        TestPracticeModeContinue = true;
        RandomContinue = true;
        ResetRandomArray();
        ItemNo = 1;
        ShowItemNo();
        ShowItemCounter();
    }
    ShowSourceLabel();
    ui->Btn_prev->setEnabled(false);
    SetEnabled({ ui->Combo_src, ui->Combo_mode }, false);
    ui->Btn_next->setFocus();
}

void TForm1::EndReview()
{
    ui->Btn_review->setText(ReviewCaption);
    // The count of items due is worked out when the mouse or the focus comes, not here: at a
    // million items it would double the time of ending the review.
    ui->Btn_review->setToolTip(QStringLiteral("Review the items due (F9); right-click for your progress (F8)"));
    ui->Btn_review->setAccessibleDescription(ui->Btn_review->toolTip());
    ReviewBaseCount = 0;
    ReviewRepeated.clear();
    RestoreWorkingList();
    SetEnabled({ ui->Combo_src, ui->Combo_mode }, true);
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));
}

void TForm1::ShowProgressWindow()
{
    ReportProgressProblem();
    if (!FormProgress) {
        FormProgress = new TFormProgress();
        Accessibility::nameControls(FormProgress);
    }
    FormProgress->Refresh(*this);
    CentreOnMainWindow(FormProgress);
    FormProgress->show();
    FormProgress->raise();
    FormProgress->activateWindow();
}
