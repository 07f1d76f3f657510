// The rewrite of an archive's last entry: longer, shorter, as long, emptied and filled, the
// entries before it untouched and the archive reopened as written; on a volume that runs full
// the failed rewrite of a longer entry leaves the earlier bytes whole; an entry that is not the
// last is refused.

#include "LastEntryRewrite.h"
#include "SmallVolume.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

const QString kFirst = QStringLiteral("first");
const QString kLast = QStringLiteral("E/R1");

QByteArray bytesOf(int size, char fill)
{
    return QByteArray(size, fill);
}

// An archive of two entries, the last one holding before.
bool writeArchive(const QString& path, const QByteArray& before)
{
    Vtl15CeaArchiverTRVAR20 archive;
    return archive.create(path, 4) == Status_Ok
        && archive.addEntryData(kFirst, bytesOf(5000, 'a'), true) == Status_Ok
        && archive.addEntryData(kLast, before, true) == Status_Ok && archive.close() == Status_Ok;
}

QByteArray entryOf(const QString& path, const QString& name)
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return QByteArray("not opened");
    return archive.readEntry(name);
}

} // namespace

class TstLastEntryRewrite : public QObject
{
    Q_OBJECT

private slots:
    void rewrite_data();
    void rewrite();
    void notTheLastEntry();
    void fullVolumeKeepsTheEarlierBytes();
};

void TstLastEntryRewrite::rewrite_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("longer") << 100 << 20000;
    QTest::newRow("shorter") << 20000 << 100;
    QTest::newRow("as long") << 300 << 300;
    QTest::newRow("emptied") << 300 << 0;
    QTest::newRow("filled") << 0 << 300;
}

void TstLastEntryRewrite::rewrite()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.trvar20"));
    QVERIFY(writeArchive(path, bytesOf(before, 'b')));
    {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(path), Status_Ok);
        QCOMPARE(statusToString(rewriteLastEntry(archive, kLast, bytesOf(after, 'n'))),
                 statusToString(Status_Ok));
        QCOMPARE(archive.readEntry(kLast), bytesOf(after, 'n'));
        QCOMPARE(archive.close(), Status_Ok);
    }
    QCOMPARE(entryOf(path, kLast), bytesOf(after, 'n'));
    QCOMPARE(entryOf(path, kFirst), bytesOf(5000, 'a'));
}

void TstLastEntryRewrite::notTheLastEntry()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.trvar20"));
    QVERIFY(writeArchive(path, bytesOf(10, 'b')));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(path), Status_Ok);
    QCOMPARE(rewriteLastEntry(archive, kFirst, bytesOf(10, 'n')), Status_ArgumentInvalid);
    QCOMPARE(archive.readEntry(kFirst), bytesOf(5000, 'a'));
}

// Room for the index behind the longer entry, but not for the entry's new bytes: the rewrite
// fails and the entry reads as before, in the open archive and once it is opened again.
void TstLastEntryRewrite::fullVolumeKeepsTheEarlierBytes()
{
    VtlTest::SmallVolume volume(1024);
    if (!volume.isMounted())
        QSKIP("no volume of its own could be mounted (mounting a tmpfs needs root)");
    const QString path = volume.filePath(QStringLiteral("a.trvar20"));
    const QByteArray before = bytesOf(100, 'b');
    QVERIFY(writeArchive(path, before));
    {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(path), Status_Ok);
        QVERIFY(volume.fill(8192));
        QVERIFY(rewriteLastEntry(archive, kLast, bytesOf(64 * 1024, 'n')) != Status_Ok);
        QCOMPARE(archive.readEntry(kLast), before);
        QCOMPARE(archive.close(), Status_Ok);
    }
    QCOMPARE(entryOf(path, kLast), before);
    QCOMPARE(entryOf(path, kFirst), bytesOf(5000, 'a'));
}

VTL_TEST_MAIN_CORE(TstLastEntryRewrite)
#include "tst_lastentryrewrite.moc"
