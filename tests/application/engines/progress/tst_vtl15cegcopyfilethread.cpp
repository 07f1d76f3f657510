/*
 * Runs Vtl15CegCopyFileThread on small files in a temporary folder and checks its status, its
 * progress in thousandths and the files left behind. ObservedCopy is called on the copying thread
 * after each block, so a test can cancel at an exact block instead of relying on timing. Most
 * tests start the thread and wait for its end in runToEnd() before they read any result; the test
 * with the progress displays steps through the copy with two semaphores. An earlier target has to
 * survive a cancelled or failed copy unchanged, with no temporary file beside it.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "Vtl15CegCopyFileThread.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>

#include <functional>

using Vtl15::Vtl15CegCopyFileThread;

namespace {

// Records the progress after every block and can act in the middle of the copy.
class ObservedCopy final : public Vtl15CegCopyFileThread
{
public:
    using Vtl15CegCopyFileThread::Vtl15CegCopyFileThread;

    // Filled on the copying thread without a lock, so read it only after wait() has returned true.
    QList<uint> progressAfterBlocks;
    std::function<void()> afterFirstBlock;

protected:
    // The size is 1 only after the first block, so afterFirstBlock runs at most once for each
    // copy. Whatever it does holds up the copy until it returns.
    void blockCopied() override
    {
        progressAfterBlocks << progress();
        if (progressAfterBlocks.size() == 1 && afterFirstBlock)
            afterFirstBlock();
    }
};

// The second term keeps blocks from being alike. i * 7 alone repeats every 256 bytes, so all
// blocks of 1024 would be equal and a swapped or repeated one would go unnoticed; with it, byte 0
// is 0 and byte 1024 is 4.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

using VtlTest::writeFile;

// A missing file and an empty one both give an empty array, so the folder entries have to be
// checked as well where the difference matters.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False means that the thread did not end within the timeout.
bool runToEnd(QThread& thread)
{
    thread.start(QThread::InheritPriority);
    return thread.wait(VtlTest::kWaitTimeoutMs);
}

} // namespace

class TstVtl15CegCopyFileThread : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Hidden files are listed too, so that a leftover temporary file shows up; sorted by name for
    // comparison with a fixed list.
    QStringList folderEntries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    // Runs before every test and every data row. They share one folder, so files of the row before
    // would upset the checks of the folder entries.
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString& name : folderEntries())
            QVERIFY(QFile::remove(path(name)));
    }

    void copiesWithPerMilleProgress_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<uint>>("progressAfterBlocks");

        // Blocks are 1024 bytes and the division rounds down: 1024 * 1000 / 2500 is 409, 2048 *
        // 1000 / 2500 is 819, and the last 452 bytes complete the 1000.
        QTest::newRow("2500 bytes: three reads") << 2500 << QList<uint>{409, 819, 1000};
        QTest::newRow("one whole block") << 1024 << QList<uint>{1000};
        QTest::newRow("3000 bytes") << 3000 << QList<uint>{341, 682, 1000};
        // No block is copied, so the hook never runs and the progress stays 0 although the copy
        // succeeds.
        QTest::newRow("empty source: zero progress") << 0 << QList<uint>{};
    }

    void copiesWithPerMilleProgress()
    {
        QFETCH(int, size);
        QFETCH(QList<uint>, progressAfterBlocks);

        const QByteArray bytes = pattern(size);
        QVERIFY(writeFile(path("source"), bytes));
        ObservedCopy copy(path("source"), path("target"));
        QCOMPARE(copy.progress(), 0u);
        QCOMPARE(copy.status(), Vtl15::Status_NotSet);

        QVERIFY(runToEnd(copy));
        QCOMPARE(copy.status(), Vtl15::Status_Ok);
        QCOMPARE(copy.progressAfterBlocks, progressAfterBlocks);
        QCOMPARE(copy.progress(), size == 0 ? 0u : 1000u);
        QCOMPARE(readFile(path("target")), bytes);
        // Also tells an empty target from a missing one in the row of size 0.
        QCOMPARE(folderEntries(), (QStringList{"source", "target"}));
    }

    void cancelLeavesNoPartialTarget_data()
    {
        QTest::addColumn<QByteArray>("earlierTarget");

        QTest::newRow("new target") << QByteArray();
        QTest::newRow("existing target kept") << QByteArray("the earlier analysis");
    }

    void cancelLeavesNoPartialTarget()
    {
        QFETCH(QByteArray, earlierTarget);

        QVERIFY(writeFile(path("source"), pattern(2500)));
        if (!earlierTarget.isEmpty())
            QVERIFY(writeFile(path("target"), earlierTarget));
        ObservedCopy copy(path("source"), path("target"));
        // Cancels on the copying thread itself, between the first and the second block, so the
        // single progress value 409 is certain.
        copy.afterFirstBlock = [&copy] { copy.slotCanceled(); };

        QVERIFY(runToEnd(copy));
        QCOMPARE(copy.status(), Vtl15::Status_Terminated);
        // It stopped after the block in progress.
        QCOMPARE(copy.progressAfterBlocks, QList<uint>{409});
        if (earlierTarget.isEmpty())
            QCOMPARE(folderEntries(), QStringList{"source"});
        else
            QCOMPARE(readFile(path("target")), earlierTarget);
        // Counts the source and, if there was one, the earlier target; a temporary file left
        // behind would make it one more.
        QCOMPARE(folderEntries().size(), earlierTarget.isEmpty() ? 1 : 2);
    }

    void cancelFromTheProgressDisplays()
    {
        QVERIFY(writeFile(path("source"), pattern(5000)));
        ObservedCopy copy(path("source"), path("target"));
        QSemaphore firstBlockDone;
        QSemaphore mayContinue;
        // Holds the copy after its first block until the test has read the progress and cancelled.
        copy.afterFirstBlock = [&] {
            firstBlockDone.release();
            mayContinue.tryAcquire(1, VtlTest::kWaitTimeoutMs);
        };

        // How the analysis view saves: a progress of maximum 1000 fed from progress(), its
        // Cancel wired to the thread.
        Vtl15::Vtl15CegProgress progress(Vtl15::Vtl15IegProgress::ProgressType_Saving, 30, 1000);
        Vtl15::Vtl15CegProgressManager::instance()->showCancelButton();
        connect(&progress, &Vtl15::Vtl15IegProgress::signalActionCanceled, &copy,
                &Vtl15CegCopyFileThread::slotCanceled);
        copy.start(QThread::InheritPriority);
        QVERIFY(firstBlockDone.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        progress.slotSetValue(copy.progress());
        // One block of 5000 bytes: 1024 * 1000 / 5000 is 204 after rounding down.
        QCOMPARE(progress.value(), 204u);

        // Cancel goes from the manager through the progress to slotCanceled(). It has to arrive
        // before mayContinue is released, or the copy could go on to a second block.
        emit Vtl15::Vtl15CegProgressManager::instance()->signalActionCanceled();
        mayContinue.release();
        QVERIFY(copy.wait(VtlTest::kWaitTimeoutMs));
        QCOMPARE(copy.status(), Vtl15::Status_Terminated);
        QCOMPARE(copy.progressAfterBlocks.size(), 1);
        QVERIFY(!QFile::exists(path("target")));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("warning");

        QTest::newRow("missing source") << "missing"
                                        << "target"
                                        << "unable to open copy source:.*";
        QTest::newRow("target folder missing") << "source"
                                               << "no/such/folder/target"
                                               << "unable to open copy destination:.*";
    }

    // Both rows end in the same status, so the warning is what tells a source failure from a
    // target failure.
    void openFailures()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, warning);

        QVERIFY(writeFile(path("source"), pattern(100)));
        ObservedCopy copy(path(source), path(target));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(runToEnd(copy));
        QCOMPARE(copy.status(), Vtl15::Status_OpenError);
        QCOMPARE(copy.progress(), 0u);
        QCOMPARE(folderEntries(), QStringList{"source"});
    }

    // The volume runs out of room (here: the process may not grow a file beyond 1000 bytes).
    // Sizes below and above the write buffer: the smaller copy fails only when the buffer goes
    // out at the end, which the save file alone would not notice.
    void outOfRoomKeepsTheEarlierTarget_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("within the write buffer") << 3000;
        QTest::newRow("beyond the write buffer") << 100000;
    }

    void outOfRoomKeepsTheEarlierTarget()
    {
        QFETCH(int, size);
        QVERIFY(writeFile(path("source"), pattern(size)));
        QVERIFY(writeFile(path("target"), "earlier"));
        ObservedCopy copy(path("source"), path("target"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("unable to write copy destination:.*"));
        // Set only after the source and the earlier target are written, because the limit holds
        // for the whole process and would stop a source of 3000 bytes as well.
        VtlTest::FileSizeLimit limit(1000);
        QVERIFY(limit.isSet());
        // The result is kept so that the limit is lifted before a failed QVERIFY can leave the
        // function.
        const bool ended = runToEnd(copy);
        limit.lift();
        QVERIFY(ended);
        QCOMPARE(copy.status(), Vtl15::Status_WriteError);
        QCOMPARE(readFile(path("target")), QByteArray("earlier"));
        QCOMPARE(folderEntries(), (QStringList{"source", "target"}));
    }

    // Opening the target in place would truncate the source before it is read. The copy must
    // therefore leave the old file alone until all data has been written.
    void copyOntoItselfKeepsTheData()
    {
        const QByteArray bytes = pattern(3000);
        QVERIFY(writeFile(path("source"), bytes));
        ObservedCopy copy(path("source"), path("source"));
        QVERIFY(runToEnd(copy));
        QCOMPARE(copy.status(), Vtl15::Status_Ok);
        QCOMPARE(readFile(path("source")), bytes);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegCopyFileThread)
#include "tst_vtl15cegcopyfilethread.moc"
