// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Greek across the clipboard: Unicode out for other programs, SPIonic back in exact, Unicode
// pasted into the typing box converted, with what was left out said.
#include "app/GreekClipboard.h"
#include "app/Platform.h"
#include "main/StudyModes.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QTest>

using TestSupport::Program;

namespace {
// One heading and two items. The copy tests on the main window expect the first item's Greek,
// gnw~qi seauto&n., on the clipboard, so reordering the items or changing an accent here breaks
// them.
const QByteArray Words = "*Maxims\r\nknow yourself*gnw~qi seauto&n.\r\nword*lo/gov\r\n";

QString clipboardText()
{
    return QApplication::clipboard()->text();
}

// Reads the format that carries the SPIonic itself, beside the plain text that clipboardText()
// reads. The result is empty both when the clipboard holds nothing and when its data lacks this
// format, so a non-empty match also proves that the format was offered.
QString clipboardSPIonic()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data ? QString::fromUtf8(data->data(GreekClipboard::MimeType)) : QString();
}
} // namespace

// The tests press real keys on visible widgets, then compare the clipboard, the box's text and the
// messages recorded by Platform::Testing. Qt Test calls the slot ending in _data first and runs
// its partner once for each row.
class TestGreekClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copyFromTheTypingBox();
    void pasteIntoTheTypingBox_data();
    void pasteIntoTheTypingBox();
    void ctrlCCopiesTheItemShown();
    void otherBoxes_data();
    void otherBoxes();
};

void TestGreekClipboard::init()
{
    // Runs before every test and every data row, so the checks on shown() count only messages of
    // the current run.
    Platform::Testing::reset();
    // The clipboard outlives a single test; text left by an earlier row could otherwise satisfy a
    // comparison here.
    QApplication::clipboard()->clear();
}

void TestGreekClipboard::copyFromTheTypingBox()
{
    Program program(Program::Options{ true, Words, true });
    Form1->show();
    // Key presses reach the focus widget only in an active window, so the test stops here if the
    // window never becomes active.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTextEdit* box = StudyModes::ui().RedSPIonic;
    box->setFocus();
    QTest::keyClicks(box, "gnw~qi seauto&n.");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // The acute of seauto&n is written & where lo/gov has /, yet Unicode has the one letter U+03CC
    // for both. Unicode alone therefore can't tell which was copied, which is why the SPIonic
    // travels beside it.
    QCOMPARE(clipboardText(), QStringLiteral("\u03b3\u03bd\u1ff6\u03b8\u03b9 \u03c3\u03b5\u03b1\u03c5\u03c4\u03cc\u03bd."));
    QCOMPARE(clipboardSPIonic(), QStringLiteral("gnw~qi seauto&n."));
    QCOMPARE(box->toPlainText(), QStringLiteral("gnw~qi seauto&n."));

    // Pasted back, the SPIonic comes in exactly as it was copied.
    box->clear();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The box was emptied before the paste, so this text can come only from the clipboard. The &
    // shows that the SPIonic was used as it stood, not rebuilt from the Unicode.
    QCOMPARE(box->toPlainText(), QStringLiteral("gnw~qi seauto&n."));
    QVERIFY(Platform::Testing::shown().isEmpty());
}

void TestGreekClipboard::pasteIntoTheTypingBox_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: no message

    // The two acutes get different codes: U+03AE becomes h& while U+03CC becomes o/. The breathing
    // follows its letter, as in a), and the final sigma becomes v.
    QTest::newRow("Unicode Greek") << QStringLiteral("\u1f00\u03bd\u03ae\u03c1 \u03bb\u03cc\u03b3\u03bf\u03c2")
                                   << QStringLiteral("a)nh&r lo/gov") << QString();
    QTest::newRow("SPIonic or ASCII unchanged") << QStringLiteral("a)nh&r (1) / x") << QStringLiteral("a)nh&r (1) / x") << QString();
    // ASCII passes through, so caf stays. U+00E9 is taken apart into e and U+0301, and both parts
    // are dropped and named. U+03DD is dropped while the alpha after it stays, and all three
    // losses share one message.
    QTest::newRow("what has no code is left out and named")
        << QStringLiteral("\u03c4\u1ff7 caf\u00e9 \u03dd\u03b1") << QStringLiteral("tw~| caf a")
        << QStringLiteral("Left out of the pasted text (the typing box writes Greek in SPIonic):\n"
                          "Latin letter 'e'\nthe mark U+0301, which has no SPIonic code\n"
                          "'\u03dd' (U+03DD), which has no SPIonic code");
}

