// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Screen readers name a control by its caption; controls without one (text boxes, lists,
// pictures, panels that show a number) get a name here: their own from a table where the
// hint does not say it, else their hint.
namespace Accessibility {
void nameControls(QWidget* window);
}
