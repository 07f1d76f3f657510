// The events-reader factory: the attached storage reader over written event entries, the empty
// reader (with its warning) when they cannot be read, and the reader over the recording range of
// "metaConfig", none for a missing entry or another archive version.

#include "EventArchiveFixture.h"
#include "Vtl15CestEventsE1TableReaderFactory.h"
#include "Vtl15CestEventsStorageWriter.h"
#include "Vtl15IestEventsReader.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;

namespace {

// Measure type 0, channel 1 and selector 1: the key under which the fixture's default records are
// counted.
const Vtl15CmgValueMacroType kDip(0, 1, 1);

// Writes one whole event on each of days 0, 2 and 4 and none on days 1 and 3, so the counts also
// run across empty days. The 3 expected in both tests comes from this loop.
void writeEvents(Vtl15CeaArchiverTRVAR20& archive)
{
    Vtl15CestEventsStorageWriter writer(archive, EventArchiveFixture::measures(), 4,
                                        EventArchiveFixture::recording());
    QCOMPARE(writer.open(), Status_Ok);
    for (int d : {0, 2, 4})
        QVERIFY(writer
                    .addEvent(EventArchiveFixture::day(d),
                              EventArchiveFixture::record(EventStatus_WholeEvent, 100, 200))
                    .ok);
    QCOMPARE(writer.finish(), Status_Ok);
}

// Lays the entry out in little-endian order: version in bytes 0 to 3, begin in bytes 4 to 11, end
// in bytes 12 to 19, which fills the 20 bytes exactly. Times are stored in microseconds, so the
// division drops up to 999 ns.
void writeMetaConfig(Vtl15CeaArchiverTRVAR20& archive, qint32 version)
{
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    QByteArray bytes(20, '\0');
    qToLittleEndian<qint32>(version, bytes.data());
    qToLittleEndian<quint64>(recording.begin().nanoseconds() / 1000, bytes.data() + 4);
    qToLittleEndian<quint64>(recording.end().nanoseconds() / 1000, bytes.data() + 12);
    QCOMPARE(archive.addEntryData(QStringLiteral("metaConfig"), bytes, true), Status_Ok);
}

} // namespace

// Q_OBJECT in a source file needs the .moc include at the end, whose name must follow the file's.
// QtTest runs a slot ending in _data as the row source of the slot it is named after.
class TestEventsE1TableReaderFactory : public QObject
{
    Q_OBJECT

private slots:
    void readerOverTheRange();
    void readerOverTheRecordingRange_data();
    void readerOverTheRecordingRange();
};

void TestEventsE1TableReaderFactory::readerOverTheRange()
{
    EventArchiveFixture fixture;
    writeEvents(*fixture.archive);
    const Vtl15CestEventsE1TableReaderFactory factory(*fixture.archive,
                                                      EventArchiveFixture::measures(), 1);
    const std::unique_ptr<Vtl15IestEventsReader> reader =
        factory.create(EventArchiveFixture::recording());
    QVERIFY(reader);
    QCOMPARE(reader->count(EventArchiveFixture::recording(), {kDip}), qint64(3));
    QCOMPARE(reader->range(), EventArchiveFixture::recording());
    QCOMPARE(reader->passivePowerMethod(), 1);

    // No event entries: the empty reader.
    EventArchiveFixture empty;
    const Vtl15CestEventsE1TableReaderFactory none(*empty.archive, EventArchiveFixture::measures());
    // The warning has to be announced before create() runs, and QtTest fails the test if it does
    // not come.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^pEventsReader->attach\\(\\) failed, returning empty"));
    const std::unique_ptr<Vtl15IestEventsReader> fallback =
        none.create(EventArchiveFixture::recording());
    // With a range given, unreadable entries still yield a reader object, whereas create() without
    // a range returns null in the failing rows below.
    QVERIFY(fallback);
    QCOMPARE(fallback->attach(), Status_Ok);
    QCOMPARE(fallback->count(EventArchiveFixture::recording(), {kDip}), qint64(0));
    QCOMPARE(fallback->indexOf(EventArchiveFixture::recording(), {kDip},
                               EventArchiveFixture::day(1), kDip),
             qint64(-1));
    QVERIFY(fallback->events(EventArchiveFixture::recording(), {kDip}).isEmpty());
    // The empty reader does not report the requested range, unlike the attached one above.
    QVERIFY(!fallback->range().end().isValid());
    QCOMPARE(fallback->completeEvent(Vtl15CmstSingleEvent()), Vtl15CmstSingleEvent());
}

void TestEventsE1TableReaderFactory::readerOverTheRecordingRange_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("created");
    QTest::newRow("archive version 6") << qint32(6) << true;
    QTest::newRow("another archive version") << qint32(5) << false;
    // Version 0 tells the test body to write no entry at all.
    QTest::newRow("no metaConfig") << qint32(0) << false;
}

void TestEventsE1TableReaderFactory::readerOverTheRecordingRange()
{
    QFETCH(qint32, version);
    QFETCH(bool, created);
    EventArchiveFixture fixture;
    // Events are written in every row, so a null reader comes from the metaConfig entry alone.
    writeEvents(*fixture.archive);
    if (version != 0)
        writeMetaConfig(*fixture.archive, version);
    // Announced for version 5 alone, since a message that never comes would fail the row.
    if (version == 5)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid archive version"));
    const Vtl15CestEventsE1TableReaderFactory factory(*fixture.archive,
                                                      EventArchiveFixture::measures());
    const std::unique_ptr<Vtl15IestEventsReader> reader = factory.create();
    QCOMPARE(bool(reader), created);
    if (reader) {
        // The begin alone is compared, because the end is cut to whole microseconds on its way
        // through the entry.
        QCOMPARE(reader->range().begin(), EventArchiveFixture::recording().begin());
        QCOMPARE(reader->count(EventArchiveFixture::recording(), {kDip}), qint64(3));
    }
}

VTL_TEST_MAIN_CORE(TestEventsE1TableReaderFactory)
#include "tst_vtl15cesteventse1tablereaderfactory.moc"
