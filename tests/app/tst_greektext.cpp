// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Greek boxes break their lines only between words, while the text itself stays untouched.
#include "app/GreekText.h"
#include "support/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {
// John 1.1 and Iliad 1.1-2, with breathings, accents and an iota subscript between letters.
const QString John = QStringLiteral("0En a)rxh~| h}n o9 lo/gov, kai\\ o9 lo/gov h}n pro\\v to\\n qeo/n, "
                                    "kai\\ qeo\\v h}n o9 lo/gov.");
// The line feed makes two text blocks, so this sample tests wrapping inside each block as well as
// a break that belongs to the text.
const QString Iliad = QStringLiteral("mh~nin a!eide qea\\ Phlhi+a&dew 0Axilh~ov\n"
                                     "ou0lome/nhn, h4 muri/' 0Axaioi~v a!lge' e1qhke");

// Returns a box that is already shown, 200 pixels high and owned by the caller. Wrapping is left
// to the caller, so the same box can be tested with and without GreekText.
std::unique_ptr<QTextEdit> greekBox(const QString& family, int points, int width)
{
    auto box = std::make_unique<QTextEdit>();
    box->setFont(QFont(family, points));
    // A scroll bar that appeared only once the text grew would narrow the text area and move the
    // line breaks halfway through a test.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->resize(width, 200);
    box->show();
    return box;
}
} // namespace

// The tests read the finished layout line by line, through TestSupport or QTextLayout, and compare
// it with the text. The box is filled both at once and key by key, since the two lay the text out
// by different steps.
class TestGreekText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void breaksOnlyBetweenWords_data();
    void breaksOnlyBetweenWords();
    void plainLayoutWouldSplitAWord();
    void typedTextWrapsAndStaysAsTyped();
    void everyPositionIsFoundAgainByItsPoint();
};

void TestGreekText::initTestCase()
{
    // Must come before any box is made: without the font Qt would substitute another, whose marks
    // have other widths and break elsewhere.
    TestSupport::registerSPIonicFont();
}

void TestGreekText::breaksOnlyBetweenWords_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("width");
    QTest::newRow("sentence, narrow") << "SPIonic" << John << 18 << 180;
    // Wide enough that the test does not insist on a wrap; see the width > 300 exception in
    // breaksOnlyBetweenWords().
    QTest::newRow("sentence, wide") << "SPIonic" << John << 18 << 355;
    QTest::newRow("sentence, small font") << "SPIonic" << John << 10 << 140;
    QTest::newRow("two lines of verse") << "SPIonic" << Iliad << 16 << 200;
    // The long word cannot fit in 90 pixels, so it may overrun its line but must still not be
    // split.
    QTest::newRow("one word wider than the box")
        << "SPIonic" << QStringLiteral("o9 a)ggelqh&somai e1rrhca") << 18 << 90;
    QTest::newRow("closing marks after spaces")
        << "SPIonic" << QStringLiteral("a) b) c) d) e) f) g) h) i) k) l) m)") << 18 << 120;
    QTest::newRow("English") << "Times New Roman" << QStringLiteral("the word, the reason, speech and/or account") << 18
                             << 150;
}

void TestGreekText::breaksOnlyBetweenWords()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(int, width);
    const auto box = greekBox(family, points, width);
    // Installed before the text is set, so the text is laid out under the helper from the start.
    GreekText::wrapBetweenWords(box.get());
    box->setPlainText(text);

    QCOMPARE(box->toPlainText(), text);
    const QStringList lines = TestSupport::visualLines(box.get());
    // Unwrapped text has one line per block, which is the number of line feeds plus one. The verse
    // has one line feed, so it must show at least three lines; otherwise no wrapping took place
    // and the checks below would prove little.
    QVERIFY2(lines.size() > text.count('\n') + 1 || width > 300, qPrintable(lines.join('|')));
    // Joining the visible lines must give back the text without its line feeds, so no character is
    // lost, repeated or added at a break, spaces included.
    QCOMPARE(lines.join(QString()), QString(text).remove('\n'));
    // The rule about marks concerns SPIonic only, so the English row is exempt here but still has
    // to fit its lines.
    QVERIFY2(TestSupport::lineSplittingAWord(box.get()).isEmpty() || family != "SPIonic",
        qPrintable(TestSupport::lineSplittingAWord(box.get())));
    // Every line fits, unless it holds one word wider than the box.
    const qreal room = box->document()->pageSize().width() - 2 * box->document()->documentMargin();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // Trimmed because the space at a break belongs to the line before it; a space that
            // remains inside means at least two words, and such a line had room to break.
            const QString shown = block.text().mid(line.textStart(), line.textLength()).trimmed();
            // naturalTextWidth() is the width the text really takes. The half pixel allows for
            // rounding.
            QVERIFY2(line.naturalTextWidth() <= room + 0.5 || !shown.contains(' '), qPrintable(shown));
        }
    }
}

