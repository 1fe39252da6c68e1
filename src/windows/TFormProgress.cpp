// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/TFormProgress.h"

#include "data/Clock.h"
#include "data/Fsrs.h"
#include "main/TForm1.h"
#include "ui_TForm1.h"
#include "ui_TFormProgress.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QLineSeries>
#include <QLocale>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

TFormProgress* FormProgress = nullptr;

namespace {
constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;
const QString AllSources = QStringLiteral("All sources");
const QString NoSourceName = QStringLiteral("(no source)");
constexpr int MostSourceBars = 20;

// Local calendar days from `from` to `to`, with the time zone's offset of `from` (converting
// each of 50,000 times through the time zone would take longer than the whole window).
int localDaysBetween(qint64 fromMs, qint64 toMs, qint64 offsetMs)
{
    const auto day = [](qint64 ms) { return ms >= 0 ? ms / dayMs : -((-ms + dayMs - 1) / dayMs); };
    return int(day(toMs + offsetMs) - day(fromMs + offsetMs));
}

QChartView* newChartView(QWidget* parent, const QString& name)
{
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(200);
    return view;
}

// Keeps the axis steps whole numbers.
void countAxis(QValueAxis* axis, int most)
{
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setRange(0, std::max(most, 4));
    axis->applyNiceNumbers();
}
} // namespace

int ProgressFigures::totalAnswers() const
{
    int total = 0;
    for (int n : answersPerDay)
        total += n;
    return total;
}

TFormProgress::TFormProgress(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TFormProgress>())
{
    ui->setupUi(this);
    m_due = newChartView(ui->Pnl_charts, QStringLiteral("Chart_due"));
    m_answers = newChartView(ui->Pnl_charts, QStringLiteral("Chart_answers"));
    m_items = newChartView(ui->Pnl_charts, QStringLiteral("Chart_items"));
    for (QChartView* view : { m_due, m_answers, m_items })
        ui->Layout_charts->addWidget(view);
    connect(ui->Combo_progsrc, &QComboBox::activated, this, &TFormProgress::Combo_progsrcChange);
    connect(ui->Btn_progclose, &QPushButton::clicked, this, &QWidget::close);
}

TFormProgress::~TFormProgress() = default;

void TFormProgress::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        close();
}

ProgressFigures TFormProgress::Figures(TForm1& form, const QString* source, qint64 nowMs)
{
    ProgressFigures figures;
    figures.duePerDay.assign(ProgressFigures::DueDays, 0);
    ProgressStore& store = form.Progress();
    store.open();
    const QHash<quint64, ProgressStore::Brief> cards = store.briefs();

    const qint64 offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(nowMs).offsetFromUtc()) * 1000;
    // One pass over the items: each is counted once per row of Sources.txt it stands in.
    // Sources are told apart by number, and each row's digest is the one Review uses.
    const ItemTable& table = form.Arr_full;
    const std::vector<quint64>& keys = form.FullRowKeys();
    constexpr int Unseen = -1, Other = -2;
    std::vector<int> slotOf(table.sourceCount(), Unseen);
    for (int row = 1; row <= form.ItemCount; ++row) {
        int& slot = slotOf[table.sourceNumberOf(row)];
        if (slot == Unseen) {
            const QString& name = table.sourceName(table.sourceNumberOf(row));
            if (source && name != *source) {
                slot = Other;
            } else {
                slot = int(figures.perSource.size());
                figures.perSource.push_back({ name });
            }
        }
        if (slot == Other)
            continue;
        ProgressFigures::SourceCounts& counts = figures.perSource[size_t(slot)];
        const auto card = cards.isEmpty() ? cards.constEnd() : cards.constFind(keys[size_t(row - 1)]);
        if (card == cards.constEnd()) {
            ++counts.fresh;
            continue;
        }
        if (card->known)
            ++counts.known;
        else
            ++counts.learning;
        const int day = std::max(0, localDaysBetween(nowMs, card->dueMs, offsetMs));
        if (day < ProgressFigures::DueDays)
            ++figures.duePerDay[size_t(day)];
    }

    const std::vector<AnswerDay> days = store.answersPerDay(nowMs, ProgressFigures::HistoryDays, source);
    for (const AnswerDay& day : days) {
        figures.answersPerDay.push_back(day.answers);
        figures.rightPerDay.push_back(day.right);
    }
    return figures;
}

