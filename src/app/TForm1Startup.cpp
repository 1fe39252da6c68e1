// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's creation, activation and closing steps, and the Resources button.
#include "main/TForm1.h"

#include "app/Platform.h"
#include "data/WorkingFolder.h"
#include "ui_TForm1.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace {
std::optional<QStringList>& fontFamiliesOverride()
{
    static std::optional<QStringList> families;
    return families;
}
} // namespace

void TForm1::SetFontFamiliesForTesting(const std::optional<QStringList>& families)
{
    fontFamiliesOverride() = families;
}

bool TForm1::IsSPIonicInstalled()
{
    const QStringList families = fontFamiliesOverride() ? *fontFamiliesOverride() : QFontDatabase::families();
    for (const QString& family : families) {
        // Fontconfig may add the foundry: "SPIonic [Foundry]".
        const QString name = family.section(QLatin1String(" ["), 0, 0);
        if (name.compare(QLatin1String("SPIonic"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TForm1::FormCreate()
{
    ui->BtnPrincPart->move(ui->BtnPrincPart->x(), 195);
    ui->Img_GearsGray->move(643, ui->Img_GearsGray->y());
    Runsuccess = false;
    QuoteRunOnceAtStartup = false;
    StartupQuoteShown = false;
    TestPracticeModeContinue = true;

    if (!IsSPIonicInstalled()) {
        SPIonicNotInstalled = true;
        ui->Img_GearsGreen->hide();
        ui->Img_GearsGray->show();
        return;
    }
    SPIonicNotInstalled = false;
    ui->Img_GearsGreen->show();
    ui->Img_GearsGray->hide();

    ReadSettings();

    // Not reported: the folder is only a convenience for the user's own files.
    QDir().mkpath(WorkingFolder::file(QStringLiteral("Resources")));

    // A long load lets the other windows be made and this one shown meanwhile; the
    // activation step then waits for its end.
    CheckFileProblemsThen([this] {
        if (!FileProbFlag)
            ContinueLoad();
    });
}

void TForm1::FormActivate()
{
    if (SPIonicNotInstalled) {
        SetNoticeLines({ QString(), QStringLiteral("SPIonic font is not installed."), QString(),
            QStringLiteral("Close program (click on 'x' at top right),"),
            QStringLiteral("then right-click on file SPIonic_Windows.ttf"),
            QStringLiteral("in File Explorer and select Install.") });
        ui->Img_GearsGreen->hide();
        ui->Img_GearsGray->show();
        FileProblem();
        SetEnabled(
            { ui->Btn_editfile, ui->Btn_reload, ui->Lbl_GkEditor, ui->RedSPIonic, ui->BtnUp, ui->BtnDown }, false);
        return;
    }
    Random::seedFromClock();
    PreviousMode = QStringLiteral("Regular");
    RefreshSettingsWindowLabels();
    if (FileProbFlag)
        ui->Btn_editfile->setFocus();
    else if (ui->Btn_next->isEnabled())
        ui->Btn_next->setFocus();
    if (RefocusTypingBox && ui->RedSPIonic->isEnabled())
        ui->RedSPIonic->setFocus();
    RefocusTypingBox = false;
    FilePath = WorkingFolder::file(QStringLiteral("Resources"));
    ShowStartupQuotation();
    ApplyCollectionColours();
    Runsuccess = true;
}

void TForm1::FormClose()
{
    // Closed during the start-up load, before the first activation: the settings were read
    // and applied, so they are written back as after any run with the font.
    if (Runsuccess || Loading())
        WriteSettings();
}

void TForm1::BtnResourcesClick()
{
    // The file dialog, like all of Qt, names folders by decoded names, which cannot name this one.
    if (!WorkingFolder::nameIsExact()) {
        Platform::error(this,
            QStringLiteral("The Resources folder cannot be shown: the name of the working folder,\n%1\n"
                           "is not valid UTF-8 (\uFFFD marks what cannot be shown).\n\n"
                           "Rename the folder to use Resources; Sources.txt and Settings.ini work as they are.")
                .arg(QDir::toNativeSeparators(WorkingFolder::path())));
        return;
    }
    // The folder is made at start-up; a file of its name would leave the dialog nowhere to start.
    if (!QFileInfo(FilePath).isDir() && !QDir().mkpath(FilePath)) {
        Platform::error(this,
            QStringLiteral("The folder %1 could not be made: a file of that name is in the way.\n\n"
                           "Rename that file, then click Resources again.")
                .arg(QDir::toNativeSeparators(FilePath)));
        return;
    }
    const QString chosen = Platform::chooseFile(this, FilePath);
    if (chosen.isEmpty())
        return;
    if (!Platform::openWithShell(chosen))
        Platform::error(this,
            QStringLiteral("The file could not be opened:\n%1\n\nNo application is set up to open "
                           "files of this type.")
                .arg(QDir::toNativeSeparators(chosen)));
}
