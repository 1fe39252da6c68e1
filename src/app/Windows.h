// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// Makes the ten windows once, in their fixed order, main window first; its creation step runs
// before any other window exists. main() and the tests both start the program this way.
void CreateWindows();
// Destroys them in reverse order and clears the instance pointers.
void DestroyWindows();

// The windows are designed in Tahoma; where the system has none, Wine's metric-compatible
// Tahoma (Debian's fonts-wine) keeps captions from being clipped.
void RegisterDesignFonts();
// Wine's Tahoma, regular and bold.
QStringList DesignFontFiles();
