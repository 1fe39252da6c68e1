// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice and Test: their start, the answer panel and the answer buttons, the scoring inside
// the step routine, the test draw and the end of a practice round.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "app/Platform.h"
#include "data/Score.h"
#include "main/TForm3.h"
#include "ui_TForm1.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <functional>

namespace {
// The count in the test-question box; anything but a whole number counts as no count.
std::optional<int> testQuestionCount(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// Hands the key presses of one control to a handler before the control sees them.
class KeyDownHook : public QObject
{
public:
    KeyDownHook(QObject* parent, std::function<void(int, Qt::KeyboardModifiers)> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            m_handler(key->key(), key->modifiers());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int, Qt::KeyboardModifiers)> m_handler;
};
} // namespace

void TForm1::ConnectPracticeTest()
{
    connect(ui->Panel, &TPanel::clicked, this, &TForm1::PanelClick);
    connect(ui->Btn_correct, &QPushButton::clicked, this, &TForm1::Btn_correctClick);
    connect(ui->Btn_oops, &QPushButton::clicked, this, &TForm1::Btn_oopsClick);
    connect(ui->EdtTestQ, &QLineEdit::textChanged, this, &TForm1::EdtTestQChange);
    ControlColours::setBackground(ui->EdtTestQ, Colours::clWindow);
    ControlColours::setText(ui->Lbl_TestQRefused, Colours::clMaroon);
    ui->EdtTestQ->installEventFilter(
        new KeyDownHook(this, [this](int key, Qt::KeyboardModifiers shift) { EdtTestQKeyDown(key, shift); }));
}

bool TForm1::TestCountAccepted() const
{
    const std::optional<int> count = testQuestionCount(ui->EdtTestQ->text());
    return count && *count >= 2 && *count <= WorkingCount;
}

void TForm1::RestoreTestCount()
{
    if (!WorkingCount_PrevTest_Set)
        return;
    WorkingCount = WorkingCount_PrevTest;
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount));
    WorkingCount_PrevTest_Set = false;
}

void TForm1::SetGaugeColour(QWidget* gauge, int percentage)
{
    // The bar's chunk is painted in the highlight colour.
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::Highlight, Colours::toQColor(Score::gaugeColour(percentage)));
    gauge->setPalette(palette);
}

void TForm1::ResetScore()
{
    Total = 0;
    RightSoFar = 0;
    WrongSoFar = 0;
    Percentage = 0;
    ui->Lbl_pc->setText(QStringLiteral("%"));
    ui->Pnl_right->setText(QStringLiteral("0"));
    ui->Pnl_wrong->setText(QStringLiteral("0"));
    ui->Gauge->setValue(0);
}

void TForm1::TestPractice_Initiate()
{
    SetVisible(AnswerControls(), true);

    // "Greek on top" keeps its state, only it cannot change during the round.
    SetEnabled({ ui->Combo_src, ui->Btn_editfile, ui->Btn_reload, ui->Edt_search, ui->Btn_search, ui->Check_top,
                   ui->Btn_prev, ui->ChkWholeWord },
        false);
    ui->BtnPrincPart->hide();
    LockTypingBox();
    SetAsideTypingText();

    RandomContinue = true;
    ResetRandomArray();

    // The first question is drawn from the source's own items (during a test WorkingCount
    // already holds the number of questions) and is never the top text on display, unless
    // every item shows that text.
    const int rows = WorkingCount_PrevTest_Set ? WorkingCount_PrevTest : WorkingCount;
    const QString onDisplay = TopTextOnDisplay();
    bool anotherExists = false;
    for (int row = 1; row <= rows && !anotherExists; ++row)
        anotherExists = Arr_work.top(row) != onDisplay;
    int first = 0;
    if (rows > 0) {
        do
            first = Random::between(1, rows);
        while (anotherExists && Arr_work.top(first) == onDisplay);
    }

    TestPracticeModeContinue = false;
    ui->Check_random->setChecked(true);
    TestPracticeModeContinue = true;

    RandomNo = first;
    ItemNo = first;
    if (first > 0)
        Arr_random.add(first);

    ShowItemNo();
    ShowSourceLabel();
    ShowItemCounter();

    ui->Btn_next->resize(ui->Btn_next->width(), HalfNextHeight);
    ui->Btn_oops->show();
    SetVisible(GaugeControls(), true);

    ResetScore();

    // A test chosen again while one runs starts afresh: question 1, answer hidden.
    if (CurrentMode() == QLatin1String("Test") && WorkingCount_PrevTest_Set) {
        ui->Lbl_TestProg->setText(QStringLiteral("1 of %1").arg(WorkingCount));
        SetEnabled({ ui->Btn_correct, ui->Btn_oops }, false);
    }

    StartAnswerBox();
}

