// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A load of Sources.txt that outlasts the wait for it: the window shows the lines read, keeps
// the item controls disabled and ignores keys, and ends exactly where a load that held the
// window ends; closing meanwhile ends the program as usual. The reader is held by its test
// hook, so nothing here depends on how fast the machine is.
#include "StudyModes.h"
#include "app/Platform.h"
#include "collections/TForm10.h"
#include "data/SourcesReader.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm5.h"
#include "windows/TForm5.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace StudyModes;
using TestSupport::Program;

namespace {
const QByteArray Vocabulary = "*Colours\r\nWhite*leuko&v\r\nBlack*me&lav\r\n*Animals\r\nLion*le&wn\r\n";

// Everything a load leaves for the user to see or use, in words a failed comparison shows.
QStringList afterLoad()
{
    QStringList state;
    state << QStringLiteral("items %1, working %2, item %3")
                 .arg(Form1->ItemCount)
                 .arg(Form1->WorkingCount)
                 .arg(Form1->ItemNo)
          << QStringLiteral("problem %1").arg(Form1->FileProbFlag) << "shown " + shown() << "counter " + counter()
          << "total " + ui().Lbl_TestQTotal->text()
          << QStringLiteral("source label %1 %2").arg(ui().Lbl_source->isVisible()).arg(ui().Lbl_source->text());
    QStringList sources;
    for (int i = 0; i < ui().Combo_src->count(); ++i)
        sources << ui().Combo_src->itemText(i);
    state << "sources " + sources.join('|') + " at " + ui().Combo_src->currentText();
    state << QStringLiteral("notice %1: %2").arg(ui().Red_fileprob->isVisible()).arg(ui().Red_fileprob->toPlainText());
    QStringList enabled;
    for (QWidget* control : Form1->FileProblemControls())
        enabled << control->objectName() + (control->isEnabled() ? "+" : "-");
    for (QWidget* control : { static_cast<QWidget*>(ui().Btn_reload), static_cast<QWidget*>(ui().Btn_editfile),
             static_cast<QWidget*>(ui().Img_GearsGreen) })
        enabled << control->objectName() + (control->isEnabled() ? "+" : "-");
    state << "enabled " + enabled.join(' ');
    state << QStringLiteral("gears green %1 grey %2")
                 .arg(ui().Img_GearsGreen->isVisible())
                 .arg(ui().Img_GearsGray->isVisible());
    state << QStringLiteral("loading panel %1").arg(ui().Pnl_loading->isVisible());
    QWidget* focus = QApplication::focusWidget();
    state << "focus " + (focus ? focus->objectName() : QStringLiteral("none"));
    state << QStringLiteral("list rows %1").arg(Form5->ui->ListEng->model()->rowCount());
    state << "search box " + ui().Edt_search->text();
    for (const Platform::Testing::Shown& box : Platform::Testing::shown())
        state << "box " + box.text;
    state << QStringLiteral("settings written %1").arg(Form1->Runsuccess);
    return state;
}

QString busText(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

int lineCount(const QByteArray& file)
{
    return file.isEmpty() ? 0 : int(file.count('\n')) + (file.endsWith('\n') ? 0 : 1);
}

// Held: every load outlasts the wait for it until released. Otherwise loads run as usual.
void holdLoads(bool held)
{
    SourcesReader::holdForTesting(held);
    TForm1::SetSlowLoadForTesting(held ? std::optional(std::chrono::milliseconds(0)) : std::nullopt);
}

// The threads of this process, where the system lists them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
} // namespace

class TestLongLoad : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void reloadShowsProgressThenEndsAsAShortLoad_data();
    void reloadShowsProgressThenEndsAsAShortLoad();
    void startupShowsTheWindowFirstAndActivatesAtTheEnd();
    void closingDuringTheLoadEndsAndWritesSettings_data();
    void closingDuringTheLoadEndsAndWritesSettings();
};

void TestLongLoad::cleanup()
{
    holdLoads(false);
}

void TestLongLoad::reloadShowsProgressThenEndsAsAShortLoad_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no Sources.txt
    QTest::newRow("sound") << QByteArray("*Birds\r\nOwl*glauc\r\n*Trees\r\nOak*dru=v\r\nElm*ptele/a\r\n");
    QTest::newRow("asterisk missing") << QByteArray("*Birds\r\nOwl*glauc\r\nOak dru=v\r\n");
    QTest::newRow("empty line") << QByteArray("*Birds\r\nOwl*glauc\r\n\r\n");
    QTest::newRow("unconverted Greek")
        << QStringLiteral("*Birds\r\nOwl*\u03b3\u03bb\u03b1\u03c5\u03be\r\nletter*\u03dd\u03b1\r\n").toUtf8();
    QTest::newRow("file gone") << QByteArray();
}

