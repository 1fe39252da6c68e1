// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

// Reading and replacing the user's files without hanging, running out of memory or losing what
// was there: only regular files are opened (a named pipe would block the start for ever, a
// device never ends), a size limit is checked before anything is read, and a replacement only
// counts once every byte has reached the disk.
namespace SafeFile {

enum class Status
{
    Read, // bytes holds the whole file
    Missing, // no file and no link of that name
    NotRegular, // a folder, named pipe, device or socket, or a link to one or to nothing
    TooLarge, // larger than the limit; nothing was kept
    Failed, // the platform refused to open or read it
};

enum class Accept
{
    RegularFiles, // anything else is refused before it is opened
    Streams, // pipes, terminals and devices too, read up to the limit (standard input)
};

struct ReadResult
{
    Status status = Status::Read;
    QByteArray bytes;
    qint64 size = -1; // with TooLarge: the file's size, or -1 for a stream that went past the limit
    QString errorText; // with every status but Read and Missing: why, in words for the user
};

// Reads the file at `path` whole if it holds at most `limit` bytes. A read given `cancel` reads
// in steps and gives up (Failed) soon after the flag is set from another thread.
ReadResult read(const QString& path, qint64 limit, Accept accept = Accept::RegularFiles,
    const std::atomic<bool>* cancel = nullptr);

// Replaces the regular file at `path` (or creates it) with `bytes`: a new file is written,
// flushed and synced, and only then renamed over the old one; on any failure the old file stays
// as it was and no new one is left. Where `path` is a symbolic link, the file it points to is
// replaced, but only if that is a regular file; a link to anything else, a dangling link, and a
// path that is itself no regular file are left alone. Returns the reason it failed, empty on
// success.
QString replace(const QString& path, const QByteArray& bytes);

// A byte count for the user: "640 bytes", "64 KiB", "3.2 GiB".
QString sizeText(qint64 bytes);

} // namespace SafeFile
