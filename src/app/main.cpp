// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/OwnFont.h"
#include "app/Windows.h"
#include "data/WordListImport.h"
#include "main/TForm1.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine::Options options = CommandLine::parse(arguments, out, err);
    if (!options.importFile.isEmpty())
        return WordListImport::run(options.importFile, out, err);
    if (!options.startWindows)
        return options.exitCode;
    if (!options.folder.isEmpty()) {
        const QString error = CommandLine::enterFolder(options.folder);
        if (!error.isEmpty()) {
            err << error << '\n';
            return 1;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mnemora"));
    RegisterDesignFonts();
    OwnFont::ensureSPIonic(OwnFont::candidates(QApplication::applicationDirPath()));
    CreateWindows();
    // The program ends with the main window, whatever other windows are still open.
    QObject::connect(Form1, &TForm1::FormClosed, &app, &QApplication::quit, Qt::QueuedConnection);
    Form1->move(Form1->screen()->availableGeometry().center() - Form1->rect().center());
    Form1->show();
    const int result = app.exec();
    DestroyWindows();
    return result;
}
