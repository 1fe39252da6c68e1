// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Large buffers that are filled once (a file read whole, the rows and texts of a big table) are
// backed by 2 MiB pages where the system offers them on request: with 4 KiB pages a million-item
// file costs tens of thousands of page faults, a good part of its load.
namespace HugePages {
constexpr std::size_t Size = std::size_t(2) << 20;
// Asks for large pages over the whole 2 MiB pages inside the range, before it is written;
// does nothing where that cannot be asked or the range holds no such page.
void advise(void* data, std::size_t bytes);
}
