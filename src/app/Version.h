// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's version, as the About window and --version show it.
namespace Version {
inline constexpr const char* Text = MNEMORA_VERSION;
}
