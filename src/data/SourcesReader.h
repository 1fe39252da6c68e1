// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/SourcesFile.h"

#include <chrono>
#include <future>
#include <optional>
#include <thread>

// Checks and parses Sources.txt on a thread of its own, so that a window can show how far a
// long read has come and keep answering meanwhile. The result is exactly what
// SourcesFile::read gives, with the load's parts made from sound contents. Destroying the
// reader cancels the read and waits for its thread.
class SourcesReader
{
public:
    struct Result
    {
        SourcesFile::ReadResult read;
        std::optional<SourcesFile::LoadParts> parts; // with a sound read
    };

    // allSources: the source box's entry for every item, sorted in with the headings.
    SourcesReader(const QString& path, const QString& allSources);
    ~SourcesReader();
    SourcesReader(const SourcesReader&) = delete;
    SourcesReader& operator=(const SourcesReader&) = delete;

    // Whether the read has ended, after waiting at most `wait` for it.
    bool finished(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;
    qint64 lines() const { return m_progress.lines.load(std::memory_order_relaxed); }
    // How much of the text is checked, in thousandths; 0 until the file is read.
    int permille() const;
    // The result, once finished; to be taken once.
    Result take();

    // Called first in main(), before any other thread runs: every thread then allocates from
    // the one heap. A reader on a heap of its own (glibc gives each thread one) built its
    // hundreds of megabytes of items a third slower than the main thread, on fresh pages each
    // time; the program's threads never allocate much at the same time, so sharing costs nothing.
    static void shareOneHeap();

    // Use only for testing: while held, every read waits after its last line until released
    // (or cancelled), so that a test sees a load in progress without timing it.
    static void holdForTesting(bool hold);

private:
    void waitWhileHeld();

    SourcesFile::ReadProgress m_progress;
    std::future<Result> m_result;
    std::thread m_thread;
};
