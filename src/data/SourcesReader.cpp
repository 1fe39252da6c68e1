// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SourcesReader.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Runs one read of the vocabulary file on a background thread and hands the result over through a
// future. The constructor wraps the read in a task and starts it; while it runs, other threads
// poll the counts in m_progress. Before returning, the task passes a gate shared by the whole
// process, which tests can close. The destructor sets the cancel flag, wakes the gate's waiters
// and joins.
struct Hold
{
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
};

Hold& hold()
{
    static Hold instance;
    return instance;
}
} // namespace

SourcesReader::SourcesReader(const QString& path, const QString& allSources)
{
    // Shared, because a packaged_task cannot be copied and the catch below must still own it when
    // no thread starts.
    auto work = std::make_shared<std::packaged_task<Result()>>([this, path, allSources] {
        Result result;
        result.read = SourcesFile::read(path, &m_progress);
        if (result.read.status == SourcesFile::Status::Sound)
            result.parts = SourcesFile::loadParts(result.read.contents, allSources);
        waitWhileHeld();
        return result;
    });
    m_result = work->get_future();
    try {
        m_thread = std::thread([work] { (*work)(); });
    } catch (const std::system_error&) {
        // No thread to be had: the read runs here, as a short one would.
        (*work)();
    }
}

SourcesReader::~SourcesReader()
{
    {
        // Under the hold's lock, so that a held read cannot miss it.
        const std::lock_guard<std::mutex> lock(hold().mutex);
        m_progress.cancelled.store(true);
    }
    hold().released.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool SourcesReader::finished(std::chrono::milliseconds wait) const
{
    // take() leaves the future invalid, and waiting on it then is undefined; after take() this
    // gives false.
    return m_result.valid() && m_result.wait_for(wait) == std::future_status::ready;
}

int SourcesReader::permille() const
{
    const qint64 total = m_progress.bytesTotal.load(std::memory_order_relaxed);
    const qint64 done = m_progress.bytesDone.load(std::memory_order_relaxed);
    // 3000 of 12000 bytes give 250.
    return total > 0 ? static_cast<int>(done * 1000 / total) : 0;
}

SourcesReader::Result SourcesReader::take()
{
    return m_result.get();
}

void SourcesReader::shareOneHeap()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void SourcesReader::holdForTesting(bool held)
{
    {
        const std::lock_guard<std::mutex> lock(hold().mutex);
        hold().held = held;
    }
    hold().released.notify_all();
}

void SourcesReader::waitWhileHeld()
{
    std::unique_lock<std::mutex> lock(hold().mutex);
    // Cancelling frees only this reader; others stay held.
    hold().released.wait(lock, [this] { return !hold().held || m_progress.cancelled.load(); });
}
