// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/LaunchReport.h"
#include "app/OwnFont.h"
#include "app/Windows.h"
#include "app/Platform.h"
#include "app/WindowCall.h"
#include "data/FolderLock.h"
#include "data/SourcesFile.h"
#include "data/SourcesReader.h"
#include "data/WordListExport.h"
#include "data/WordListImport.h"
#include "main/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include <unistd.h>

int main(int argc, char* argv[])
{
    SourcesReader::shareOneHeap();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine::Options options = CommandLine::parse(arguments, out, err);
    // Standard output as a file, so that a write that fails (a full disk) is seen.
    QFile stdoutFile;
    if (!options.importFile.isEmpty() && !options.append) {
        stdoutFile.open(STDOUT_FILENO, QIODevice::WriteOnly);
        return WordListImport::run(options.importFile, stdoutFile, err);
    }
    if (!options.startWindows && !options.append && !options.exportItems)
        return options.exitCode;
    // The word list is named from where the command was given, not from the working folder.
    const QString importFile = options.importFile.isEmpty() ? QString() : QFileInfo(options.importFile).absoluteFilePath();
    if (!options.folder.isEmpty()) {
        // By its bytes: the decoded name may stand for another folder.
        const QString error = CommandLine::enterFolder(CommandLine::rawFolder(argc, argv));
        if (!error.isEmpty()) {
            err << error << '\n';
            return 1;
        }
    }
    if (options.append)
        return WordListImport::append(importFile, SourcesFile::FileName, out, err);
    if (options.exportItems) {
        stdoutFile.open(STDOUT_FILENO, QIODevice::WriteOnly);
        return WordListExport::run(SourcesFile::FileName,
            options.csv ? WordListExport::Format::Csv : WordListExport::Format::Tsv, options.exportSource, stdoutFile, err);
    }

    TForm1::StartReadingEarly(true);
    OwnFont::EarlyFontConfig fontConfig({ { QStringLiteral("Tahoma"), DesignFontFiles(), false },
        { QStringLiteral("SPIonic"), OwnFont::candidates(OwnFont::programFolder()), true } });
    // A second program on the folder would write its Settings.ini over the first one's. The
    // lock is written through to the disk (two flushes over a lock left by a crash), which
    // takes its time beside the making of the application object.
    std::optional<FolderLock> folderLock;
    std::thread locking;
    try {
        locking = std::thread([&folderLock] { folderLock.emplace(QDir::currentPath()); });
    } catch (const std::system_error&) {
        // No thread to be had: locked below.
    }
    QApplication app(argc, argv);
    TForm1::StartReadingEarly();
    QApplication::setApplicationName(QStringLiteral("Mnemora"));
    // The fonts first: the lock's flushes go on meanwhile, and the notice below needs them too.
    fontConfig.finish();
    RegisterDesignFonts();
    OwnFont::ensureSPIonic(OwnFont::candidates(QApplication::applicationDirPath()));
    if (locking.joinable())
        locking.join();
    else
        folderLock.emplace(QDir::currentPath());
    const FolderLock& lock = *folderLock;
    if (lock.state() == FolderLock::State::Other) {
        // That window comes forward, the notice stands on it, and the user is left with it.
        const bool shown = WindowCall::askToShow(QDir::currentPath());
        Platform::information(nullptr,
            QStringLiteral("The folder %1 is already open in another Mnemora.\n\nUse that window, or close it "
                           "before starting Mnemora here again.")
                .arg(QDir::toNativeSeparators(QDir::currentPath())));
        if (shown)
            WindowCall::askToShow(QDir::currentPath());
        TForm1::EndReadingEarly();
        return 1;
    }
    CreateWindows();
    // The program ends with the main window, whatever other windows are still open.
    QObject::connect(Form1, &TForm1::FormClosed, &app, &QApplication::quit, Qt::QueuedConnection);
    std::unique_ptr<WindowCall> call;
    if (lock.state() == FolderLock::State::Held)
        call = std::make_unique<WindowCall>(QDir::currentPath(), Form1);
    Form1->move(Form1->screen()->availableGeometry().center() - Form1->rect().center());
    LaunchReport::installIfAsked(Form1);
    Form1->show();
    const int result = app.exec();
    TForm1::EndReadingEarly();
    DestroyWindows();
    return result;
}