void TestGreekText::plainLayoutWouldSplitAWord()
{
    // The fault the helper exists for: without it, the same box splits a word at a mark.
    const auto box = greekBox(QStringLiteral("SPIonic"), 18, 180);
    // Font, size, width and text are those of the "sentence, narrow" row. If this box did not
    // split a word, that row would pass even with a helper that did nothing.
    box->setPlainText(John);
    QVERIFY(!TestSupport::lineSplittingAWord(box.get()).isEmpty());
}

void TestGreekText::typedTextWrapsAndStaysAsTyped()
{
    const auto box = greekBox(QStringLiteral("SPIonic"), 16, 160);
    GreekText::wrapBetweenWords(box.get());
    QVERIFY(box->cursorRect().height() > 10); // the cursor of the empty box has a line to stand on
    // Each key changes the document and its layout again, so the breaks are reworked after every
    // character, unlike with setPlainText().
    QTest::keyClicks(box.get(), John);
    QCOMPARE(box->toPlainText(), John);
    QCOMPARE(box->textCursor().position(), John.size());
    const QRect end = box->cursorRect();
    const QTextLayout* lines = box->document()->lastBlock().layout();
    const qreal lastLineBottom = lines->position().y() + lines->lineAt(lines->lineCount() - 1).rect().bottom();
    // QRect::bottom() is one less than top plus height, while QRectF::bottom() is their exact sum,
    // hence the + 1. The cursor is measured in the viewport and the line in the document, so the
    // two agree only while the box is not scrolled.
    QVERIFY2(qAbs(end.bottom() + 1 - lastLineBottom) <= 1, "the cursor stands on the last line");
    QVERIFY(TestSupport::visualLines(box.get()).size() > 2);
    QVERIFY2(
        TestSupport::lineSplittingAWord(box.get()).isEmpty(), qPrintable(TestSupport::lineSplittingAWord(box.get())));
    // Deleting the last word lays the rest out again.
    const int kept = John.lastIndexOf(' ') + 1;
    // One Backspace per character, marks included: "lo/gov." takes seven. The space before it
    // stays, as kept points just past it.
    for (int i = kept; i < John.size(); ++i)
        QTest::keyClick(box.get(), Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), John.left(kept));
    QVERIFY(TestSupport::lineSplittingAWord(box.get()).isEmpty());
}

// Goes from position to point and back, as a mouse click needs: cursorToX() gives the point and
// hitTest() must lead back to the same place.
void TestGreekText::everyPositionIsFoundAgainByItsPoint()
{
    const auto box = greekBox(QStringLiteral("SPIonic"), 18, 180);
    GreekText::wrapBetweenWords(box.get());
    box->setPlainText(Iliad);
    const QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        // length() counts the block's separator too, so the loop also tests the position after the
        // last character.
        for (int i = 0; i < block.length(); ++i) {
            const QTextLine line = lines->lineForTextPosition(i);
            // Aims at the middle of the line's height, so that rounding cannot land the point on a
            // neighbouring line.
            const QPointF point = lines->position() + QPointF(line.cursorToX(i), line.y() + line.height() / 2);
            // A mark has no width of its own: the point before it is also the point after it.
            const int found = layout->hitTest(point, Qt::FuzzyHit) - block.position();
            // The line is compared as well as x, because positions on different lines can share
            // the same x, such as the start of each line.
            QCOMPARE(lines->lineForTextPosition(found).lineNumber(), line.lineNumber());
            QCOMPARE(line.cursorToX(found), line.cursorToX(i));
        }
    }
    const QSizeF size = layout->documentSize();
    // A point 50 pixels below the text must give the last cursor position. characterCount()
    // includes the final separator, hence the - 1.
    QCOMPARE(layout->hitTest(QPointF(size.width() - 1, size.height() + 50), Qt::FuzzyHit),
        box->document()->characterCount() - 1);
}

QTEST_MAIN(TestGreekText)
#include "tst_greektext.moc"