void TFormProgress::Refresh(TForm1& form)
{
    m_form = &form;
    // The sources in file order, as the figures name them, put in the box in one go: tens of
    // thousands of sources, added one by one, would hold the window for seconds.
    const QString chosen = ui->Combo_progsrc->currentText();
    const ItemTable& table = form.Arr_full;
    std::vector<bool> seen(table.sourceCount(), false);
    m_sourceNames.clear();
    QStringList entries{ AllSources };
    for (int row = 1; row <= form.ItemCount; ++row) {
        const std::uint32_t number = table.sourceNumberOf(row);
        if (seen[number])
            continue;
        seen[number] = true;
        m_sourceNames.push_back(table.sourceName(number));
        entries.append(m_sourceNames.back().isEmpty() ? NoSourceName : m_sourceNames.back());
    }
    ui->Combo_progsrc->clear();
    ui->Combo_progsrc->addItems(entries);
    const int index = ui->Combo_progsrc->findText(chosen);
    ui->Combo_progsrc->setCurrentIndex(std::max(index, 0));
    Combo_progsrcChange();
}

void TFormProgress::Combo_progsrcChange()
{
    if (!m_form)
        return;
    const int index = ui->Combo_progsrc->currentIndex();
    const bool all = index <= 0 || size_t(index) > m_sourceNames.size();
    const QString source = all ? QString() : m_sourceNames[size_t(index - 1)];
    Draw(Figures(*m_form, all ? nullptr : &source, Clock::now()));
}

namespace {
// A view owns no chart it is given: the one it showed goes when the new one takes its place.
void replaceChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}
} // namespace

