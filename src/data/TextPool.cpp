// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TextPool.h"

#include <algorithm>
#include <cstring>

char16_t* TextPool::reserve(qsizetype size)
{
    if (!m_base || m_used + size + 1 > m_block.size()) {
        QString block;
        block.resize(std::max(BlockSize, size + 1));
        m_base = reinterpret_cast<char16_t*>(block.data()); // the only reference yet: no copy
        m_block = std::move(block);
        m_used = 0;
    }
    return m_base + m_used;
}

QString TextPool::finish(char16_t* start, qsizetype size)
{
    // Strings from QString end in a NUL that some readers of utf16() rely on.
    start[size] = u'\0';
    m_used += size + 1;
    QString::DataPointer& block = m_block.data_ptr();
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), start, size));
}

QString TextPool::add(QStringView text)
{
    if (text.isEmpty())
        return text.toString();
    char16_t* start = reserve(text.size());
    std::memcpy(start, text.utf16(), static_cast<size_t>(text.size()) * sizeof(char16_t));
    return finish(start, text.size());
}

QString TextPool::addLatin1(const char* data, qsizetype size)
{
    if (size == 0)
        return QString::fromLatin1(data, size);
    char16_t* start = reserve(size);
    for (qsizetype i = 0; i < size; ++i)
        start[i] = static_cast<unsigned char>(data[i]);
    return finish(start, size);
}
