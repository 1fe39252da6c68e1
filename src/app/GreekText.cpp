// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GreekText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <limits>

namespace {

const QString GreekFamily = QStringLiteral("SPIonic");

bool isBreakSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::LineSeparator;
}

// A line may end at `pos` only after a run of spaces (the spaces stay on the line, as Qt
// keeps them) or at the end of the paragraph.
bool mayEndAt(const QString& text, int pos)
{
    if (pos >= text.size())
        return true;
    return pos > 0 && isBreakSpace(text.at(pos - 1)) && !isBreakSpace(text.at(pos));
}

int nextEnd(const QString& text, int after)
{
    int pos = after + 1;
    while (!mayEndAt(text, pos))
        ++pos;
    return pos;
}

// Lays `line` out as wide as possible within `width`, ending only between words.
void breakBetweenWords(QTextLine& line, const QString& text, qreal width)
{
    line.setLineWidth(width);
    const int start = line.textStart();
    const int qtEnd = start + line.textLength();
    if (mayEndAt(text, qtEnd))
        return;
    int best = -1;
    for (int pos = qtEnd - 1; pos > start; --pos) {
        if (mayEndAt(text, pos)) {
            best = pos;
            break;
        }
    }
    // Qt may have refused a space that we accept (a space before a closing mark), so a longer
    // line can still fit.
    for (int pos = nextEnd(text, qtEnd - 1); pos <= text.size(); pos = nextEnd(text, pos)) {
        line.setNumColumns(pos - start); // unbounded, to measure
        if (line.naturalTextWidth() > width)
            break;
        best = pos;
        if (pos == text.size())
            break;
    }
    if (best > start)
        line.setNumColumns(best - start, width);
    else
        line.setLineWidth(width); // one word wider than the box: Qt's break stands
}

// A plain document layout (paragraphs one under another, no frames or tables) that decides
// the line breaks of Greek paragraphs itself.
class WordWrapLayout : public QAbstractTextDocumentLayout
{
public:
    explicit WordWrapLayout(QTextDocument* document)
        : QAbstractTextDocumentLayout(document)
    {
    }

    void draw(QPainter* painter, const PaintContext& context) override
    {
        const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            const QRectF rect = blockBoundingRect(block);
            if (context.clip.isValid() && !rect.intersects(context.clip))
                continue;
            QList<QTextLayout::FormatRange> ranges;
            const int first = block.position();
            const int length = block.length();
            for (const Selection& selection : context.selections) {
                const int start = selection.cursor.selectionStart() - first;
                const int end = selection.cursor.selectionEnd() - first;
                if (end <= 0 || start >= length || start >= end)
                    continue;
                QTextLayout::FormatRange range;
                range.start = qMax(0, start);
                range.length = qMin(length, end) - range.start;
                range.format = selection.format;
                ranges.append(range);
            }
            painter->setPen(context.palette.color(QPalette::Text));
            block.layout()->draw(painter, QPointF(), ranges, context.clip);
            const int cursor = context.cursorPosition - first;
            if (cursor >= 0 && cursor < length)
                block.layout()->drawCursor(painter, QPointF(), cursor, cursorWidth);
        }
    }

    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override
    {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (point.y() >= blockBoundingRect(block).bottom() && block.next().isValid())
                continue;
            const QTextLayout* layout = block.layout();
            const QPointF local = point - layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                if (local.y() >= line.rect().bottom() && i + 1 < layout->lineCount())
                    continue;
                if (accuracy == Qt::ExactHit
                    && (!line.rect().contains(local) || local.x() > line.x() + line.naturalTextWidth()))
                    return -1;
                return block.position() + line.xToCursor(local.x());
            }
            return accuracy == Qt::ExactHit ? -1 : block.position();
        }
        return -1;
    }

    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return m_size; }
    QRectF frameBoundingRect(QTextFrame*) const override { return QRectF(QPointF(), m_size); }

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        if (!block.isValid())
            return {};
        const QTextLayout* layout = block.layout();
        qreal height = 0;
        if (layout->lineCount() > 0)
            height = layout->lineAt(layout->lineCount() - 1).rect().bottom();
        return QRectF(layout->position(), QSizeF(m_size.width(), height));
    }

protected:
    void documentChanged(int from, int, int added) override
    {
        // A change of width, font or margin reaches here as a change of the whole document;
        // a key typed lays out only its own paragraph, the others just move.
        QTextDocument* doc = document();
        const QTextBlock last = doc->findBlock(from + added);
        for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
            layoutBlock(block);
            if (block == last)
                break;
        }
        const QSizeF old = m_size;
        stackBlocks();
        if (m_size != old)
            emit documentSizeChanged(m_size);
        emit update();
    }

private:
    qreal pageWidth() const { return document()->pageSize().width(); }

    void layoutBlock(const QTextBlock& block)
    {
        QTextDocument* doc = document();
        const qreal margin = doc->documentMargin();
        const bool unbounded = pageWidth() <= 0;
        const qreal width = unbounded ? qreal(std::numeric_limits<int>::max() / 4) : pageWidth() - 2 * margin;
        const QTextOption::WrapMode wrap = doc->defaultTextOption().wrapMode();
        const bool betweenWords = !unbounded && doc->defaultFont().family() == GreekFamily
            && (wrap == QTextOption::WordWrap || wrap == QTextOption::WrapAtWordBoundaryOrAnywhere);

        QTextLayout* layout = block.layout();
        QTextOption option = doc->defaultTextOption();
        const QTextBlockFormat format = block.blockFormat();
        option.setTextDirection(block.textDirection());
        if (format.hasProperty(QTextFormat::BlockAlignment))
            option.setAlignment(QStyle::visualAlignment(block.textDirection(), format.alignment()));
        if (!format.tabPositions().isEmpty())
            option.setTabs(format.tabPositions());
        layout->setTextOption(option);
        const QString text = block.text(); // the layout of a block holds no copy of it
        qreal height = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            if (betweenWords)
                breakBetweenWords(line, text, width);
            else
                line.setLineWidth(width);
            line.setPosition(QPointF(margin, height));
            height += line.height();
        }
        layout->endLayout();
    }

    // Puts the paragraphs one under another and measures the document.
    void stackBlocks()
    {
        QTextDocument* doc = document();
        const qreal margin = doc->documentMargin();
        qreal y = margin;
        qreal widest = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            if (layout->lineCount() == 0)
                layoutBlock(block);
            layout->setPosition(QPointF(0, y));
            for (int i = 0; i < layout->lineCount(); ++i)
                widest = qMax(widest, layout->lineAt(i).naturalTextWidth());
            y += blockBoundingRect(block).height();
        }
        m_size = QSizeF(pageWidth() <= 0 ? widest + 2 * margin : pageWidth(), y + margin);
    }

    QSizeF m_size;
};

} // namespace

namespace GreekText {

void wrapBetweenWords(QTextEdit* box)
{
    QTextDocument* doc = box->document();
    if (dynamic_cast<WordWrapLayout*>(doc->documentLayout()))
        return;
    doc->setDocumentLayout(new WordWrapLayout(doc));
}

} // namespace GreekText
