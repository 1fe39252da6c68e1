// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window shares with the settings and with the other windows at start-up.
#include "main/TForm1.h"

#include "app/Controls.h"
#include "app/Platform.h"
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "data/SettingsFile.h"
#include "data/WorkingFolder.h"
#include "ui_TForm1.h"
#include "windows/TForm2.h"

namespace {
void setPointSize(QWidget* widget, int points)
{
    // A size of 0 (256 modulo 256) cannot be shown; the box keeps its own.
    if (points <= 0)
        return;
    // The font is taken from the widget and changed in its size alone, so a family or weight set
    // earlier stays.
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

void setTextColour(QWidget* widget, const QString& name)
{
    // A name outside the table is kept for Settings.ini but colours nothing.
    if (const auto colour = Colours::fromName(name))
        ControlColours::setText(widget, *colour);
}

// One text colours every widget in the list; a text that does not convert leaves them all as they
// were.
void setBackground(std::initializer_list<QWidget*> widgets, const QString& text)
{
    // The reader has checked that the text converts.
    if (const auto colour = Colours::fromText(text)) {
        for (QWidget* widget : widgets)
            ControlColours::setBackground(widget, *colour);
    }
}
} // namespace

// Works in two stages: every value goes into the fields, defaults included, then the controls take
// only the values the file itself held. The fields must be complete, because WriteSettings and
// ApplyCollectionColours draw on them later.
void TForm1::ReadSettings()
{
    const SettingsFile::ReadResult result = SettingsFile::read(WorkingFolder::file(SettingsFile::FileName));
    // Start-up goes on whatever the file holds: the user can still study with the defaults.
    if (result.status == SettingsFile::Status::Unreadable)
        Platform::error(this,
            QStringLiteral("Settings.ini could not be read:\n%1\n\nThe default settings are used.")
                .arg(result.errorText));
    else if (result.status == SettingsFile::Status::Faulty) {
        QStringList lines;
        for (const SettingsFile::LineFault& fault : result.faults)
            lines << QStringLiteral("Line %1: %2").arg(fault.line).arg(fault.errorText);
        Platform::error(this,
            QStringLiteral("Settings.ini has %1:\n%2\n\nThe default setting is used for %3; "
                           "the other lines are read as they are.")
                .arg(result.faults.size() == 1 ? QStringLiteral("a faulty line") : QStringLiteral("faulty lines"),
                    lines.join(QLatin1Char('\n')),
                    result.faults.size() == 1 ? QStringLiteral("that line") : QStringLiteral("each of them")));
    }

    const SettingsFile::Values& v = result.values;
    FormColour = v.formColour;
    RedEngColour = v.redEngColour;
    PanelColour = v.panelColour;
    // The cast keeps a size modulo 256: 260 becomes 4, and 256 becomes 0, which setPointSize
    // skips.
    FontSizeEng = std::uint8_t(v.fontSizeEng);
    SPionicFontSize = std::uint8_t(v.spionicFontSize);
    FontSizeListVert = std::uint8_t(v.fontSizeListVert);
    FontSizeListHor = std::uint8_t(v.fontSizeListHor);
    FontType = v.fontType;
    FontColEnglish = v.fontColEnglish;
    FontColGreek = v.fontColGreek;
    Form8Colour = v.form8Colour;
    Form10Colour = v.form10Colour;
    QuoteDisplay = v.quoteDisplay;
    TypeAnswers = v.typeAnswers;
    AccentsCount = v.accentsCount;

    // Only what was read is applied: the controls keep their design values otherwise, and in
    // particular the item boxes keep the system text colour rather than the default name "Black".
    const auto read = [&result](int line) { return result.holdsFileValue(line); };
    if (read(1))
        setBackground({ this, ui->Panel_itemno }, FormColour);
    if (read(2))
        setBackground({ ui->Red_Eng, ui->Red_Gk }, RedEngColour);
    if (read(3))
        setBackground({ ui->Panel }, PanelColour);
    if (read(4)) {
        setPointSize(ui->Red_Eng, FontSizeEng);
        setPointSize(ui->Red_Gk, FontSizeEng);
    }
    if (read(5))
        setPointSize(ui->RedSPIonic, SPionicFontSize);
    if (read(8)) {
        QFont font = ui->Red_Eng->font();
        font.setFamily(FontType);
        ui->Red_Eng->setFont(font);
    }
    if (read(9))
        setTextColour(ui->Red_Eng, FontColEnglish);
    if (read(10))
        setTextColour(ui->Red_Gk, FontColGreek);
}

// Colours and sizes that the main window shows are taken from its controls, so the file gets what
// is on the screen; the rest comes from the fields ReadSettings filled.
void TForm1::WriteSettings()
{
    SettingsFile::Values v;
    v.formColour = QString::number(ControlColours::background(this));
    v.redEngColour = QString::number(ControlColours::background(ui->Red_Eng));
    v.panelColour = QString::number(ControlColours::background(ui->Panel));
    // Where setPointSize skipped a 0, the box's own size is written in its place.
    v.fontSizeEng = ui->Red_Eng->font().pointSize();
    v.spionicFontSize = ui->RedSPIonic->font().pointSize();
    v.fontSizeListVert = FontSizeListVert;
    v.fontSizeListHor = FontSizeListHor;
    v.fontType = FontType;
    // Names come from the fields, since a name outside the table never reached a control and would
    // be lost if read back from there.
    v.fontColEnglish = FontColEnglish;
    v.fontColGreek = FontColGreek;
    v.form8Colour = Form8Colour;
    v.form10Colour = Form10Colour;
    v.quoteDisplay = QuoteDisplay;
    v.typeAnswers = TypeAnswers;
    v.accentsCount = AccentsCount;
    // An empty text from write means success.
    const QString error = SettingsFile::write(WorkingFolder::file(SettingsFile::FileName), v);
    if (!error.isEmpty())
        Platform::error(this,
            QStringLiteral("Settings.ini could not be written:\n%1\n\n"
                           "The settings of this run are not saved.")
                .arg(error));
}

void TForm1::RefreshSettingsWindowLabels()
{
    // The size is the box's actual one, which differs from FontSizeEng when that is 0.
    if (Form2)
        Form2->SetFontSizeLabels(ui->Red_Eng->font().pointSize());
}

void TForm1::ShowStartupQuotation()
{
    // Without Form8 the flag below stays unset, so a later activation can still show the
    // quotation.
    if (QuoteDisplay != QLatin1String("QuoteAtStartupYes") || QuoteRunOnceAtStartup || StartupQuoteShown || !Form8)
        return;
    // Set before the call, so an activation that arrives while the quotations are opening does not
    // show them again.
    StartupQuoteShown = true;
    ShowQuotations();
}

// FormActivate calls this each time, because ReadSettings runs while the main window is being
// created and can only store these two colours.
void TForm1::ApplyCollectionColours()
{
    if (Form8)
        Form8->SetBackgroundColour(Form8Colour);
    if (Form10)
        ControlColours::setBackground(Form10, Form10Colour);
}