void TForm1::TestInitiate()
{
    if (WorkingCount_PrevTest_Set)
        return;
    if (ui->EdtTestQ->text().isEmpty())
        ui->EdtTestQ->setText(QString::number(std::min(WorkingCount, 10)));
    // The default count of a list of fewer than two items is refused like a typed one.
    if (!TestCountAccepted()) {
        ShowTestCountRefused();
        return;
    }

    WorkingCount_PrevTest = WorkingCount;
    WorkingCount_PrevTest_Set = true;
    WorkingCount = ui->EdtTestQ->text().toInt();
    ui->Lbl_TestQTotal->setText(QString::number(WorkingCount_PrevTest));

    ui->Btn_correct->show();
    SetEnabled({ ui->Btn_correct, ui->Btn_oops, ui->EdtTestQ, ui->Btn_list }, false);
    SetTextColour({ ui->Lbl_TestQ, ui->Lbl_TestQTotal }, Colours::clGrayText);
    ui->Panel_itemno->hide();
    ui->Check_random->setEnabled(false);
    ui->Lbl_TestProg->setText(QStringLiteral("1 of %1").arg(WorkingCount));
    ui->Lbl_TestProg->show();
}

bool TForm1::TestCountRefusedShown() const
{
    return ControlColours::background(ui->EdtTestQ) == Colours::clYellow;
}

void TForm1::ShowTestCountRefused()
{
    // No test starts: nothing of Practice may stay on show to be clicked, and the box says why.
    SetVisible(AnswerControls(), false);
    SetVisible(GaugeControls(), false);
    SetVisible({ ui->Btn_correct, ui->Btn_oops, ui->Lbl_TestProg }, false);
    ui->Btn_next->resize(ui->Btn_next->width(), FullNextHeight);
    const QString hint = WorkingCount >= 2 ? QStringLiteral("Enter a number from 2 to %1").arg(WorkingCount)
                                           : QStringLiteral("A test needs at least 2 items");
    ControlColours::setBackground(ui->EdtTestQ, Colours::clYellow);
    ui->EdtTestQ->setToolTip(hint);
    // Said where it is seen without hovering, in the room that Principal parts and the scores
    // leave while no test runs. "Test" is the mode shown, whose window has no Principal parts
    // (Enter in the box selects it without the mode switch, which would hide them).
    ui->BtnPrincPart->hide();
    ui->Lbl_TestQRefused->setText(hint);
    ui->Lbl_TestQRefused->show();
    ui->EdtTestQ->setFocus();
    if (ui->EdtTestQ->isVisible())
        QToolTip::showText(ui->EdtTestQ->mapToGlobal(QPoint(0, ui->EdtTestQ->height())), hint, ui->EdtTestQ);
}

void TForm1::EdtTestQChange()
{
    // The refusal belonged to the count that was in the box.
    if (!TestCountRefusedShown())
        return;
    ControlColours::setBackground(ui->EdtTestQ, Colours::clWindow);
    ui->EdtTestQ->setToolTip(QString());
    ui->Lbl_TestQRefused->hide();
    QToolTip::hideText();
}

void TForm1::EdtTestQKeyDown(int key, Qt::KeyboardModifiers)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || ui->EdtTestQ->text().isEmpty())
        return;
    // Selected from code: the mode switch does not run and PreviousMode stays as it is.
    ui->Combo_mode->setCurrentIndex(ui->Combo_mode->findText(QStringLiteral("Test")));
    TestInitiate();
    if (!TestCountAccepted()) {
        ui->EdtTestQ->selectAll();
        return;
    }
    TestPractice_Initiate();
    if (AnswerBoxInUse())
        StepFocus()->setFocus();
    else
        ui->Panel->setFocus();
}

