// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// Every prompt and every hand-over to the desktop goes through here, so that tests can answer
// in advance instead of a person.
namespace Platform {

void information(QWidget* parent, const QString& text);
void error(QWidget* parent, const QString& text);
bool confirm(QWidget* parent, const QString& text); // Yes and No; closing the box means No
std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial, const QString& title);
QString chooseFile(QWidget* parent, const QString& folder); // empty when cancelled
bool openWithShell(const QString& path); // a file or web address, with the associated application

// Use only for testing: from enable() on, no dialog is shown; answers come from what was set
// beforehand (OK, No, cancel, success when nothing was set) and everything shown is recorded.
namespace Testing {
enum class Kind
{
    Information,
    Error,
    Confirm,
};
struct Shown
{
    Kind kind;
    QString text;
};
void enable();
void disable(); // real dialogs again, for tests that look at a dialog itself
void reset();
void setNextConfirm(bool yes);
void setNextColour(std::optional<QColor> colour);
void setNextFile(const QString& path);
void setOpenSucceeds(bool succeeds);
const QList<Shown>& shown();
const QStringList& opened(); // paths handed to the shell
const QStringList& colourTitles(); // titles of colour dialogs shown
const QList<QColor>& colourStarts(); // the colours those dialogs started with
const QStringList& fileFolders(); // folders the file dialog started in
// Runs while a box is up, before it is answered, so a test can see the windows behind it.
void setWhileShown(std::function<void(const Shown&)> observer);
} // namespace Testing

} // namespace Platform
