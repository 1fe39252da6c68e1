// The main window's keys: one table of rules, tested in order on every key press; each rule
// that matches runs, and the focused control still gets the key afterwards.
#include "main/TForm1.h"

#include "ui_TForm1.h"
#include "ui_TForm2.h"
#include "windows/TForm2.h"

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
                form.ui->Btn_next->setFocus();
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
        { Qt::Key_Q,
            [](TForm1& form, Qt::KeyboardModifiers shift) {
                return shift.testFlag(Qt::ControlModifier) && !form.FileProbFlag;
            },
            [](TForm1& form) { form.ShowQuotations(); } },
    };
    return rules;
}
} // namespace

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    for (const KeyRule& rule : keyRules()) {
        if (rule.key == key && rule.applies(*this, shift))
            rule.effect(*this);
    }
}
