// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// Makes many short strings that share a few large blocks of memory instead of one block each.
// A string from the pool is an ordinary QString: copies share it, a change gives the changed
// string a block of its own, and each block lives until the last string in it is gone. For a
// million items this saves two allocations per item and about a third of the memory.
class TextPool
{
public:
    QString add(QStringView text);
    // Latin-1 bytes (ASCII in practice), widened as QString::fromLatin1 does.
    QString addLatin1(const char* data, qsizetype size);

private:
    char16_t* reserve(qsizetype size); // room for size characters and a terminating NUL
    QString finish(char16_t* start, qsizetype size);

    static constexpr qsizetype BlockSize = 1 << 16; // characters
    QString m_block;
    char16_t* m_base = nullptr; // m_block's characters, written while only the pool holds them
    qsizetype m_used = 0;
};
