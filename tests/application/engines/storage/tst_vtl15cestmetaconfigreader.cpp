// The meta-configuration reader: version and recording range of "metaConfig", reversed and
// overflowing ranges, short or missing entries, double attach and the release of its mapping.

#include "FakeArchive.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestMetaConfigReader.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

using Vtl15::Vtl15CestMetaConfigReader;
using Vtl15::Vtl15CmtDateTime;
using Vtl15::Vtl15CmtDateTimeRange;

// Checks the reader that maps the "metaConfig" entry and returns its version flag and recording
// range. A test puts bytes from metaConfig() into a FakeArchive, attaches a reader and queries it.
// The order is attach(), then queries, then detach() or destruction, and the tests also cover
// queries that come too early and a second attach(). FakeArchive counts the buffers handed out in
// liveBuffers, which shows whether the reader holds or has released its mapping. The last test
// goes through a real archive file.
class TstVtl15CestMetaConfigReader : public QObject
{
    Q_OBJECT

private slots:
    void readsVersionAndRange_data();
    void readsVersionAndRange();
    void attachFailures_data();
    void attachFailures();
    void queriesBeforeAttach();
    void secondAttachFails();
    void releasesItsMapping();
    void readsAnArchiveFile();
};

// Lays out 20 little-endian bytes: version at 0, begin at 4 and end at 12, the two times in
// microseconds. A smaller size cuts the record short, and a larger one pads it with zeros.
static QByteArray metaConfig(qint32 version, quint64 beginUs, quint64 endUs, int size = 20)
{
    uchar bytes[20];
    qToLittleEndian(version, bytes);
    qToLittleEndian(beginUs, bytes + 4);
    qToLittleEndian(endUs, bytes + 12);
    return QByteArray(reinterpret_cast<const char*>(bytes), 20).leftJustified(size, '\0', true);
}

void TstVtl15CestMetaConfigReader::readsVersionAndRange_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("version6");
    QTest::addColumn<quint64>("beginNs");
    QTest::addColumn<quint64>("endNs");
    QTest::addColumn<bool>("reversed");

    // The entry counts microseconds and the range nanoseconds, so 1000000 becomes 1000000000.
    QTest::newRow("version 6") << metaConfig(6, 1000000, 2000000) << true << quint64(1000000000)
                               << quint64(2000000000) << false;
    // The begin lies after the end and is pulled back to it, so both become 1000000000 ns.
    QTest::newRow("reversed") << metaConfig(6, 2000000, 1000000) << true << quint64(1000000000)
                              << quint64(1000000000) << true;
    // An entry of another version still attaches and can be read; just the version flag is false.
    QTest::newRow("version 5") << metaConfig(5, 0, 0) << false << quint64(0) << quint64(0) << false;
    // The largest 64-bit value times 1000 does not fit, so the end is held at the maximum instead
    // of wrapping round to a small time before the begin.
    QTest::newRow("overflowing end")
        << metaConfig(6, 1, ~0ull) << true << quint64(1000) << ~0ull << false;
    // Pins the exact limit: 18446744073709551 times 1000 still fits into 64 bits, while one
    // microsecond more gives 18446744073709552000, which exceeds 18446744073709551615 and is held
    // at the maximum.
    QTest::newRow("largest fitting") << metaConfig(6, 18446744073709551ull, 18446744073709552ull)
                                     << true << quint64(18446744073709551000ull) << ~0ull << false;
    // 64 bytes, of which the first 20 count. Extra bytes at the end are accepted and ignored.
    QTest::newRow("longer entry") << metaConfig(6, 7, 8, 64) << true << quint64(7000)
                                  << quint64(8000) << false;
}

void TstVtl15CestMetaConfigReader::readsVersionAndRange()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, version6);
    QFETCH(quint64, beginNs);
    QFETCH(quint64, endNs);
    QFETCH(bool, reversed);

    FakeArchive archive;
    archive.entries.insert(QStringLiteral("metaConfig"), bytes);
    Vtl15CestMetaConfigReader reader(archive);
    QCOMPARE(reader.attach(), Vtl15::Status_Ok);
    QVERIFY(reader.isAttached());
    QCOMPARE(reader.isVersion6(), version6);
    // Announced after attach() and the version query, directly before the call that has to log it.
    if (reversed)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^ rFrom: .* >  rTo: ")));
    QCOMPARE(reader.readRange(),
             Vtl15CmtDateTimeRange(Vtl15CmtDateTime(beginNs), Vtl15CmtDateTime(endNs)));
}

