// The display adjustments that the function keys and the Settings window share: the three
// background colours, the item boxes' font size, and opening the Settings window.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "app/Platform.h"
#include "ui_TForm1.h"
#include "windows/TForm2.h"

// Changes the window's colours and the item boxes' font size, and opens Form2 as a modal dialog. A
// colour change starts in ChooseColour, which records the choice in three flags, reads the present
// colour back from a widget and hands the picked one to ApplyColour. The flags must be set before
// the dialog opens, because ColourDialogTitle looks at nothing else.
void TForm1::Img_GearsGreenClick()
{
    CentreOnMainWindow(Form2);
    Form2->exec();
}

void TForm1::SetColourFlags(ColourChoice choice)
{
    F3Pressed = choice == ColourChoice::Form;
    F4Pressed = choice == ColourChoice::Boxes;
    F5Pressed = choice == ColourChoice::Panel;
}

QString TForm1::ColourDialogTitle() const
{
    if (F3Pressed)
        return QStringLiteral("Set Colour: Form background");
    if (F4Pressed)
        return QStringLiteral("Set Colour: Top + bottom boxes");
    if (F5Pressed)
        return QStringLiteral("Set Colour: Prac / Test panel");
    return QString();
}

void TForm1::ChooseColour(ColourChoice choice)
{
    SetColourFlags(choice);
    const std::optional<QColor> chosen
        = Platform::chooseColour(this, Colours::toQColor(CurrentColour(choice)), ColourDialogTitle());
    // No colour picked: the widgets stay as they are, though the flags keep the new choice.
    if (!chosen)
        return;
    ApplyColour(choice, Colours::fromQColor(*chosen));
}

void TForm1::ApplyColour(ColourChoice choice, TColor colour)
{
    switch (choice) {
    case ColourChoice::Form:
        ControlColours::setBackground(this, colour);
        ControlColours::setBackground(ui->Panel_itemno, colour);
        break;
    case ColourChoice::Boxes:
        ControlColours::setBackground(ui->Red_Eng, colour);
        ControlColours::setBackground(ui->Red_Gk, colour);
        break;
    case ColourChoice::Panel:
        ControlColours::setBackground(ui->Panel, colour);
        break;
    }
}

// A dialog that opens at the colour in use lets Enter keep it, instead of painting black.
TColor TForm1::CurrentColour(ColourChoice choice) const
{
    switch (choice) {
    case ColourChoice::Form:
        return ControlColours::background(this);
    case ColourChoice::Boxes:
        // ApplyColour paints both boxes alike, so the top one speaks for both.
        return ControlColours::background(ui->Red_Eng);
    case ColourChoice::Panel:
        return ControlColours::background(ui->Panel);
    }
    return Colours::clBlack;
}

void TForm1::StepFontSize(int step)
{
    if (FileProbFlag)
        return;
    // Only the sign of step counts: 5 adds one point, and at MaxBoxFontSize it adds none.
    int size = ui->Red_Eng->font().pointSize();
    if (step < 0 && size > MinBoxFontSize)
        --size;
    else if (step > 0 && size < MaxBoxFontSize)
        ++size;
    for (QWidget* box : { static_cast<QWidget*>(ui->Red_Eng), static_cast<QWidget*>(ui->Red_Gk) }) {
        // Each box's own font is copied and just its size changed, since Check_topClick gives the
        // two boxes different families.
        QFont font = box->font();
        font.setPointSize(size);
        box->setFont(font);
    }
    RefreshSettingsWindowLabels();
}
