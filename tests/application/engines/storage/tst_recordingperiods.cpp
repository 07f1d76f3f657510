// Recording periods of the A1 sets read from their periods entries: pairs of time stamps, the
// reversed pairs, trailing bytes, and missing or empty entries.

#include "FakeArchive.h"
#include "RecordingPeriods.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

using Vtl15::Vtl15CmtDateTime;
using Vtl15::Vtl15CmtDateTimeRange;

// Checks how readRecordingPeriods() turns the bytes of a set's periods entry into date-time
// ranges. Most cases put hand-made bytes into a FakeArchive under the entry name of the set and
// compare the returned vector, and one case goes through a real archive file. stamps() builds the
// stored bytes and range() the expected values, so both sides start from the same plain numbers.
// The range vector has to be declared as a metatype before it can serve as a column of the test
// table.
Q_DECLARE_METATYPE(QVector<Vtl15CmtDateTimeRange>)

class TstRecordingPeriods : public QObject
{
    Q_OBJECT

private slots:
    void readsPeriods_data();
    void readsPeriods();
    void readsTheEntryOfTheSet();
    void readsAnArchiveFile();
};

// Stores the values as 8 little-endian bytes apiece, back to back and without a header, whatever
// the byte order of the host. Two values make one period of 16 bytes.
static QByteArray stamps(std::initializer_list<quint64> values)
{
    QByteArray bytes;
    for (quint64 value : values) {
        uchar le[8];
        qToLittleEndian(value, le);
        bytes.append(reinterpret_cast<const char*>(le), 8);
    }
    return bytes;
}

static Vtl15CmtDateTimeRange range(quint64 begin, quint64 end)
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end));
}

void TstRecordingPeriods::readsPeriods_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<Vtl15CmtDateTimeRange>>("periods");
    QTest::addColumn<bool>("reversed");

    // Without a complete pair the reader returns one default range, not an empty vector. Callers
    // can therefore count on a first element, but must not take the vector's size as a sign that
    // periods were stored.
    const QVector<Vtl15CmtDateTimeRange> none{Vtl15CmtDateTimeRange()};
    QTest::newRow("missing") << false << QByteArray() << none << false;
    QTest::newRow("empty") << true << QByteArray() << none << false;
    QTest::newRow("half a pair") << true << stamps({5}) << none << false;
    QTest::newRow("one pair") << true << stamps({1000, 2000})
                              << QVector<Vtl15CmtDateTimeRange>{range(1000, 2000)} << false;
    // The third stamp has no partner and is dropped: 24 bytes give one period, and the last 8 are
    // ignored.
    QTest::newRow("three stamps") << true << stamps({1000, 2000, 3000})
                                  << QVector<Vtl15CmtDateTimeRange>{range(1000, 2000)} << false;
    // 33 bytes, two pairs and one byte over. The second pair reaches the largest 64-bit stamp, so
    // stamps must be handled as unsigned.
    QTest::newRow("two pairs and a byte")
        << true << stamps({1, 2, 1ull << 62, ~0ull}) + 'x'
        << QVector<Vtl15CmtDateTimeRange>{range(1, 2), range(1ull << 62, ~0ull)} << false;
    // A pair whose begin lies after its end is kept but collapses onto the end: 9000 to 7000
    // becomes 7000 to 7000. The pair before it is unaffected.
    QTest::newRow("reversed pair")
        << true << stamps({1, 2, 9000, 7000})
        << QVector<Vtl15CmtDateTimeRange>{range(1, 2), range(7000, 7000)} << true;
}

void TstRecordingPeriods::readsPeriods()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<Vtl15CmtDateTimeRange>, periods);
    QFETCH(bool, reversed);

    FakeArchive archive;
    if (present)
        archive.entries.insert(QStringLiteral("A1/norm/M"), bytes);
    // The warning is announced just for the reversed row. The expected ranges are already in
    // order, so the message has to come from the read below.
    if (reversed)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^ rFrom: .* >  rTo: ")));
    QCOMPARE(Vtl15::readRecordingPeriods(archive, 1), periods);
}

void TstRecordingPeriods::readsTheEntryOfTheSet()
{
    FakeArchive archive;
    archive.entries.insert(QStringLiteral("A1/norm/M"), stamps({1, 2}));
    archive.entries.insert(QStringLiteral("A1/all/M"), stamps({3, 4}));
    archive.entries.insert(QStringLiteral("A1/M"), stamps({5, 6}));
    // Set 4 reads "A1/all/M", and set 7, which has no name, reads "A1/M". Set 2 has no entry here
    // and must give the default range instead of falling back to one of the others.
    QCOMPARE(Vtl15::readRecordingPeriods(archive, 4), QVector<Vtl15CmtDateTimeRange>{range(3, 4)});
    QCOMPARE(Vtl15::readRecordingPeriods(archive, 7), QVector<Vtl15CmtDateTimeRange>{range(5, 6)});
    QCOMPARE(Vtl15::readRecordingPeriods(archive, 2),
             QVector<Vtl15CmtDateTimeRange>{Vtl15CmtDateTimeRange()});
}

void TstRecordingPeriods::readsAnArchiveFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("periods.trvar20"));
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(path, 1), Vtl15::Status_Ok);
    QCOMPARE(archive.addEntryData(QStringLiteral("A1/micro/M"), stamps({10, 20, 30, 40}), false),
             Vtl15::Status_Ok);
    // The archive is still open from create(), so the entry is read back without closing and
    // reopening the file.
    QCOMPARE(Vtl15::readRecordingPeriods(archive, 3),
             (QVector<Vtl15CmtDateTimeRange>{range(10, 20), range(30, 40)}));
}

VTL_TEST_MAIN_CORE(TstRecordingPeriods)
#include "tst_recordingperiods.moc"
