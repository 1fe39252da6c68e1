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
#include <future>
#include <system_error>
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
// The due items by digest, looked up once for each row of the table: open addressing in one
// array, which the digests, already evenly spread, fill without clustering. A bit for each of
// sixteen times as many digest values turns most rows away before they reach the array.
class DueIndex
{
public:
    explicit DueIndex(const std::vector<ProgressStore::Due>& due)
    {
        size_t size = 16;
        while (size < due.size() * 2)
            size *= 2;
        m_mask = size - 1;
        m_slots.assign(size, Slot{});
        m_bitShift = 64;
        while ((size_t(1) << (64 - m_bitShift)) < size * 8)
            --m_bitShift;
        m_bits.assign((size_t(1) << (64 - m_bitShift)) / 64, 0);
        for (size_t i = 0; i < due.size(); ++i) {
            const quint64 key = due[i].key;
            size_t at = size_t(key) & m_mask;
            while (m_slots[at].index >= 0 && m_slots[at].key != key)
                at = (at + 1) & m_mask;
            if (m_slots[at].index < 0)
                m_slots[at] = { key, int(i) };
            const quint64 bit = key >> m_bitShift;
            m_bits[bit / 64] |= quint64(1) << (bit % 64);
        }
    }
    // The index in `due` of the item with this digest, or -1.
    int find(quint64 key) const
    {
        const quint64 bit = key >> m_bitShift;
        if (!(m_bits[bit / 64] & (quint64(1) << (bit % 64))))
            return -1;
        for (size_t at = size_t(key) & m_mask;; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (slot.index < 0 || slot.key == key)
                return slot.index;
        }
    }

private:
    struct Slot
    {
        quint64 key = 0;
        int index = -1;
    };
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    std::vector<quint64> m_bits;
    int m_bitShift = 64;
};

// The rows (from 1) whose digest in `rowKeys` is one of `wanted`, as (index in wanted, row), in
// the order of `wanted`, rows of one item in table order. No text is read from the store.
std::vector<std::pair<int, int>> rowsOf(const std::vector<ProgressStore::Due>& wanted, const std::vector<quint64>& rowKeys)
{
    std::vector<std::pair<int, int>> hits;
    if (wanted.empty())
        return hits;
    const DueIndex index(wanted);
    for (size_t i = 0; i < rowKeys.size(); ++i) {
        const int at = index.find(rowKeys[i]);
        if (at >= 0)
            hits.emplace_back(at, int(i) + 1);
    }
    // Put in the order of `wanted` by counting: a sort of a hundred thousand pairs costs more.
    std::vector<int> start(wanted.size() + 1, 0);
    for (const auto& hit : hits)
        ++start[size_t(hit.first) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<std::pair<int, int>> found(hits.size());
    for (const auto& hit : hits)
        found[size_t(start[size_t(hit.first)]++)] = hit;
    return found;
}
} // namespace

const std::vector<quint64>& TForm1::FullRowKeys()
{
    if (!m_fullRowKeys)
        m_fullRowKeys = itemKeyHashes(Arr_full);
    return *m_fullRowKeys;
}

std::vector<int> TForm1::DueRows(qint64 nowMs, qint64* nextDueMs)
{
    if (nextDueMs)
        *nextDueMs = 0;
    std::vector<int> rows;
    ProgressStore& store = Progress();
    if (!store.open())
        return rows;
    // The rows' digests, when this load has none yet, are made on the other cores while this
    // one reads the store: the table is not changed until both are done.
    std::future<std::vector<quint64>> digests;
    if (!m_fullRowKeys) {
        try {
            digests = std::async(std::launch::async, [this] { return itemKeyHashes(Arr_full); });
        } catch (const std::system_error&) {
            // no thread to be had: FullRowKeys() makes them below
        }
    }
    const std::vector<ProgressStore::Due> due = store.dueItems(nowMs);
    if (digests.valid())
        m_fullRowKeys = digests.get();
    // Only items still in Sources.txt are due; the others keep their history for their return.
    for (const auto& found : rowsOf(due, FullRowKeys()))
        rows.push_back(found.second);
    if (rows.empty() && nextDueMs) {
        std::vector<ProgressStore::Due> later;
        store.nextDue(nowMs, [&](const ProgressStore::Due& d) {
            later.push_back(d);
            return false;
        });
        const auto found = rowsOf(later, FullRowKeys());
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