void TstVtl15CestMetaConfigReader::attachFailures_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("forcedStatus");
    QTest::addColumn<int>("status");

    QTest::newRow("missing entry")
        << false << 20 << int(Vtl15::Status_Ok) << int(Vtl15::Status_NoResources);
    // One byte short of the full record is refused with the same status as a missing entry.
    QTest::newRow("19 bytes") << true << 19 << int(Vtl15::Status_Ok)
                              << int(Vtl15::Status_NoResources);
    QTest::newRow("empty entry") << true << 0 << int(Vtl15::Status_Ok)
                                 << int(Vtl15::Status_NoResources);
    // The error of the archive is passed on unchanged and not turned into the status for a missing
    // entry.
    QTest::newRow("archive closed")
        << true << 20 << int(Vtl15::Status_ReadError) << int(Vtl15::Status_ReadError);
}

void TstVtl15CestMetaConfigReader::attachFailures()
{
    QFETCH(bool, present);
    QFETCH(int, size);
    QFETCH(int, forcedStatus);
    QFETCH(int, status);

    FakeArchive archive;
    if (present)
        archive.entries.insert(QStringLiteral("metaConfig"), metaConfig(6, 1, 2, size));
    archive.forcedEntryStatus = Vtl15::Status(forcedStatus);
    Vtl15CestMetaConfigReader reader(archive);
    QCOMPARE(int(reader.attach()), status);
    QVERIFY(!reader.isAttached());
    // Whatever the reason for the failure, no buffer may stay mapped, including for an entry that
    // exists but is too short.
    QCOMPARE(archive.liveBuffers, 0);

    // A failed attach can be retried once the entry is there.
    archive.forcedEntryStatus = Vtl15::Status_Ok;
    archive.entries.insert(QStringLiteral("metaConfig"), metaConfig(6, 1, 2));
    QCOMPARE(reader.attach(), Vtl15::Status_Ok);
}

void TstVtl15CestMetaConfigReader::queriesBeforeAttach()
{
    FakeArchive archive;
    archive.entries.insert(QStringLiteral("metaConfig"), metaConfig(6, 1, 2));
    Vtl15CestMetaConfigReader reader(archive);
    // Both queries log this same text, the version query too, so it is announced once before each
    // of them. They then return false and the default range.
    QTest::ignoreMessage(QtWarningMsg, "readRange Error");
    QVERIFY(!reader.isVersion6());
    QTest::ignoreMessage(QtWarningMsg, "readRange Error");
    QCOMPARE(reader.readRange(), Vtl15CmtDateTimeRange());
}

void TstVtl15CestMetaConfigReader::secondAttachFails()
{
    FakeArchive archive;
    archive.entries.insert(QStringLiteral("metaConfig"), metaConfig(6, 1, 2));
    Vtl15CestMetaConfigReader reader(archive);
    QCOMPARE(reader.attach(), Vtl15::Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, "Already attached");
    QCOMPARE(reader.attach(), Vtl15::Status_OperationError);
    // The refused call neither maps a second buffer nor drops the first, so the reader stays
    // usable.
    QCOMPARE(archive.liveBuffers, 1);
    QVERIFY(reader.isVersion6());
}

void TstVtl15CestMetaConfigReader::releasesItsMapping()
{
    FakeArchive archive;
    archive.entries.insert(QStringLiteral("metaConfig"), metaConfig(6, 1, 2));
    {
        Vtl15CestMetaConfigReader reader(archive);
        QCOMPARE(reader.attach(), Vtl15::Status_Ok);
        // After detach() the same reader can attach again, unlike a second attach() without it.
        reader.detach();
        QCOMPARE(archive.liveBuffers, 0);
        QVERIFY(!reader.isAttached());
        QCOMPARE(reader.attach(), Vtl15::Status_Ok);
        QCOMPARE(archive.liveBuffers, 1);
    }
    // The reader was still attached when its scope ended, so this shows that the destructor
    // releases the mapping.
    QCOMPARE(archive.liveBuffers, 0);
}

void TstVtl15CestMetaConfigReader::readsAnArchiveFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("meta.trvar20"));
    {
        // The writing archive is closed and goes out of scope before the file is opened again, so
        // the values below come from the stored file.
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(path, 1), Vtl15::Status_Ok);
        QCOMPARE(archive.addEntryData(QStringLiteral("metaConfig"), metaConfig(6, 1000000, 2000000),
                                      false),
                 Vtl15::Status_Ok);
        QCOMPARE(archive.close(), Vtl15::Status_Ok);
    }
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(path, Vtl15::Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly),
             Vtl15::Status_Ok);
    // Declared after the archive it refers to, so it is destroyed first and can release its
    // mapping while the archive still exists.
    Vtl15CestMetaConfigReader reader(archive);
    QCOMPARE(reader.attach(), Vtl15::Status_Ok);
    QVERIFY(reader.isVersion6());
    QCOMPARE(
        reader.readRange(),
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime(1000000000ull), Vtl15CmtDateTime(2000000000ull)));
}

VTL_TEST_MAIN_CORE(TstVtl15CestMetaConfigReader)
#include "tst_vtl15cestmetaconfigreader.moc"