void TestGreekClipboard::pasteIntoTheTypingBox()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Program program(Program::Options{ true, Words, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTextEdit* box = StudyModes::ui().RedSPIonic;
    box->setFocus();
    // setText offers plain text only, without the SPIonic format, so the paste has to go through
    // the conversion.
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), typed);
    if (message.isEmpty()) {
        QVERIFY(Platform::Testing::shown().isEmpty());
    } else {
        // The count comes first because first() must not be called on an empty list, and QCOMPARE
        // leaves the function when it fails. It also catches one box per lost character instead of
        // a single one.
        QCOMPARE(Platform::Testing::shown().size(), 1);
        QCOMPARE(Platform::Testing::shown().first().text, message);
    }
}

// Ctrl+C with the focus on a button copies the Greek of the item shown, in whichever box it
// stands, and nothing while the "?" panel covers it.
void TestGreekClipboard::ctrlCCopiesTheItemShown()
{
    Program program(Program::Options{ true, Words, true });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Ui::TForm1& ui = StudyModes::ui();
    // A button has no text selection of its own, so what is copied must come from the item shown.
    ui.Btn_next->setFocus();
    QTest::keyClick(ui.Btn_next, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), QStringLiteral("\u03b3\u03bd\u1ff6\u03b8\u03b9 \u03c3\u03b5\u03b1\u03c5\u03c4\u03cc\u03bd."));
    QCOMPARE(clipboardSPIonic(), QStringLiteral("gnw~qi seauto&n."));

    // Moves the Greek to the other box. The check on the next line makes sure the click took
    // effect, since otherwise the copy below would only repeat the first case.
    QTest::mouseClick(ui.Check_top, Qt::LeftButton);
    QVERIFY(ui.Check_top->isChecked());
    QApplication::clipboard()->clear();
    ui.Btn_next->setFocus();
    QTest::keyClick(ui.Btn_next, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardSPIonic(), QStringLiteral("gnw~qi seauto&n."));

    // Typing in the search box copies the search box's own selection, not the item.
    QApplication::clipboard()->clear();
    ui.Edt_search->setFocus();
    ui.Edt_search->setText("know");
    ui.Edt_search->selectAll();
    QTest::keyClick(ui.Edt_search, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), QStringLiteral("know"));

    // Unchecks the box again, so the panel is tested from the starting arrangement.
    QTest::mouseClick(ui.Check_top, Qt::LeftButton);
    StudyModes::chooseMode("Practice");
    QVERIFY(ui.Panel->isVisible());
    // Without this, "know" from the search box would still be there and the final check for an
    // empty clipboard would fail.
    QApplication::clipboard()->clear();
    ui.Btn_next->setFocus();
    QTest::keyClick(ui.Btn_next, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboardText().isEmpty());
}

// The boxes of the other windows: a text box copies its selection, a list its selected entry,
// as Unicode while they show SPIonic and as they are while they show English.
void TestGreekClipboard::otherBoxes_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("copied");

    const QString greek = QStringLiteral("\u1f00\u03bd\u03ae\u03c1");
    QTest::newRow("text box in SPIonic") << false << "SPIonic" << greek;
    QTest::newRow("list in SPIonic") << true << "SPIonic" << greek;
    // Same text as in the row above but another font: the family alone decides whether the entry
    // is converted.
    QTest::newRow("list showing English") << true << "Arial" << "a)nh&r";
}

void TestGreekClipboard::otherBoxes()
{
    QFETCH(bool, list);
    QFETCH(QString, family);
    QFETCH(QString, copied);
    TestSupport::registerSPIonicFont();
    // The widgets have no parent, so this pointer owns whichever kind is made and deletes it even
    // when a check returns early.
    std::unique_ptr<QWidget> box;
    if (list) {
        auto* widget = new QListWidget;
        widget->addItems({ "lo/gov", "a)nh&r" });
        // Selects the second entry, so that copying the first one or the whole list would fail the
        // comparison.
        widget->setCurrentRow(1);
        box.reset(widget);
    } else {
        auto* widget = new QTextEdit;
        widget->setReadOnly(true);
        widget->setPlainText("o9 a)nh&r");
        QTextCursor cursor = widget->textCursor();
        // Position 3 is the a after "o9 ", so the selection up to the end is a)nh&r. Copying the
        // whole text instead of the selection would add the article and fail.
        cursor.setPosition(3);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        widget->setTextCursor(cursor);
        box.reset(widget);
    }
    box->setFont(QFont(family));
    GreekClipboard::install(box.get());
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    box->setFocus();
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), copied);
}

QTEST_MAIN(TestGreekClipboard)
#include "tst_greekclipboard.moc"
