// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed answers: with the choice on, Practice and Test keep the Greek typing box as the answer
// box. Enter checks the typed text against the answer and then scores through the answer
// buttons' own path; a wrong or nearly right answer stays in view, with what differs marked in
// colour, until the next key.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "data/AnswerCheck.h"
#include "data/SPIonicConverter.h"
#include "ui_TForm1.h"

#include <QKeyEvent>
#include <QTextCursor>

#include <utility>

namespace {
const QColor RightColour(0, 128, 0);
const QColor NearlyColour(176, 88, 0);
const QColor WrongColour(255, 0, 0);

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

QWidget* TForm1::StepFocus() const
{
    return m_answerBox.inUse ? static_cast<QWidget*>(ui->RedSPIonic) : static_cast<QWidget*>(ui->Btn_next);
}

void TForm1::SetAsideTypingText()
{
    // Practice chosen during a test (or the reverse) keeps what was set aside at the first.
    if (!TypeAnswers || m_answerBox.textSetAside)
        return;
    m_answerBox.regularText = ui->RedSPIonic->toPlainText();
    m_answerBox.textSetAside = true;
}

void TForm1::StartAnswerBox()
{
    // Typed answers turned off during a round: the next start is a plain one again (what was
    // set aside still comes back in Regular mode).
    if (!TypeAnswers) {
        // What the box holds then is the last typed answer, not the user's text: it goes.
        const bool wasAnswerBox = m_answerBox.inUse;
        const bool setAside = std::exchange(m_answerBox.textSetAside, false);
        EndAnswerBox(); // with nothing set aside, this only puts the box and the search row back
        m_answerBox.textSetAside = setAside;
        if (wasAnswerBox)
            ui->RedSPIonic->clear();
        return;
    }
    SetAsideTypingText();
    QTextEdit* box = ui->RedSPIonic;
    if (!m_answerBox.inUse) {
        m_answerBox.typingFamily = box->font().family();
        m_answerBox.description = box->accessibleDescription();
    }
    m_answerBox.inUse = true;
    m_answerBox.pending = PendingAnswer::None;
    // The answer is the bottom text: English while Greek is on top.
    m_answerBox.greek = OnTop != QLatin1String("Greek");
    QFont font = box->font();
    font.setFamily(m_answerBox.greek ? m_answerBox.typingFamily : FontType);
    box->setFont(font);
    box->clear();
    box->setEnabled(true);

    // The search row is disabled in Practice and Test; the answer's prompt and verdict take its place.
    SetVisible({ ui->Edt_search, ui->ChkWholeWord, ui->Btn_search }, false);
    ui->Lbl_answer->setText(m_answerBox.greek ? QStringLiteral("Type the answer in Greek, then press Enter")
                                              : QStringLiteral("Type the answer in English, then press Enter"));
    ui->Lbl_answer->show();
    ui->Lbl_verdict->clear();
    ui->Lbl_verdict->show();
    box->setAccessibleDescription(ui->Lbl_answer->text());
}

void TForm1::EndAnswerBox()
{
    if (m_answerBox.textSetAside) {
        ui->RedSPIonic->setPlainText(m_answerBox.regularText);
        ui->RedSPIonic->moveCursor(QTextCursor::End);
        m_answerBox.regularText.clear();
        m_answerBox.textSetAside = false;
    }
    if (!m_answerBox.inUse)
        return;
    m_answerBox.inUse = false;
    m_answerBox.pending = PendingAnswer::None;
    QFont font = ui->RedSPIonic->font();
    font.setFamily(m_answerBox.typingFamily);
    ui->RedSPIonic->setFont(font);
    ui->RedSPIonic->setAccessibleDescription(m_answerBox.description);
    SetVisible({ ui->Lbl_answer, ui->Lbl_verdict }, false);
    SetVisible({ ui->Edt_search, ui->ChkWholeWord, ui->Btn_search }, true);
}

void TForm1::ShowVerdict(const QString& text, const QColor& colour)
{
    ui->Lbl_verdict->setText(text);
    QPalette palette = ui->Lbl_verdict->palette();
    palette.setColor(QPalette::WindowText, colour);
    ui->Lbl_verdict->setPalette(palette);
}

void TForm1::AnswerRight()
{
    if (CurrentMode() == QLatin1String("Test"))
        Btn_correctClick();
    else
        Btn_NextClick();
}

void TForm1::CheckTypedAnswer()
{
    const QString mode = CurrentMode();
    const bool test = mode == QLatin1String("Test");
    // Only a question on display can be answered (not a test whose count was refused).
    if (!m_answerBox.inUse || !(mode == QLatin1String("Practice") || (test && WorkingCount_PrevTest_Set))
        || WorkingCount < 1)
        return;

    const QString answer = Arr_work.bottom(ItemNo).toString();
    const QString typed = ui->RedSPIonic->toPlainText();
    const AnswerCheck::Result result
        = m_answerBox.greek ? AnswerCheck::compareGreek(typed, answer) : AnswerCheck::compareEnglish(typed, answer);
    const bool countsRight = result.verdict == AnswerCheck::Verdict::Right
        || (result.verdict == AnswerCheck::Verdict::NearlyRight && !AccentsCount);
    ShowVerdict(AnswerCheck::verdictText(result),
        result.verdict == AnswerCheck::Verdict::Right     ? RightColour
            : result.verdict == AnswerCheck::Verdict::Wrong ? WrongColour
                                                          : NearlyColour);

    if (result.verdict == AnswerCheck::Verdict::Right) {
        // In a test the answer is revealed first, as "Correct" needs.
        if (test)
            PanelClick();
        AnswerRight();
        return;
    }

    // The answer in view, with what differs in colour, until the next key.
    PanelClick();
    const QColor text = ui->Red_Gk->palette().color(QPalette::Text);
    const QColor marking = text == WrongColour ? QColor(0, 0, 255) : WrongColour;
    QTextCursor cursor(ui->Red_Gk->document());
    for (const AnswerCheck::Difference& d : result.differences) {
        cursor.setPosition(int(d.start));
        cursor.setPosition(int(d.start + d.length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(marking);
        if (d.letter)
            format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
    }
    m_answerBox.pending = countsRight ? PendingAnswer::Right : PendingAnswer::Wrong;
}

void TForm1::GoOnAfterVerdict()
{
    const PendingAnswer pending = std::exchange(m_answerBox.pending, PendingAnswer::None);
    if (pending == PendingAnswer::Right)
        AnswerRight();
    else if (pending == PendingAnswer::Wrong)
        Btn_oopsClick();
    if (m_answerBox.inUse)
        ui->RedSPIonic->setFocus();
}

bool TForm1::AnswerBoxKeyDown(QKeyEvent* key)
{
    if (!m_answerBox.inUse)
        return false;
    if (isEnter(key->key())) {
        // An answer is one line; Enter never breaks it.
        if (!key->isAutoRepeat())
            CheckTypedAnswer();
        return true;
    }
    if (!m_answerBox.greek || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Greek from a Greek keyboard layout is written in SPIonic, as the box shows it.
    const QString text = key->text();
    bool unicode = false;
    for (const QChar c : text)
        unicode = unicode || c.unicode() >= 0x80;
    if (!unicode)
        return false;
    ui->RedSPIonic->insertPlainText(SPIonicConverter::fromUnicode(text));
    return true;
}
