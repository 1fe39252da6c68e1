// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "app/Platform.h"
#include "app/Windows.h"
#include "main/TForm1.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace TestSupport {

void registerSPIonicFont()
{
    // An application font stays registered for the whole process, while windows are created again
    // for each test, so once is enough.
    static bool registered = false;
    if (registered)
        return;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(MNEMORA_SPIONIC_FONT));
    if (id < 0)
        qFatal("Could not register the test font %s", MNEMORA_SPIONIC_FONT);
    registered = true;
}

void createWindowsIn(const QString& folder, bool fontInstalled, bool realDialogs)
{
    // The folder must be current before any window exists, so that relative file names used while
    // they are built resolve there.
    QDir::setCurrent(folder);
    createWindowsHere(fontInstalled, realDialogs);
}

// Everything the windows may consult during construction is set first; CreateWindows comes last.
void createWindowsHere(bool fontInstalled, bool realDialogs)
{
    registerSPIonicFont();
    if (realDialogs)
        Platform::Testing::disable();
    else
        Platform::Testing::enable();
    // The font check sees exactly what the test wants, whatever this machine has installed.
    QStringList families{ QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif") };
    // Gives DejaVu Sans, spionic, Liberation Serif. The lower-case name sits between two others,
    // so it has to be searched for.
    if (fontInstalled)
        families.insert(1, QStringLiteral("spionic"));
    TForm1::SetFontFamiliesForTesting(families);
    CreateWindows();
}

Program::Program()
    : Program(Options{})
{
}

Program::Program(const Options& options)
{
    start(options);
}

Program::Program(const Options& options, const std::function<void(const QString&)>& prepare)
{
    start(options, prepare);
}

// The order matters. The current folder is noted before it changes, and prepare runs after
// Sources.txt is written, so it can alter or delete that file before the windows see it. Null
// sources write no file, while empty but non-null ones write an empty file.
void Program::start(const Options& options, const std::function<void(const QString&)>& prepare)
{
    if (!m_dir.isValid())
        qFatal("No temporary folder");
    m_previousFolder = QDir::currentPath();
    if (options.writeSources && !options.sources.isNull())
        writeFile(file(QStringLiteral("Sources.txt")), options.sources);
    if (prepare)
        prepare(m_dir.path());
    createWindowsIn(m_dir.path(), options.fontInstalled, options.realDialogs);
}

// The windows go first, while their folder is still current. The old folder is restored in the
// body because m_dir is destroyed after it, and some systems refuse to remove a current folder.
Program::~Program()
{
    DestroyWindows();
    TForm1::SetFontFamiliesForTesting(std::nullopt);
    QDir::setCurrent(m_previousFolder);
}

QString Program::file(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

// Opened without text translation, so line endings reach the disk exactly as given. A short write
// also stops the run.
void Program::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        qFatal("Could not write %s", qPrintable(path));
}

std::unique_ptr<Program> startShown(const QByteArray& sources)
{
    auto program = std::make_unique<Program>(Program::Options{ true, sources, true });
    Form1->show();
    // Returning null destroys the program on the way out, windows included.
    if (!QTest::qWaitForWindowActive(Form1))
        return nullptr;
    return program;
}

// An unreadable file and an empty one look the same to the caller.
QByteArray Program::readFile(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

// Lines as wrapped on screen, gathered over all paragraphs; the layout's offsets count from the
// start of each block.
QStringList visualLines(const QTextEdit* box)
{
    QStringList lines;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines.append(block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()));
    }
    return lines;
}

// With "ab cd" broken after "ab c", end is 4 and the character before it is no space. The word
// runs from 3 to 5, so "cd" is reported as split after "c". The last line of a block is skipped,
// as no wrap follows it.
QString lineSplittingAWord(const QTextEdit* box)
{
    const QTextDocument* doc = box->document();
    const qreal room = doc->pageSize().width() - 2 * doc->documentMargin();
    const QFontMetricsF metrics(doc->defaultFont());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (text.at(end - 1) == QLatin1Char(' '))
                continue;
            const int from = text.lastIndexOf(QLatin1Char(' '), end - 1) + 1;
            int to = text.indexOf(QLatin1Char(' '), end);
            if (to < 0)
                to = text.size();
            const QString word = text.mid(from, to - from);
            // A word wider than the space between the margins has to be split somewhere, so only
            // words that would fit are reported.
            if (metrics.horizontalAdvance(word) <= room)
                return QStringLiteral("\"%1\" split after \"%2\"").arg(word, text.mid(from, end - from));
        }
    }
    return {};
}

} // namespace TestSupport