// The same Reload twice from the same start: once held past the wait, once within it.
void TestLongLoad::reloadShowsProgressThenEndsAsAShortLoad()
{
    QFETCH(QByteArray, file);
    QStringList ended[2];
    for (const bool held : { true, false }) {
        holdLoads(false);
        auto program = TestSupport::startShown(Vocabulary);
        QVERIFY(program);
        ui().Edt_search->setText(QStringLiteral("typed, not searched"));
        if (file.isNull())
            QVERIFY(QFile::remove(program->file("Sources.txt")));
        else
            Program::writeFile(program->file("Sources.txt"), file);
        Platform::Testing::reset();
        holdLoads(held);
        QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
        if (held) {
            QVERIFY(Form1->Loading());
            QVERIFY(ui().Pnl_loading->isVisible());
            QVERIFY(ui().Prg_loading->isVisible());
            const QString lines
                = QStringLiteral("Reading Sources.txt: %1 lines").arg(QLocale().toString(lineCount(file)));
            QTRY_COMPARE(ui().Lbl_loading->text(), lines);
            // Read from outside: the count as the label's name, the bar by what it is.
            QCOMPARE(busText(ui().Lbl_loading, QAccessible::Name), lines);
            QVERIFY(!busText(ui().Prg_loading, QAccessible::Name).isEmpty());
            if (!file.isNull() && file.contains("Oak*"))
                QTRY_COMPARE(ui().Prg_loading->value(), ui().Prg_loading->maximum());
            for (QWidget* control : Form1->FileProblemControls())
                QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
            QVERIFY(!ui().Btn_reload->isEnabled());
            QVERIFY(!ui().Img_GearsGreen->isVisible());
            // Esc would put the search prompt back and PgDn would step; during the load
            // neither does anything.
            const QString counterBefore = counter();
            QTest::keyClick(Form1, Qt::Key_Escape);
            QTest::keyClick(Form1, Qt::Key_PageDown);
            QCOMPARE(ui().Edt_search->text(), QStringLiteral("typed, not searched"));
            QCOMPARE(counter(), counterBefore);
            QVERIFY(Platform::Testing::shown().isEmpty());
            SourcesReader::holdForTesting(false);
            QTRY_VERIFY(!Form1->Loading());
        } else {
            QVERIFY(!Form1->Loading());
        }
        ended[held ? 0 : 1] = afterLoad();
    }
    QCOMPARE(ended[0], ended[1]);
}

void TestLongLoad::startupShowsTheWindowFirstAndActivatesAtTheEnd()
{
    QStringList ended[2];
    for (const bool held : { true, false }) {
        holdLoads(held);
        Program program(Program::Options{ true, Vocabulary, true });
        // All ten windows are made, in their order, whatever the load does meanwhile.
        QVERIFY(Form10);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        if (held) {
            QVERIFY(Form1->Loading());
            QVERIFY(ui().Pnl_loading->isVisible());
            QCOMPARE(Form1->ItemCount, 0);
            // The activation step waits for the items.
            QVERIFY(!Form1->Runsuccess);
            SourcesReader::holdForTesting(false);
            QTRY_VERIFY(!Form1->Loading());
            QVERIFY(Form1->Runsuccess);
        }
        ended[held ? 0 : 1] = afterLoad();
    }
    QCOMPARE(ended[0], ended[1]);
}

void TestLongLoad::closingDuringTheLoadEndsAndWritesSettings_data()
{
    QTest::addColumn<bool>("atStartup");
    QTest::newRow("start-up") << true;
    QTest::newRow("Reload") << false;
}

void TestLongLoad::closingDuringTheLoadEndsAndWritesSettings()
{
    QFETCH(bool, atStartup);
    // What a run that is closed once its window is ready writes.
    QByteArray expected;
    {
        auto program = TestSupport::startShown(Vocabulary);
        QVERIFY(program);
        Form1->close();
        expected = Program::readFile(program->file("Settings.ini"));
        QVERIFY(!expected.isEmpty());
    }
    const int threadsBefore = threadCount();
    holdLoads(true);
    Program program(Program::Options{ true, Vocabulary, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    if (!atStartup) {
        SourcesReader::holdForTesting(false);
        QTRY_VERIFY(!Form1->Loading());
        SourcesReader::holdForTesting(true);
        QTest::mouseClick(ui().Btn_reload, Qt::LeftButton);
    }
    QVERIFY(Form1->Loading());
    QVERIFY(!QFile::exists(program.file("Settings.ini")));
    Platform::Testing::reset();
    QSignalSpy closed(Form1, &TForm1::FormClosed);
    QVERIFY(Form1->close());
    QCOMPARE(closed.count(), 1);
    // The read was cancelled and its thread has ended; no result comes afterwards.
    QVERIFY(!Form1->Loading());
    QCOMPARE(threadCount(), threadsBefore);
    QCOMPARE(Program::readFile(program.file("Settings.ini")), expected);
    QTest::qWait(100);
    QVERIFY(Platform::Testing::shown().isEmpty());
}

QTEST_MAIN(TestLongLoad)
#include "tst_longload.moc"
