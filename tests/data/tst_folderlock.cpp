// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One Mnemora per working folder: the lock is taken, refused while held, taken over from a
// program that has ended, and given up quietly where the folder cannot hold it.
#include "data/FolderLock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class TestFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void secondLockRefusedUntilTheFirstEnds();
    void staleLockTakenOver();
    void readOnlyFolderGoesWithout();
};

void TestFolderLock::secondLockRefusedUntilTheFirstEnds()
{
    QTemporaryDir dir;
    {
        const FolderLock first(dir.path());
        QCOMPARE(first.state(), FolderLock::State::Held);
        const FolderLock second(dir.path());
        QCOMPARE(second.state(), FolderLock::State::Other);
        QCOMPARE(second.otherPid(), QCoreApplication::applicationPid());
    }
    const FolderLock again(dir.path());
    QCOMPARE(again.state(), FolderLock::State::Held);
}

// A lock left behind by a program that crashed names a process that no longer runs.
void TestFolderLock::staleLockTakenOver()
{
    QTemporaryDir dir;
    QProcess ended;
    ended.start("true");
    QVERIFY(ended.waitForFinished());
    const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
    QFile lock(QDir(dir.path()).filePath(FolderLock::FileName));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\nmnemora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    const FolderLock taken(dir.path());
    QCOMPARE(taken.state(), FolderLock::State::Held);
}

void TestFolderLock::readOnlyFolderGoesWithout()
{
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcess::execute("chattr", { "+i", dir.path() });
    QFile probe(QDir(dir.path()).filePath("probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("This file system lets the test write into a read-only folder");
    }
    const FolderLock lock(dir.path());
    QCOMPARE(lock.state(), FolderLock::State::Unavailable);
    QProcess::execute("chattr", { "-i", dir.path() });
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
