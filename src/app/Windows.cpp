// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Windows.h"

#include "app/Accessibility.h"
#include "app/AfterFirstPaint.h"
#include "app/Hints.h"
#include "app/KeyPreview.h"
#include "app/WindowFrames.h"
#include "collections/TForm10.h"
#include "collections/TForm8.h"
#include "collections/TForm9.h"
#include "data/WorkingFolder.h"
#include "main/TForm1.h"
#include "main/TForm3.h"
#include "main/TForm6.h"
#include "main/TFrmSPIonic.h"
#include "windows/TForm2.h"
#include "windows/TForm5.h"
#include "windows/TForm7.h"
#include "windows/TFormProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

void CreateWindows()
{
    WorkingFolder::captureCurrent();
    KeyPreviewFilter::install();
    WindowFrames::install();
    Hints::install();
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    FrmSPIonic = new TFrmSPIonic;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form8 = new TForm8;
    Form9 = new TForm9;
    Form10 = new TForm10;
    for (QWidget* window : std::initializer_list<QWidget*>{ Form1, Form2, Form3, FrmSPIonic, Form5, Form6, Form7, Form8, Form9, Form10 })
        Accessibility::nameControls(window);
    // The List window's controls wait until the main window is on the screen, not until the
    // window is first opened: made then, they made that opening slow at a million items. A main
    // window kept off the screen leaves them to be made on first use.
    AfterFirstPaint::call(Form1, [] {
        if (Form5)
            Form5->MakeControls();
    });
}

namespace {
template <typename T> void destroy(T*& window)
{
    delete window;
    window = nullptr;
}
} // namespace

void DestroyWindows()
{
    destroy(FormProgress);
    destroy(Form10);
    destroy(Form9);
    destroy(Form8);
    destroy(Form7);
    destroy(Form6);
    destroy(Form5);
    destroy(FrmSPIonic);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}

QStringList DesignFontFiles()
{
    return { QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"), QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf") };
}

void RegisterDesignFonts()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const QString& path : DesignFontFiles()) {
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}
