// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QMimeData;
class QWidget;

// Greek leaves the program as Unicode and comes back exact: a copy puts Unicode (NFC) plain text
// on the clipboard for every other program, and the SPIonic text under a type of our own, which
// a paste into Mnemora prefers.
namespace GreekClipboard {

inline const QString MimeType = QStringLiteral("application/x-mnemora-spionic");

QMimeData* mimeData(const QString& spionic);
void copy(const QString& spionic);

// What a paste of data brings into a SPIonic box: our own type as it is, SPIonic or plain ASCII
// unchanged, Unicode Greek converted. What cannot be converted is left out and described in
// dropped ("Latin letter 'é'" and the like).
QString pasted(const QMimeData* data, QStringList* dropped);

// Makes the copy keys (and the Copy entry of the box's own menu) of a box that shows SPIonic copy
// as above while the box shows SPIonic: a text box copies its selection, a list its selected entries.
void install(QWidget* box);

} // namespace GreekClipboard
