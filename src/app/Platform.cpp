// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Platform.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {
// Shows message boxes, a colour dialog and a file dialog, and opens paths or web addresses through
// the desktop. Each of these calls first looks at one shared state: while testing is enabled it
// notes what it was asked and returns a prepared answer, so no dialog opens and nothing is
// launched. Tests therefore enable the mode and queue their answers before running the code under
// test, then read back what was recorded.
struct TestState
{
    bool enabled = false;
    QList<bool> confirms;
    QList<std::optional<QColor>> colours;
    QStringList files;
    bool openSucceeds = true;
    QList<Platform::Testing::Shown> shown;
    QStringList opened;
    QStringList colourTitles;
    QList<QColor> colourStarts;
    QStringList fileFolders;
    std::function<void(const Platform::Testing::Shown&)> whileShown;
};

TestState& state()
{
    // Built on first use and kept for the whole process, so references handed out by the Testing
    // getters stay bound to the same object.
    static TestState value;
    return value;
}

// A box is centred on its parent's window while that window is on screen. Before the main window
// is first shown (an error in its creation step) the window still stands at its default place,
// so the box is centred on the screen instead.
QWidget* placedOn(QWidget* parent)
{
    return parent && parent->window()->isVisible() ? parent : nullptr;
}

void record(Platform::Testing::Kind kind, const QString& text)
{
    // Appended before the observer runs, so shown() already includes this message when the
    // observer looks.
    state().shown.append({ kind, text });
    if (state().whileShown)
        state().whileShown(state().shown.last());
}
} // namespace

namespace Platform {

void information(QWidget* parent, const QString& text)
{
    if (state().enabled) {
        record(Testing::Kind::Information, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Mnemora"), text, QMessageBox::Ok, placedOn(parent));
    // Text that looks like HTML, such as a message containing tags, appears literally instead of
    // being formatted.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void error(QWidget* parent, const QString& text)
{
    if (state().enabled) {
        record(Testing::Kind::Error, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, placedOn(parent));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool confirm(QWidget* parent, const QString& text)
{
    if (state().enabled) {
        record(Testing::Kind::Confirm, text);
        // Answers are used up in the order queued, and an empty queue means No: after queuing only
        // true, the first confirm returns true and the second false.
        return state().confirms.isEmpty() ? false : state().confirms.takeFirst();
    }
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No, placedOn(parent));
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial, const QString& title)
{
    if (state().enabled) {
        state().colourTitles.append(title);
        state().colourStarts.append(initial);
        // A queued nullopt and an empty queue both look to the caller like a cancelled dialog.
        return state().colours.isEmpty() ? std::nullopt : state().colours.takeFirst();
    }
    QColorDialog dialog(initial, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

QString chooseFile(QWidget* parent, const QString& folder)
{
    if (state().enabled) {
        state().fileFolders.append(folder);
        return state().files.isEmpty() ? QString() : state().files.takeFirst();
    }
    return QFileDialog::getOpenFileName(parent, QString(), folder);
}

bool openWithShell(const QString& path)
{
    if (state().enabled) {
        state().opened.append(path);
        return state().openSucceeds;
    }
    // A web address opens as it is; anything else is a file (one letter before a colon is a drive).
    const QUrl address(path);
    if (!QDir::isAbsolutePath(path) && address.scheme().size() > 1)
        return QDesktopServices::openUrl(address);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace Testing {
void enable()
{
    // Enabling again also discards earlier records, queued answers and the observer.
    reset();
    state().enabled = true;
}
void disable()
{
    state() = TestState();
}
void reset()
{
    // Carried across the replacement, since a fresh TestState is disabled and real dialogs would
    // open after a reset.
    const bool enabled = state().enabled;
    state() = TestState();
    state().enabled = enabled;
}
void setNextConfirm(bool yes)
{
    state().confirms.append(yes);
}
void setNextColour(std::optional<QColor> colour)
{
    state().colours.append(colour);
}
void setNextFile(const QString& path)
{
    state().files.append(path);
}
void setOpenSucceeds(bool succeeds)
{
    // Unlike the queued answers, this holds for every later open until the state is reset.
    state().openSucceeds = succeeds;
}
const QList<Shown>& shown()
{
    // This is the live list, not a snapshot: later messages extend it and a reset empties it.
    return state().shown;
}
const QStringList& opened()
{
    return state().opened;
}
const QStringList& colourTitles()
{
    return state().colourTitles;
}
const QList<QColor>& colourStarts()
{
    return state().colourStarts;
}
const QStringList& fileFolders()
{
    return state().fileFolders;
}
void setWhileShown(std::function<void(const Shown&)> observer)
{
    state().whileShown = std::move(observer);
}
} // namespace Testing

} // namespace Platform