void TForm1::PanelClick()
{
    // The focus moves on before the panel hides; Qt would otherwise hand it to the next
    // control in the tab order, where Enter would do something else entirely.
    if (CurrentMode() == QLatin1String("Test")) {
        SetEnabled({ ui->Btn_correct, ui->Btn_oops }, true);
        ui->Btn_correct->setFocus();
    } else if (ui->Btn_next->isEnabled()) {
        ui->Btn_next->setFocus();
    }
    ui->Panel->hide();
}

void TForm1::FocusNextQuestion()
{
    // While a test runs the keyboard stays with the answer: the next question's panel.
    if (CurrentMode() == QLatin1String("Test") && WorkingCount_PrevTest_Set && ui->Panel->isVisible())
        ui->Panel->setFocus();
}

void TForm1::Btn_correctClick()
{
    Btn_NextClick();
    if (CurrentMode() == QLatin1String("Test"))
        SetEnabled({ ui->Btn_correct, ui->Btn_oops }, false);
    FocusNextQuestion();
}

void TForm1::Btn_oopsClick()
{
    ClickedOops = true;
    Btn_NextClick();
    if (CurrentMode() == QLatin1String("Test"))
        SetEnabled({ ui->Btn_correct, ui->Btn_oops }, false);
    FocusNextQuestion();
}

bool TForm1::ScoringStep()
{
    const bool test = CurrentMode() == QLatin1String("Test");
    PanelCurrentlyVisible = !ui->Panel->isHidden();
    ui->Panel->show();
    // A test scores only answers that were revealed.
    if (test && !ui->Btn_correct->isEnabled())
        return false;

    const bool right = !ClickedOops;
    if (ClickedOops) {
        ++WrongSoFar;
        ClickedOops = false;
    } else {
        ++RightSoFar;
    }
    ++Total;
    RecordAnswer(right);
    ui->Pnl_right->setText(QString::number(RightSoFar));
    ui->Pnl_wrong->setText(QString::number(WrongSoFar));

    if (test)
        ui->Lbl_TestProg->setText(
            QStringLiteral("%1 of %2").arg(Total < WorkingCount ? Total + 1 : Total).arg(WorkingCount));

    const int score = Score::percentage(RightSoFar, Total);
    Percentage = score;
    ui->Lbl_pc->setText(QStringLiteral("%1%").arg(score));
    ui->Gauge->setValue(score);
    SetGaugeColour(ui->Gauge, score);
    return true;
}

bool TForm1::TestDraw()
{
    if (RandomItemsTillNow() >= WorkingCount) {
        // Every question has been answered.
        WorkingCount_PrevTest_Set = false;
        WorkingCount = WorkingCount_PrevTest;
        ui->EdtTestQ->setEnabled(true);
        ui->Btn_list->setEnabled(true);
        SetTextColour({ ui->Lbl_TestQTotal, ui->Lbl_TestQ }, Colours::clWindowText);
        ui->Panel->hide();
        if (Form3) {
            CentreOnMainWindow(Form3);
            Form3->exec();
        }
        return false;
    }
    // Among the source's items, never one asked before in this test: the record is never
    // restarted, so N questions are N different items.
    const int drawn = Arr_random.drawNew(WorkingCount_PrevTest);
    RandomNo = drawn;
    ItemNo = drawn;
    // The new question's answer is hidden, however the last one was given (Next has the
    // focus after a test starts and can answer "right" from the keyboard).
    SetEnabled({ ui->Btn_correct, ui->Btn_oops }, false);
    return true;
}

bool TForm1::EndOfRoundCheck()
{
    if (Total != WorkingCount)
        return true;
    // The last answer, if it was revealed, stays in view behind the question.
    if (!PanelCurrentlyVisible)
        ui->Panel->hide();
    if (Platform::confirm(
            this, QStringLiteral("You scored ") + ui->Lbl_pc->text() + QStringLiteral(". Another practice round?"))) {
        ResetScore();
        ui->Panel->show();
        return true;
    }
    ResetRegularMode();
    return false;
}
