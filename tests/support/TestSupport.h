// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QTextEdit;
class QWidget;

namespace TestSupport {

// Registers the built SPIonic font with the application (once).
void registerSPIonicFont();

// Makes the program's windows in a fresh temporary working folder, with dialogs answered by
// the test and the SPIonic font present or deliberately absent; destroys them afterwards.
class Program
{
public:
    struct Options
    {
        bool fontInstalled = true;
        QByteArray sources; // written as Sources.txt unless null
        bool writeSources = true;
        bool realDialogs = false; // real boxes, which the test must close itself
    };

    Program();
    explicit Program(const Options& options);
    // prepare(folder) runs in the fresh working folder before the windows are made, for files
    // the creation step should find (Settings.ini, a folder in place of a file ...).
    Program(const Options& options, const std::function<void(const QString& folder)>& prepare);
    ~Program();

    QString folder() const { return m_dir.path(); }
    QString file(const QString& name) const;
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);

private:
    void start(const Options& options, const std::function<void(const QString&)>& prepare = {});
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

// Makes the windows with `sources` as Sources.txt and shows the main window; null if the main
// window never became active.
std::unique_ptr<Program> startShown(const QByteArray& sources);

// Makes the windows in the folder as it stands (for tests that prepare files themselves).
void createWindowsIn(const QString& folder, bool fontInstalled = true, bool realDialogs = false);
// The same in the current folder, for a folder that a QString cannot name.
void createWindowsHere(bool fontInstalled = true, bool realDialogs = false);

// The text of each line as the box lays it out on screen, paragraph after paragraph.
QStringList visualLines(const QTextEdit* box);

// Empty when every line of the box ends between two words (or ends its paragraph); otherwise
// names the first line that splits a word which would have fitted on a line of its own.
QString lineSplittingAWord(const QTextEdit* box);

} // namespace TestSupport
