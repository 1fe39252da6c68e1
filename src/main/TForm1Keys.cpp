// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keys: one table of rules, tested in order on every key press; each rule
// that matches runs, and the focused control still gets the key afterwards.
#include "main/TForm1.h"

#include "app/GreekClipboard.h"
#include "ui_TForm1.h"
#include "ui_TForm2.h"
#include "windows/TForm2.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include <functional>
#include <vector>

namespace {
struct KeyRule
{
    int key;
    std::function<bool(TForm1&, Qt::KeyboardModifiers)> applies;
    std::function<void(TForm1&)> effect;
};

const std::vector<KeyRule>& keyRules()
{
    static const std::vector<KeyRule> rules = {
        { Qt::Key_Escape,
            [](TForm1& form, Qt::KeyboardModifiers) {
                return !form.ResultsCurrent() && form.ui->Edt_search->text() != TForm1::SearchPrompt;
            },
            [](TForm1& form) {
                form.ui->Edt_search->setText(TForm1::SearchPrompt);
                if (form.ui->Btn_next->isEnabled())
                    form.ui->Btn_next->setFocus();
            } },
        { Qt::Key_Escape, [](TForm1& form, Qt::KeyboardModifiers) { return form.ResultsCurrent(); },
            [](TForm1& form) { form.EndSearch(); } },
        { Qt::Key_F4, [](TForm1&, Qt::KeyboardModifiers shift) { return shift.testFlag(Qt::AltModifier); },
            [](TForm1& form) { form.close(); } },
        { Qt::Key_Escape,
            [](TForm1& form, Qt::KeyboardModifiers) { return form.CurrentMode() == QLatin1String("Test"); },
            [](TForm1& form) {
                // The test is abandoned: no result, and the source's count comes back.
                form.ui->EdtTestQ->clear();
                if (form.WorkingCount_PrevTest_Set) {
                    form.RestoreTestCount();
                    form.Total = 0;
                }
            } },
        { Qt::Key_Escape,
            [](TForm1& form, Qt::KeyboardModifiers) {
                const QString mode = form.CurrentMode();
                return mode == QLatin1String("Practice") || mode == QLatin1String("Test")
                    || mode == QLatin1String("Automatic");
            },
            [](TForm1& form) { form.ResetRegularMode(); } },
        { Qt::Key_PageDown,
            [](TForm1& form, Qt::KeyboardModifiers) {
                return form.CurrentMode() != QLatin1String("Test") && form.WorkingCount > 1;
            },
            [](TForm1& form) {
                form.Btn_NextClick();
                form.StepFocus()->setFocus();
            } },
        { Qt::Key_PageUp,
            [](TForm1& form, Qt::KeyboardModifiers) { return form.ui->Btn_prev->isEnabled() && form.WorkingCount > 1; },
            [](TForm1& form) {
                form.Btn_prevClick();
                form.ui->Btn_prev->setFocus();
            } },
        // Without the SPIonic font the run neither reads nor writes Settings.ini, so the settings
        // keys, like the grey gears, do nothing: a change would look made and be lost.
        { Qt::Key_F1, [](TForm1& form, Qt::KeyboardModifiers) { return !form.SPIonicNotInstalled; },
            [](TForm1& form) {
                form.Img_GearsGreenClick();
                Form2->ui->Btn_close->setFocus();
            } },
        { Qt::Key_F6,
            [](TForm1& form, Qt::KeyboardModifiers) {
                return form.SettingsKeysWork() && form.ui->Red_Eng->font().pointSize() > TForm1::MinBoxFontSize;
            },
            [](TForm1& form) { form.StepFontSize(-1); } },
        { Qt::Key_F7,
            [](TForm1& form, Qt::KeyboardModifiers) {
                return form.SettingsKeysWork() && form.ui->Red_Eng->font().pointSize() < TForm1::MaxBoxFontSize;
            },
            [](TForm1& form) { form.StepFontSize(1); } },
        { Qt::Key_F3, [](TForm1& form, Qt::KeyboardModifiers) { return form.SettingsKeysWork(); },
            [](TForm1& form) { form.ChooseColour(ColourChoice::Form); } },
        { Qt::Key_F4,
            [](TForm1& form, Qt::KeyboardModifiers shift) {
                return !shift.testFlag(Qt::AltModifier) && form.SettingsKeysWork();
            },
            [](TForm1& form) { form.ChooseColour(ColourChoice::Boxes); } },
        { Qt::Key_F5, [](TForm1& form, Qt::KeyboardModifiers) { return form.SettingsKeysWork(); },
            [](TForm1& form) { form.ChooseColour(ColourChoice::Panel); } },
        { Qt::Key_F8, [](TForm1& form, Qt::KeyboardModifiers) { return !form.FileProbFlag; },
            [](TForm1& form) { form.ShowProgressWindow(); } },
        { Qt::Key_F9, [](TForm1& form, Qt::KeyboardModifiers) { return form.ui->Btn_review->isEnabled(); },
            [](TForm1& form) { form.Btn_reviewClick(); } },
        { Qt::Key_Q,
            [](TForm1& form, Qt::KeyboardModifiers shift) {
                return shift.testFlag(Qt::ControlModifier) && !form.FileProbFlag;
            },
            [](TForm1& form) { form.ShowQuotations(); } },
        // The item boxes give their focus away when clicked, so the window copies their Greek.
        { Qt::Key_C,
            [](TForm1& form, Qt::KeyboardModifiers shift) {
                const QWidget* focus = QApplication::focusWidget();
                return shift == Qt::ControlModifier && !form.FileProbFlag && focus != form.ui->RedSPIonic
                    && focus != form.ui->Edt_search && focus != form.ui->EdtTestQ && form.ShownGreekBox();
            },
            [](TForm1& form) { GreekClipboard::copy(form.ShownGreekBox()->toPlainText()); } },
    };
    return rules;
}
} // namespace

