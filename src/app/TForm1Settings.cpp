// What the main window shares with the settings and with the other windows at start-up.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "ui_TForm1.h"
#include "windows/TForm2.h"

void TForm1::ReadSettings()
{
    // Until Settings.ini is read, every run starts from the design values and these defaults.
    FontType = QStringLiteral("Times New Roman");
    QuoteDisplay = QStringLiteral("QuoteAtStartupNo");
    Form8Colour = Colours::clWhite;
    Form10Colour = Colours::clCream;
}

void TForm1::WriteSettings() { }

void TForm1::RefreshSettingsWindowLabels()
{
    if (Form2)
        Form2->SetFontSizeLabels(ui->Red_Eng->font().pointSize());
}

void TForm1::ShowStartupQuotation()
{
    if (QuoteDisplay != QLatin1String("QuoteAtStartupYes") || QuoteRunOnceAtStartup || !Form8)
        return;
    CentreOnMainWindow(Form8);
    Form8->show();
}

void TForm1::ApplyCollectionColours()
{
    if (Form8)
        ControlColours::setBackground(Form8, Form8Colour);
    if (Form10)
        ControlColours::setBackground(Form10, Form10Colour);
}