void TFormProgress::Draw(const ProgressFigures& figures)
{
    int fresh = 0, learning = 0, known = 0;
    for (const auto& counts : figures.perSource) {
        fresh += counts.fresh;
        learning += counts.learning;
        known += counts.known;
    }
    int dueToday = figures.duePerDay.empty() ? 0 : figures.duePerDay.front();
    ui->Lbl_summary->setText(QStringLiteral("%1 new, %2 learning, %3 known; %4 due today")
                                 .arg(fresh)
                                 .arg(learning)
                                 .arg(known)
                                 .arg(dueToday));
    const bool empty = learning == 0 && known == 0 && figures.totalAnswers() == 0;
    ui->Lbl_empty->setVisible(empty);
    ui->Pnl_charts->setVisible(!empty);
    if (empty)
        return;

    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::now()).date();
    const QLocale c = QLocale::c();

    // Items due on each of the next 30 days (bars); today holds everything overdue as well.
    {
        auto* chart = new QChart;
        chart->setTitle(QStringLiteral("Items due in the next 30 days"));
        auto* set = new QBarSet(QStringLiteral("Due"));
        QStringList days;
        int most = 0;
        for (size_t d = 0; d < figures.duePerDay.size(); ++d) {
            *set << figures.duePerDay[d];
            most = std::max(most, figures.duePerDay[d]);
            // The day of the month alone fits under a bar; the axis title names the month.
            days << QString::number(today.addDays(qint64(d)).day());
        }
        auto* series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append(days);
        x->setTitleText(QStringLiteral("From today, ") + c.toString(today, QStringLiteral("d MMM")) + QStringLiteral(" (with all overdue items), to ")
                        + c.toString(today.addDays(ProgressFigures::DueDays - 1), QStringLiteral("d MMM")));
        auto* y = new QValueAxis;
        countAxis(y, most);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        chart->legend()->hide();
        replaceChart(m_due, chart);
    }
    // Answers per day over the last 90 days (bars) with the share right (a line).
    {
        auto* chart = new QChart;
        chart->setTitle(QStringLiteral("Answers in the last 90 days, and the share right"));
        auto* set = new QBarSet(QStringLiteral("Answers"));
        auto* share = new QLineSeries;
        share->setName(QStringLiteral("% right"));
        QStringList days;
        int most = 0;
        const int n = int(figures.answersPerDay.size());
        for (int d = 0; d < n; ++d) {
            const int answers = figures.answersPerDay[size_t(d)];
            *set << answers;
            most = std::max(most, answers);
            if (answers > 0)
                share->append(d, 100.0 * figures.rightPerDay[size_t(d)] / answers);
            days << QString::number(d); // not shown: 90 labels do not fit; the axis title says when
        }
        auto* bars = new QBarSeries;
        bars->append(set);
        chart->addSeries(bars);
        chart->addSeries(share);
        auto* x = new QBarCategoryAxis;
        x->append(days);
        x->setLabelsVisible(false);
        x->setGridLineVisible(false);
        // In the chart's title: Qt Charts cuts an axis title to "..." when the axis shows no labels.
        chart->setTitle(QStringLiteral("Answers in the last 90 days (%1 to today, %2), and the share right")
                            .arg(c.toString(today.addDays(1 - n), QStringLiteral("d MMM")), c.toString(today, QStringLiteral("d MMM"))));
        share->setPointsVisible(true);
        auto* y = new QValueAxis;
        countAxis(y, most);
        y->setTitleText(QStringLiteral("Answers"));
        auto* percent = new QValueAxis;
        percent->setRange(0, 100);
        percent->setLabelFormat(QStringLiteral("%d%%"));
        percent->setTitleText(QStringLiteral("Right"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        chart->addAxis(percent, Qt::AlignRight);
        bars->attachAxis(x);
        bars->attachAxis(y);
        share->attachAxis(x);
        share->attachAxis(percent);
        replaceChart(m_answers, chart);
    }
    // New, learning and known items per source (stacked bars). Past a score of sources the bars
    // would be too thin to read and slow to draw: the most studied are shown, in file order, and
    // the summary above counts them all (a bar for all the rest would dwarf them).
    {
        std::vector<ProgressFigures::SourceCounts> shown = figures.perSource;
        QString title = QStringLiteral("New, learning and known items per source");
        if (shown.size() > size_t(MostSourceBars)) {
            std::vector<size_t> order(shown.size());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            const auto studied = [&](size_t i) { return shown[i].learning + shown[i].known; };
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                if (studied(a) != studied(b))
                    return studied(a) > studied(b);
                return shown[a].fresh > shown[b].fresh;
            });
            order.resize(MostSourceBars);
            std::sort(order.begin(), order.end());
            std::vector<ProgressFigures::SourceCounts> few;
            for (size_t i : order)
                few.push_back(shown[i]);
            shown = std::move(few);
            title = QStringLiteral("New, learning and known items in the %1 most studied of %2 sources")
                        .arg(MostSourceBars)
                        .arg(figures.perSource.size());
        }
        auto* chart = new QChart;
        chart->setTitle(title);
        auto* newSet = new QBarSet(QStringLiteral("New"));
        auto* learningSet = new QBarSet(QStringLiteral("Learning"));
        auto* knownSet = new QBarSet(QStringLiteral("Known (stable for 3 weeks)"));
        QStringList names;
        int most = 0;
        for (const auto& counts : shown) {
            *newSet << counts.fresh;
            *learningSet << counts.learning;
            *knownSet << counts.known;
            most = std::max(most, counts.fresh + counts.learning + counts.known);
            names << (counts.source.isEmpty() ? NoSourceName : counts.source);
        }
        auto* series = new QStackedBarSeries;
        series->append({ newSet, learningSet, knownSet });
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append(names);
        if (names.size() > 8)
            x->setLabelsAngle(-45);
        auto* y = new QValueAxis;
        countAxis(y, most);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        replaceChart(m_items, chart);
    }
}
