// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search of the English texts of all items: the search button, marking the search text in
// the item shown, ending a search, and the search box and whole-word check box.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "data/SearchMatch.h"
#include "ui_TForm1.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>

#include <utility>

namespace {
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Hands the search controls' mouse and key events to the window's handlers. Each control's
// handler runs after the window's own key handler has seen the key.
class SearchControlEvents : public QObject
{
public:
    explicit SearchControlEvents(TForm1* form)
        : QObject(form)
        , m_form(form)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_form->ui)
            return false; // the window is being destroyed and its controls with it
        Ui::TForm1& ui = *m_form->ui;
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            const int key = press->key();
            if (watched == ui.Edt_search)
                return searchBoxKey(*press);
            if (watched == ui.Btn_search)
                m_form->Btn_searchKeyDown(key);
            else if (watched == ui.Btn_next)
                m_form->Btn_nextKeyDown(key);
            else if (watched == ui.Btn_prev)
                m_form->Btn_prevKeyDown(key);
            else if (watched == ui.ChkWholeWord)
                m_form->ChkWholeWordKeyDown(key);
        } else if (event->type() == QEvent::MouseButtonRelease && watched == ui.Edt_search
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_form->Edt_searchClick();
        } else if (event->type() == QEvent::Enter && watched == ui.ChkWholeWord) {
            m_form->ChkWholeWordMouseEnter();
        }
        return false;
    }

private:
    // A typed character that the key-press handler changes is entered in its changed form in
    // place of the original; pasted text never passes through here.
    bool searchBoxKey(const QKeyEvent& press)
    {
        m_form->Edt_searchKeyDown(press.key());
        const QString typed = press.text();
        if (typed.size() != 1)
            return false;
        QChar character = typed.front();
        m_form->Edt_searchKeyPress(character);
        if (character == typed.front())
            return false;
        m_form->ui->Edt_search->insert(QString(character));
        return true;
    }

    TForm1* m_form;
};
} // namespace

bool TForm1::SearchActive() const
{
    return ControlColours::background(ui->Edt_search) == Colours::clInfoBk;
}

bool TForm1::ResultsCurrent() const
{
    return ui->Btn_search->text() == QLatin1String("End search");
}

void TForm1::SetUpSearch()
{
    ControlColours::setBackground(ui->Edt_search, Colours::clWindow);
    connect(ui->Btn_search, &QPushButton::clicked, this, &TForm1::Btn_searchClick);
    connect(ui->Edt_search, &QLineEdit::textChanged, this, &TForm1::Edt_searchChange);
    connect(ui->ChkWholeWord, &QCheckBox::toggled, this, &TForm1::ChkWholeWordClick);
    auto* events = new SearchControlEvents(this);
    for (QWidget* control :
        std::vector<QWidget*>{ ui->Edt_search, ui->Btn_search, ui->Btn_next, ui->Btn_prev, ui->ChkWholeWord })
        control->installEventFilter(events);
}

void TForm1::Btn_searchClick()
{
    if (ResultsCurrent()) {
        EndSearch();
        return;
    }
    const QString search = ui->Edt_search->text();
    if (search.isEmpty() || search == SearchPrompt) {
        ui->Edt_search->setFocus();
        return;
    }
    // Its handler swaps the working list back, so English is on top before anything is saved.
    ui->Check_top->setChecked(false);
    Clear_Arr_Search();

    // Lock the window for the search; Randomise's handler returns the list to plain order.
    ui->Combo_src->setEnabled(false);
    ui->Check_random->setChecked(false);
    SetEnabled({ ui->Check_random, ui->Btn_editfile, ui->Btn_reload, ui->EdtTestQ }, false);
    SetTextColour({ ui->Lbl_TestQTotal, ui->Lbl_TestQ }, Colours::clGrayText);
    SetVisible(AnswerControls(), false);
    ui->Combo_mode->setCurrentIndex(0);
    SetEnabled({ ui->Combo_mode, ui->Check_top }, false);

    // Saved once per chain of searches, so "End search" returns to the state before the first.
    if (!SearchActive()) {
        ComboSourceIndex_prev = ui->Combo_src->currentIndex();
        ui->Combo_src->setCurrentIndex(ui->Combo_src->findText(QStringLiteral("ALL SOURCES"), Qt::MatchExactly));
        // The working list is replaced by the results below: swapping saves it without a copy,
        // and leaves Arr_work a buffer that the results (and the restore) can be copied into.
        std::swap(Arr_work_prev, Arr_work);
        WorkingCount_Prev = WorkingCount;
        ItemNo_prev = ItemNo;
        RedEng_prev = ui->Red_Eng->toPlainText();
        RedGk_prev = ui->Red_Gk->toPlainText();
        ControlColours::setBackground(ui->Edt_search, Colours::clInfoBk);
    }
    ui->Btn_search->setText(QStringLiteral("End search"));

    SearchMatch::collectHits(SearchMatch::Matcher(search, ui->ChkWholeWord->isChecked()), Arr_full, Arr_search);
    Arr_work = Arr_search;
    WorkingCount = Arr_search.count();

    if (WorkingCount > 0) {
        ItemNo = 1;
        ui->Btn_list->setEnabled(true);
        const bool several = WorkingCount > 1;
        SetEnabled({ ui->Btn_next, ui->Btn_prev }, several);
        if (several)
            ui->Btn_next->setFocus();
    } else {
        ItemNo = 0;
        ui->Edt_search->setFocus();
        SetEnabled({ ui->Btn_next, ui->Btn_prev, ui->Btn_list }, false);
    }
    ShowItemNo();
    SearchTextRed();
    ui->Lbl_source->setText(Arr_work.source(ItemNo));
    ui->Lbl_source->adjustSize();
    ui->Lbl_source->show();
    ShowItemCounter();
}

