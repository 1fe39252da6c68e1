// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GreekClipboard.h"

#include "app/EventHook.h"
#include "data/SPIonicConverter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>

namespace GreekClipboard {
namespace {

// Gives nothing for a widget that is neither a text box nor an item view, and copy() then leaves
// the clipboard alone.
QString selectedText(QWidget* box)
{
    // The fragment's plain text separates paragraphs with newlines, where the cursor's
    // selectedText() would put U+2029.
    if (auto* edit = qobject_cast<QTextEdit*>(box))
        return edit->textCursor().selection().toPlainText();
    if (auto* view = qobject_cast<QAbstractItemView*>(box)) {
        QModelIndexList indexes = view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
        if (indexes.isEmpty() && view->currentIndex().isValid())
            indexes << view->currentIndex();
        // Selected indexes come in no fixed order; once sorted, rows 4 and 1 are copied as 1, then
        // 4.
        std::sort(indexes.begin(), indexes.end());
        QStringList texts;
        for (const QModelIndex& index : indexes)
            texts << index.data(Qt::DisplayRole).toString();
        return texts.join(u'\n');
    }
    return {};
}

bool isKey(QEvent* event, QKeySequence::StandardKey key)
{
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent*>(event)->matches(key);
}

} // namespace

// The caller owns the result until it hands it on, as copy() does to the clipboard. The UTF-8
// written here must match what pasted() reads back.
QMimeData* mimeData(const QString& spionic)
{
    auto* data = new QMimeData;
    data->setText(SPIonicConverter::toUnicode(spionic));
    data->setData(MimeType, spionic.toUtf8());
    return data;
}

void copy(const QString& spionic)
{
    if (spionic.isEmpty())
        return;
    QApplication::clipboard()->setMimeData(mimeData(spionic));
}

// The pointer dropped must lead to a list; descriptions are added to it and earlier entries stay.
QString pasted(const QMimeData* data, QStringList* dropped)
{
    if (!data)
        return {};
    // Data from copy() carries both forms; taking this one first avoids a conversion back from
    // Unicode.
    if (data->hasFormat(MimeType))
        return QString::fromUtf8(data->data(MimeType));
    QList<SPIonicConverter::Fault> faults;
    const QString out = SPIonicConverter::fromNonAsciiRuns(data->text(), &faults);
    for (const SPIonicConverter::Fault& fault : faults)
        dropped->append(SPIonicConverter::describe(fault));
    return out;
}

void install(QWidget* box)
{
    QPointer<QWidget> guarded(box);
    EventHook::install(box, [guarded](QEvent* event) {
        // A box that swaps English and Greek copies as usual while it shows English.
        if (!guarded || !guarded->font().family().startsWith(QLatin1String("SPIonic"), Qt::CaseInsensitive))
            return false;
        auto* edit = qobject_cast<QTextEdit*>(guarded.data());
        const bool cut = edit && !edit->isReadOnly() && isKey(event, QKeySequence::Cut);
        if (!cut && !isKey(event, QKeySequence::Copy))
            return false;
        // Accepting the ShortcutOverride claims the key before a shortcut of the window can take
        // it. Qt then sends the KeyPress, and only that one copies, so a single press does not
        // copy twice.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            // Has to come before the cut, which removes the selection.
            copy(selectedText(guarded));
            if (cut)
                edit->textCursor().removeSelectedText();
        }
        // Keeps the box's own copy from replacing the clipboard data.
        return true;
    });
    // A read-only text box's own menu keeps its entries; only Copy goes through here.
    auto* edit = qobject_cast<QTextEdit*>(box);
    if (!edit || box->contextMenuPolicy() != Qt::DefaultContextMenu)
        return;
    // Without this policy the box would show its own menu and not emit the signal handled below.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit](const QPoint& at) {
        QMenu* menu = edit->createStandardContextMenu(at);
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-copy")) {
                // Qt's own copy has to be unhooked, or one click would run both.
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
                QObject::connect(action, &QAction::triggered, edit, [edit] {
                    if (edit->font().family().startsWith(QLatin1String("SPIonic"), Qt::CaseInsensitive))
                        copy(selectedText(edit));
                    else
                        edit->copy();
                });
            }
        }
        // The call to popup() returns while the menu is still open, so the menu deletes itself on
        // closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(edit->viewport()->mapToGlobal(at));
    });
}

} // namespace GreekClipboard
