// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GreekText.h"

#include "app/EventHook.h"
#include "data/SPIonicWords.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextCursor>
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

// Lays `line` out as wide as possible within `width`, ending only between words. The layout
// itself breaks anywhere, so Qt measures only as far as the box reaches: breaking at its own
// word boundaries it would measure on to the next one it accepts, which in a long text without
// a space is the end of the paragraph, for every line.
void breakBetweenWords(QTextLine& line, const QString& text, qreal width)
{
    line.setLineWidth(width);
    const int start = line.textStart();
    const int filled = start + line.textLength();
    int end = filled;
    // Spaces after the last word stay on its line, as Qt keeps them, even beyond the width.
    while (end < text.size() && isBreakSpace(text.at(end)))
        ++end;
    if (!mayEndAt(text, end)) {
        end = filled - 1;
        while (end > start && !mayEndAt(text, end))
            --end;
        if (end <= start)
            return; // one word wider than the box: it breaks where the box is full
    }
    if (end != filled)
        line.setNumColumns(end - start, width);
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
        if (layout->lineCount() > 0) {
            // Whole-pixel line heights, as the lines of a paragraph are stacked, so that every
            // line of the document is one pitch below the one before.
            const QTextLine last = layout->lineAt(layout->lineCount() - 1);
            height = last.y() + last.height();
        }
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
        if (betweenWords)
            option.setWrapMode(QTextOption::WrapAnywhere); // the words are found by breakBetweenWords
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

bool showsGreek(const QTextEdit* box)
{
    return box->document()->defaultFont().family() == GreekFamily;
}

// Moves the box's cursor (or its selection's moving end) to `target`, as a key would.
void moveTo(QTextEdit* box, int target, QTextCursor::MoveMode mode)
{
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(target, mode);
    box->setTextCursor(cursor);
}

// The word keys, done by SPIonic's words; false for any other key.
bool wordKey(QTextEdit* box, QKeyEvent* key)
{
    enum class Step { None, Next, Previous };
    Step step = Step::None;
    QTextCursor::MoveMode mode = QTextCursor::MoveAnchor;
    bool remove = false;
    if (key->matches(QKeySequence::MoveToNextWord)) {
        step = Step::Next;
    } else if (key->matches(QKeySequence::MoveToPreviousWord)) {
        step = Step::Previous;
    } else if (key->matches(QKeySequence::SelectNextWord)) {
        step = Step::Next;
        mode = QTextCursor::KeepAnchor;
    } else if (key->matches(QKeySequence::SelectPreviousWord)) {
        step = Step::Previous;
        mode = QTextCursor::KeepAnchor;
    } else if (key->matches(QKeySequence::DeleteEndOfWord)) {
        step = Step::Next;
        remove = true;
    } else if (key->matches(QKeySequence::DeleteStartOfWord)) {
        step = Step::Previous;
        remove = true;
    }
    if (step == Step::None)
        return false;
    if (remove && box->isReadOnly())
        return true;
    QTextCursor cursor = box->textCursor();
    if (remove && cursor.hasSelection()) {
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
        return true;
    }
    const QString text = box->document()->toPlainText(); // one character per cursor position
    const int from = cursor.position();
    const int target = step == Step::Next ? SPIonicWords::nextWordStart(text, from)
                                          : SPIonicWords::previousWordStart(text, from);
    if (remove) {
        cursor.setPosition(target, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    } else {
        moveTo(box, target, mode);
    }
    return true;
}

// A double-click selects the SPIonic word under the mouse; false where no word is.
bool selectWordAt(QTextEdit* box, const QPoint& point)
{
    if (!(box->textInteractionFlags() & Qt::TextSelectableByMouse))
        return false;
    const QString text = box->document()->toPlainText();
    const int at = box->cursorForPosition(point).position();
    const int start = SPIonicWords::wordStart(text, at);
    const int end = SPIonicWords::wordEnd(text, at);
    if (start == end)
        return false;
    moveTo(box, start, QTextCursor::MoveAnchor);
    moveTo(box, end, QTextCursor::KeepAnchor);
    return true;
}

} // namespace

namespace GreekText {

void wrapBetweenWords(QTextEdit* box)
{
    QTextDocument* doc = box->document();
    if (dynamic_cast<WordWrapLayout*>(doc->documentLayout()))
        return;
    doc->setDocumentLayout(new WordWrapLayout(doc));
}

void useGreekWords(QTextEdit* box)
{
    if (box->property("mnemoraGreekWords").toBool())
        return;
    box->setProperty("mnemoraGreekWords", true);
    EventHook::install(box, [box](QEvent* event) {
        return event->type() == QEvent::KeyPress && showsGreek(box) && wordKey(box, static_cast<QKeyEvent*>(event));
    });
    EventHook::install(box->viewport(), [box](QEvent* event) {
        if (event->type() != QEvent::MouseButtonDblClick || !showsGreek(box))
            return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        return click->button() == Qt::LeftButton && selectWordAt(box, click->position().toPoint());
    });
}

} // namespace GreekText