void TForm1::Clear_Arr_Search()
{
    Arr_search.clear();
}

void TForm1::SearchTextRed()
{
    // The English text is in the bottom box while Greek is on top.
    QTextEdit* box = ui->Check_top->isChecked() ? ui->Red_Gk : ui->Red_Eng;
    const QString search = ui->Edt_search->text();
    const QString text = box->toPlainText();
    const QList<qsizetype> marks = SearchMatch::occurrencesToMark(text, search, ui->ChkWholeWord->isChecked());
    if (!marks.isEmpty()) {
        // Red marks would not show on red text.
        const bool redText = ControlColours::text(box) == Colours::clRed
            || box->palette().color(QPalette::Text).rgb() == qRgb(255, 0, 0);
        QTextCharFormat format;
        format.setForeground(Colours::toQColor(redText ? Colours::clBlack : Colours::clRed));
        // A cursor of the document's own, so the box is left without a selection.
        QTextCursor cursor(box->document());
        cursor.beginEditBlock();
        for (const qsizetype start : marks) {
            cursor.setPosition(static_cast<int>(start));
            cursor.setPosition(static_cast<int>(start + search.size()), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
        cursor.endEditBlock();
    }
    QTextCursor own = box->textCursor();
    if (own.hasSelection()) {
        own.clearSelection();
        box->setTextCursor(own);
    }
}

void TForm1::RestoreWorkingList()
{
    Arr_work = Arr_work_prev;
    WorkingCount = WorkingCount_Prev;
    ui->Combo_src->setCurrentIndex(ComboSourceIndex_prev);
    // A review adds its misses to its own list only; the saved item is still within the saved list.
    ItemNo = std::min(ItemNo_prev, WorkingCount);
    ui->Red_Eng->clear();
    ui->Red_Gk->clear();
    ui->Red_Eng->setPlainText(RedEng_prev);
    ui->Red_Gk->setPlainText(RedGk_prev);
    ShowSourceLabel();
    ShowItemCounter();
}

void TForm1::EndSearch()
{
    ui->Btn_search->setText(QStringLiteral("Search"));
    SetEnabled({ ui->RedSPIonic, ui->BtnUp, ui->BtnDown, ui->Combo_src, ui->Check_random, ui->Btn_editfile,
                   ui->Btn_reload, ui->Combo_mode, ui->Check_top, ui->EdtTestQ, ui->Btn_list },
        true);
    SetTextColour({ ui->Lbl_TestQTotal, ui->Lbl_TestQ }, Colours::clWindowText);
    ui->Panel->hide();

    RestoreWorkingList();

    ControlColours::setBackground(ui->Edt_search, Colours::clWindow);
    ui->Edt_search->setText(SearchPrompt);
    SetEnabled({ ui->Btn_prev, ui->Btn_next }, true);
    ui->Btn_next->setFocus();
}

void TForm1::Edt_searchChange()
{
    // The results shown no longer belong to the text in the box.
    ui->Btn_search->setText(QStringLiteral("Search"));
}

void TForm1::Edt_searchClick()
{
    if (ui->Edt_search->text() == SearchPrompt)
        ui->Edt_search->clear();
}

void TForm1::Edt_searchKeyDown(int key)
{
    if (isEnter(key) && !ResultsCurrent())
        Btn_searchClick();
}

void TForm1::Edt_searchKeyPress(QChar& key)
{
    if (key >= QLatin1Char('A') && key <= QLatin1Char('Z'))
        key = key.toLower();
}

void TForm1::Btn_searchKeyDown(int key)
{
    if (key == Qt::Key_Escape && ResultsCurrent())
        EndSearch();
}

void TForm1::Btn_nextKeyDown(int key)
{
    if (key == Qt::Key_Escape && ResultsCurrent())
        EndSearch();
}

void TForm1::Btn_prevKeyDown(int key)
{
    if (key == Qt::Key_Escape && ResultsCurrent())
        EndSearch();
}

void TForm1::ChkWholeWordClick()
{
    // An active search is run again with the new setting; nothing is saved again.
    if (ResultsCurrent()) {
        ui->Btn_search->setText(QStringLiteral("Search"));
        Btn_searchClick();
    }
    ChkWholeWordMouseEnter();
}

void TForm1::ChkWholeWordKeyDown(int key)
{
    if (!isEnter(key))
        return;
    if (!ResultsCurrent())
        Btn_searchClick();
    if (ResultsCurrent())
        ui->Edt_search->setFocus();
}

void TForm1::ChkWholeWordMouseEnter()
{
    ui->ChkWholeWord->setToolTip(
        ui->ChkWholeWord->isChecked() ? QStringLiteral("Whole word = ON") : QStringLiteral("Whole word = OFF"));
}
