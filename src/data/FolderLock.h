// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One Mnemora per working folder: each writes Settings.ini as it closes, so a second one on the
// same folder would silently undo the first one's settings. The lock is a small file in the
// folder, held for as long as this object lives; one left by a program that has ended is taken
// over.
class FolderLock
{
public:
    enum class State
    {
        Held, // this program holds the folder
        Other, // another running Mnemora holds it
        Unavailable, // no lock can be made here (a read-only folder): go on without one
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return m_state; }
    qint64 otherPid() const { return m_otherPid; } // with Other, when the lock names it

    static inline const QString FileName = QStringLiteral(".mnemora.lock");

private:
    std::unique_ptr<QLockFile> m_lock;
    State m_state = State::Unavailable;
    qint64 m_otherPid = 0;
};
