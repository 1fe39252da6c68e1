// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/KeyPreview.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class TFormProgress;
}
class QChartView;
class TForm1;

// What the progress window draws, worked out from the items and the store without widgets.
struct ProgressFigures
{
    static constexpr int DueDays = 30;
    static constexpr int HistoryDays = 90;
    std::vector<int> duePerDay; // today (with everything overdue) and the 29 days after
    std::vector<int> answersPerDay; // the last 90 days, today last
    std::vector<int> rightPerDay;
    struct SourceCounts
    {
        QString source;
        int fresh = 0; // never answered
        int learning = 0;
        int known = 0;
    };
    std::vector<SourceCounts> perSource; // in the order of the sources in the file
    int totalAnswers() const;
};

// The progress window (F8, or a right-click on "Review"): over all items or one source, the
// items due in the next 30 days, the answers of the last 90 days with the share right, and the
// new, learning and known items per source. Made when first opened.
class TFormProgress : public QWidget, public KeyPreviewWindow
{
    Q_OBJECT

public:
    explicit TFormProgress(QWidget* parent = nullptr);
    ~TFormProgress() override;

    std::unique_ptr<Ui::TFormProgress> ui;

    // Reads the figures afresh from the main window's items and store.
    void Refresh(TForm1& form);
    static ProgressFigures Figures(TForm1& form, const QString* source, qint64 nowMs);
    void FormKeyDown(int key, Qt::KeyboardModifiers shift) override;

private:
    void Draw(const ProgressFigures& figures);
    void Combo_progsrcChange();
    TForm1* m_form = nullptr;
    std::vector<QString> m_sourceNames; // by the box's entries after "All sources"
    QChartView* m_due = nullptr;
    QChartView* m_answers = nullptr;
    QChartView* m_items = nullptr;
};

extern TFormProgress* FormProgress;
