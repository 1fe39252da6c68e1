// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every quotation shows whole: each of the 200 is shown in the quotations window as a user sees
// it, and every line of its Greek and of its translation must lie whole inside its box, with
// nothing left to scroll to.
#include "collections/QuotationsData.h"
#include "collections/TForm8.h"
#include "main/TForm1.h"
#include "support/TestSupport.h"
#include "ui_TForm1.h"
#include "ui_TForm8.h"

#include <QAbstractScrollArea>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {

Ui::TForm8& ui()
{
    return *Form8->ui;
}

// Where a line of a box shows: its top and bottom in the box's viewport at the present scroll
// position. The bottom is the lower of the line's descent and the lowest ink of its glyphs, so
// an iota subscript or a descender that reaches below the font's descent counts.
struct LineSpan
{
    QString text;
    qreal top = 0;
    qreal bottom = 0;
};

template <typename Box>
QList<LineSpan> lineSpans(Box* box)
{
    QList<LineSpan> spans;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor cursor(box->document());
            cursor.setPosition(block.position() + line.textStart());
            const qreal top = box->cursorRect(cursor).top();
            qreal inkTop = 0;
            qreal inkBottom = line.ascent() + line.descent();
            for (const QGlyphRun& run : line.glyphRuns()) {
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions(); // on the baseline, in the layout
                for (int g = 0; g < glyphs.size(); ++g) {
                    const QRectF ink = run.rawFont().boundingRect(glyphs.at(g)).translated(positions.at(g));
                    inkTop = qMin(inkTop, ink.top() - line.y());
                    inkBottom = qMax(inkBottom, ink.bottom() - line.y());
                }
            }
            spans.append({ block.text().mid(line.textStart(), line.textLength()), top + inkTop, top + inkBottom });
        }
    }
    return spans;
}

// Empty when every line of the box lies whole inside it as the box stands; otherwise names the
// first line that does not. A box the reader must scroll to finish the quotation fails too.
template <typename Box>
QString lineCut(Box* box)
{
    const int height = box->viewport()->height();
    const QList<LineSpan> spans = lineSpans(box);
    if (spans.isEmpty())
        return QStringLiteral("no line laid out");
    for (int i = 0; i < spans.size(); ++i) {
        const LineSpan& span = spans.at(i);
        if (span.top < 0 || span.bottom > height)
            return QStringLiteral("line %1 \"%2\" spans %3 to %4 in a box %5 high")
                .arg(i + 1)
                .arg(span.text)
                .arg(span.top)
                .arg(span.bottom)
                .arg(height);
    }
    return {};
}

} // namespace

class TestQuotationFit : public QObject
{
    Q_OBJECT

private slots:
    void everyQuotationShowsWhole();
};

void TestQuotationFit::everyQuotationShowsWhole()
{
    auto program = TestSupport::startShown("*A\r\nx*y\r\nz*w\r\n");
    QVERIFY(program);
    QTest::mouseClick(Form1->ui->BtnQuotes, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    Form8->Timer1->setInterval(24 * 60 * 60 * 1000); // the origin reveal plays no part here

    // One uninterrupted cycle shows every quotation once: the opening's and 199 more.
    QSet<int> seen;
    QStringList faults;
    int longestGreek = 0;
    for (int shown = 1; shown <= Quotations::EntryCount; ++shown) {
        if (shown > 1)
            QTest::mouseClick(ui().BtnNext, Qt::LeftButton);
        const int number = Form8->RandomQuote;
        seen.insert(number);
        for (const QString& fault : { lineCut(ui().MemQuote), lineCut(ui().MemTrans) }) {
            if (!fault.isEmpty())
                faults.append(QStringLiteral("quotation %1: %2").arg(number).arg(fault));
        }
        longestGreek = qMax(longestGreek, int(TestSupport::visualLines(ui().MemQuote).size()));
    }
    QCOMPARE(seen.size(), Quotations::EntryCount);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The collection does hold Greek that wraps beyond the box's first three lines, so the
    // checks above were made where a line could be lost.
    QVERIFY2(longestGreek >= 4, qPrintable(QString::number(longestGreek)));
}

QTEST_MAIN(TestQuotationFit)
#include "tst_quotationfit.moc"
