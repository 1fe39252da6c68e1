// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/FolderLock.h"

#include <QDir>
#include <QLockFile>

FolderLock::FolderLock(const QString& folder)
    : m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(FileName)))
{
    // A session lasts hours: only a lock whose program has ended is stale, never an old one.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_state = State::Held;
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_state = State::Other;
        QString host, application;
        m_lock->getLockInfo(&m_otherPid, &host, &application);
        return;
    }
    m_state = State::Unavailable;
}

FolderLock::~FolderLock() = default;