namespace {
// Controls that move a caret or a selection with the arrow keys keep them.
bool takesArrowKeys(const QWidget* focus)
{
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)
            || qobject_cast<const QAbstractSpinBox*>(w))
            return true;
        if (const auto* edit = qobject_cast<const QTextEdit*>(w))
            return !edit->isReadOnly();
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

bool clickable(const QWidget* control)
{
    return control->isEnabled() && !control->isHidden();
}
} // namespace

bool TForm1::ArrowKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Down)
        return false;
    if ((shift & ~Qt::KeypadModifier) != Qt::NoModifier || takesArrowKeys(QApplication::focusWidget()))
        return false;

    const QString mode = CurrentMode();
    if (mode == QLatin1String("Regular")) {
        if (key == Qt::Key_Right && clickable(ui->Btn_next))
            Btn_NextClick();
        else if (key == Qt::Key_Left && clickable(ui->Btn_prev))
            Btn_prevClick();
        else
            return false;
        return true;
    }

    const bool test = mode == QLatin1String("Test");
    // "Test" chosen with a refused count runs no test: there is nothing to answer.
    if (!(mode == QLatin1String("Practice") || (test && WorkingCount_PrevTest_Set)))
        return false;
    if (key == Qt::Key_Down && !ui->Panel->isHidden())
        PanelClick();
    else if (key == Qt::Key_Right && !test && clickable(ui->Btn_next))
        Btn_NextClick();
    else if (key == Qt::Key_Right && test && clickable(ui->Btn_correct))
        Btn_correctClick();
    else if (key == Qt::Key_Left && clickable(ui->Btn_oops))
        Btn_oopsClick();
    else
        return false;
    // The answer buttons may just have been disabled under the focus, which would then move
    // on to a control that takes the arrows for itself.
    if (CurrentMode() == mode)
        StepFocus()->setFocus();
    return true;
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // During a long load every rule would act on items about to be replaced: only Alt+F4 closes.
    if (Loading()) {
        if (key == Qt::Key_F4 && shift.testFlag(Qt::AltModifier))
            close();
        return;
    }
    // A typed answer shown wrong or nearly right waits for one key, which only goes on. Esc
    // still leaves Practice and Test (the answer is not scored), and Alt+F4 still closes.
    const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
    if (AnswerAwaitsKey() && !modifierOnly && key != Qt::Key_Escape
        && !(key == Qt::Key_F4 && shift.testFlag(Qt::AltModifier))) {
        GoOnAfterVerdict();
        ConsumeKey();
        return;
    }
    if (ArrowKeyDown(key, shift)) {
        ConsumeKey();
        return;
    }
    for (const KeyRule& rule : keyRules()) {
        if (rule.key == key && rule.applies(*this, shift))
            rule.effect(*this);
    }
}
