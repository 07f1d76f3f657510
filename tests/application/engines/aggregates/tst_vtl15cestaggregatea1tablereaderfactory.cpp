// Creation of aggregated table readers over A1 entries written into a real archive: values and
// row times of half-period arrays (20 rows per 200 ms record at 50 Hz, 24 at 60 Hz), separate
// offsets of interleaved records, Copy fields, the copy model of a second equal request and the
// refusal of a third, the choice of the master row, the merged rows of averaging 20, a storage
// averaging without a time index, and the refusals of an empty archive or column list and of
// entries cut short of the records their columns describe; the reference current a TDD column
// gets at the main and the additional averaging; the flag of the fast-stream rows.

#include "ArchiveEntryNames.h"
#include "BirchKeys.h"
#include "CebBirchWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestAggregateA1TableReaderFactory.h"
#include "Vtl15CestAggregateA1TableReaderFactoryRows.h"
#include "Vtl15IestRecordingSettings.h"

#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

constexpr quint64 kTicksPerSecond = 10000;
// 2026-01-01 00:00 UTC in index ticks (100 us).
constexpr quint64 kFirstTick = 1767225600ull * kTicksPerSecond;
constexpr qint32 kSetAll = 4;

class Settings final : public Vtl15IestRecordingSettings
{
public:
    explicit Settings(quint8 frequencyCode = 0)
        : m_frequencyCode(frequencyCode)
    {
    }
    quint8 nominalFrequencyCode() const override { return m_frequencyCode; }
    QVector<quint8> currentChannels() const override { return {7, 8, 9}; }
    quint8 averagingTime(int) const override { return Averaging_10min; }
    quint8 additionalAveragingTime() const override { return Averaging_1s; }

private:
    quint8 m_frequencyCode = 0;
};

Vtl15CmtDateTime atTick(quint64 tick)
{
    return Vtl15CmtDateTime(tick * 100000);
}

Vtl15CmgValueType quantity(quint8 measureType, quint8 channel = 0)
{
    return Vtl15CmgValueType(measureType, channel, 128, -1, false, false);
}

Vtl15CmgValueTypeWithUnit request(quint8 measureType, Averaging averaging, quint8 channel = 0)
{
    return Vtl15CmgValueTypeWithUnit(quantity(measureType, channel), averaging, 0);
}

Vtl15CmstA1Files::FileColumn field(quint8 measureType, Averaging averaging, quint8 dataType,
                                   Averaging storage, quint8 channel = 0)
{
    return {
        Vtl15SmstColumnDescription(quantity(measureType, channel), averaging, kSetAll, dataType),
        storage};
}

Vtl15CmstA1Files::FileColumn span(Averaging storage)
{
    return field(230, storage, DataType_Int32_Span, storage);
}

QByteArray int32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

QByteArray int16(qint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<qint16>(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

QByteArray float32(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return int32(bits);
}

// An archive of A1 records, each storage averaging with its data entry and end-time index.
class Archive
{
public:
    Archive()
    {
        QVERIFY(m_folder.isValid());
        QCOMPARE(m_archive.create(m_folder.filePath("a.trvar20"), 4), Status_Ok);
    }

    // Records ending at the given ticks; the record bytes already start with the span field.
    void add(Averaging storage, const QVector<quint64>& ends, const QVector<QByteArray>& records,
             bool withIndex = true)
    {
        QByteArray data;
        for (const QByteArray& record : records)
            data += record;
        QCOMPARE(m_archive.addEntryData(a1DataEntryName(kSetAll, storage), data, false), Status_Ok);
        if (!withIndex)
            return;
        QSet<quint32> highs;
        for (quint64 key : ends)
            highs.insert(quint32(key >> 32));
        const QString name = a1EndIndexEntryName(kSetAll, storage);
        const qint64 size =
            qint64(CebBirchWriter::entrySize(quint64(ends.size()), quint64(highs.size())));
        QCOMPARE(m_archive.addEntry(name, size, false), Status_Ok);
        IedDataStoragePtr storageWindow;
        QCOMPARE(m_archive.entry(name, storageWindow), Status_Ok);
        CebBirchWriter writer(storageWindow, quint64(highs.size()), quint64(ends.size()));
        QCOMPARE(writer.begin(), Status_Ok);
        for (quint64 key : ends)
            QCOMPARE(writer.add(key), Status_Ok);
        QCOMPARE(writer.end(), Status_Ok);
    }

    Vtl15CeaArchiverTRVAR20& archive() { return m_archive; }

private:
    QTemporaryDir m_folder;
    Vtl15CeaArchiverTRVAR20 m_archive;
};

// 200 ms records: span, Coef0 (0.5), an int16 of the 200 ms value and the 20 (or 24) half-period
// values i * 10 + record * 1000 as an array of the coefficient.
QByteArray halfPeriodRecord(int record, int elements)
{
    QByteArray bytes = int32(2000) + float32(0.5f) + int16(qint16(record));
    for (int i = 0; i < elements; ++i)
        bytes += int16(qint16(record * 1000 + i * 10));
    return bytes;
}

Vtl15CestAggregateA1TableReaderFactory::ColumnList halfPeriodColumns(quint8 arrayType)
{
    return {span(Averaging_200ms),
            field(0, Averaging_200ms, DataType_Float32_Coef0, Averaging_200ms),
            field(2, Averaging_200ms, DataType_Int16, Averaging_200ms),
            field(0, Averaging_HalfPeriod, arrayType, Averaging_200ms)};
}

const Vtl15CmtDateTimeRange kAll(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum());

std::unique_ptr<Vtl15IestTableReader>
create(Archive& archive, Averaging averaging,
       const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
       const QVector<Vtl15CmgValueTypeWithUnit>& requests, const Settings& settings = Settings())
{
    return Vtl15CestAggregateA1TableReaderFactory::create(
        archive.archive(), averaging, columns, requests, kAll, 1.0, 2.0,
        QSharedPointer<RamSortingCache>::create(), settings);
}

} // namespace

class TestAggregateA1TableReaderFactory : public QObject
{
    Q_OBJECT

private slots:
    void rowsPerRecord_data();
    void rowsPerRecord();
    void halfPeriodRows_data();
    void halfPeriodRows();
    void interleavedRecordsAndCopies();
    void equalRequests();
    void masterRow();
    void allAveragingsMerged();
    void missingIndex();
    void refusals();
    void entriesShorterThanTheirRecords_data();
    void entriesShorterThanTheirRecords();
    void tddReferenceValue_data();
    void tddReferenceValue();
    void rowFlags_data();
    void rowFlags();
};

void TestAggregateA1TableReaderFactory::rowsPerRecord_data()
{
    QTest::addColumn<int>("frequencyCode");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<int>("storage");
    QTest::addColumn<int>("rows");
    QTest::newRow("half periods in 200 ms at 50 Hz") << 0 << 1 << 3 << 20;
    QTest::newRow("half periods in 200 ms at 60 Hz") << 1 << 1 << 3 << 24;
    QTest::newRow("half periods in 200 ms at DC") << 2 << 1 << 3 << 20;
    QTest::newRow("10 s in 10 min") << 0 << 7 << 13 << 60;
    QTest::newRow("3 s in 10 min") << 1 << 5 << 13 << 200;
    QTest::newRow("no span of its own") << 0 << 20 << 13 << 0;
}

void TestAggregateA1TableReaderFactory::rowsPerRecord()
{
    QFETCH(int, frequencyCode);
    QFETCH(int, averaging);
    QFETCH(int, storage);
    QFETCH(int, rows);
    QCOMPARE(Vtl15CestAggregateA1TableReaderFactoryRows::rowsPerRecord(
                 quint8(frequencyCode), Averaging(averaging), Averaging(storage)),
             rows);
}

void TestAggregateA1TableReaderFactory::halfPeriodRows_data()
{
    QTest::addColumn<int>("frequencyCode");
    QTest::addColumn<int>("arrayType");
    QTest::addColumn<int>("elements");
    QTest::newRow("50 Hz") << 0 << int(DataType_Int16xCoef0_Array20) << 20;
    QTest::newRow("60 Hz") << 1 << int(DataType_Int16xCoef0_Array24) << 24;
}

void TestAggregateA1TableReaderFactory::halfPeriodRows()
{
    QFETCH(int, frequencyCode);
    QFETCH(int, arrayType);
    QFETCH(int, elements);
    Archive archive;
    const quint64 firstEnd = kFirstTick + 2000;
    archive.add(Averaging_200ms, {firstEnd, firstEnd + 2000},
                {halfPeriodRecord(0, elements), halfPeriodRecord(1, elements)});

    const Settings settings{quint8(frequencyCode)};
    auto table = create(archive, Averaging_HalfPeriod, halfPeriodColumns(quint8(arrayType)),
                        {request(0, Averaging_HalfPeriod)}, settings);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2 * elements);
    // Sub-row i of a record lies at key - (D - ceil(D (i + 1) / k)); the last at the key.
    const quint64 firstNs = (200000000ull + quint64(elements) - 1) / quint64(elements);
    Vtl15CmtDateTime t = table->seekToIndex(0);
    QCOMPARE(t.nanoseconds(), kFirstTick * 100000 + firstNs);
    QCOMPARE(table->value(0), 0.0);
    t = table->seekToIndex(elements - 1);
    QCOMPARE(t, atTick(firstEnd));
    QCOMPARE(table->value(0), 0.5 * (elements - 1) * 10);
    t = table->seekNext();
    QCOMPARE(table->currentIndex(), qint64(elements));
    QCOMPARE(table->value(0), 0.5 * 1000);
    QCOMPARE(table->seekToIndex(2 * elements - 1), atTick(firstEnd + 2000));
    QCOMPARE(table->value(0), 0.5 * (1000 + (elements - 1) * 10));
}

void TestAggregateA1TableReaderFactory::interleavedRecordsAndCopies()
{
    // 10-minute records: span, int16 (measure 2), a Copy of it; 200 ms records: span, int16
    // (measure 2), and after the 10-minute fields the list continues the 200 ms record with an
    // int16 of measure 4 at its own offset 6.
    Archive archive;
    const quint64 end = kFirstTick + 600 * kTicksPerSecond;
    archive.add(Averaging_10min, {end}, {int32(6000000) + int16(77)});
    archive.add(Averaging_200ms, {end}, {int32(2000) + int16(11) + int16(22)});
    const Vtl15CestAggregateA1TableReaderFactory::ColumnList columns{
        span(Averaging_200ms),
        field(2, Averaging_200ms, DataType_Int16, Averaging_200ms),
        span(Averaging_10min),
        field(2, Averaging_10min, DataType_Int16, Averaging_10min),
        field(3, Averaging_10min, DataType_Copy, Averaging_10min),
        field(4, Averaging_200ms, DataType_Int16, Averaging_200ms)};
    auto table = create(archive, Averaging_10min, columns,
                        {request(4, Averaging_200ms), request(3, Averaging_10min),
                         request(2, Averaging_10min), request(2, Averaging_200ms)});
    QVERIFY(table);
    QCOMPARE(table->seekToIndex(0), atTick(end));
    QCOMPARE(table->value(0), 22.0);
    QCOMPARE(table->value(1), 77.0);
    QCOMPARE(table->value(2), 77.0);
    QCOMPARE(table->value(3), 11.0);
}

void TestAggregateA1TableReaderFactory::equalRequests()
{
    Archive archive;
    archive.add(Averaging_200ms, {kFirstTick + 2000}, {halfPeriodRecord(3, 20)});
    const auto columns = halfPeriodColumns(DataType_Int16xCoef0_Array20);
    auto two = create(archive, Averaging_200ms, columns,
                      {request(2, Averaging_200ms), request(2, Averaging_200ms)});
    QVERIFY(two);
    QVERIFY(two->seekToIndex(0).isValid());
    QCOMPARE(two->value(0), 3.0);
    QCOMPARE(two->value(1), 3.0);
    QVERIFY(two->column(0) != two->column(1));

    QTest::ignoreMessage(QtWarningMsg, "Can't attach a table reader");
    QVERIFY(!create(
        archive, Averaging_200ms, columns,
        {request(2, Averaging_200ms), request(2, Averaging_200ms), request(2, Averaging_200ms)}));
    // The column list serves the stored quantity at its averaging only.
    QVERIFY(Vtl15CestAggregateA1TableReaderFactory::serves(columns, request(2, Averaging_200ms)));
    QVERIFY(!Vtl15CestAggregateA1TableReaderFactory::serves(columns, request(2, Averaging_10min)));
}

void TestAggregateA1TableReaderFactory::masterRow()
{
    // The 200 ms record comes first in the list; a 10-minute table takes its rows from the
    // 10-minute record, and the 200 ms column follows onto the row of the same end.
    Archive archive;
    const quint64 tenMinutes = 600 * kTicksPerSecond;
    archive.add(Averaging_200ms, {kFirstTick + 2000, kFirstTick + tenMinutes},
                {halfPeriodRecord(5, 20), halfPeriodRecord(6, 20)});
    archive.add(Averaging_10min, {kFirstTick + tenMinutes, kFirstTick + 2 * tenMinutes},
                {int32(6000000) + int16(100), int32(6000000) + int16(101)});
    auto columns = halfPeriodColumns(DataType_Int16xCoef0_Array20);
    columns += {span(Averaging_10min), field(2, Averaging_10min, DataType_Int16, Averaging_10min)};
    auto table = create(archive, Averaging_10min, columns,
                        {request(2, Averaging_200ms), request(2, Averaging_10min)});
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->seekToIndex(0), atTick(kFirstTick + tenMinutes));
    QCOMPARE(table->value(0), 6.0);
    QCOMPARE(table->value(1), 100.0);
    QCOMPARE(table->seekNext(), atTick(kFirstTick + 2 * tenMinutes));
    QCOMPARE(table->value(1), 101.0);
}

void TestAggregateA1TableReaderFactory::allAveragingsMerged()
{
    Archive archive;
    const quint64 tenMinutes = 600 * kTicksPerSecond;
    archive.add(Averaging_200ms, {kFirstTick + 2000, kFirstTick + tenMinutes},
                {halfPeriodRecord(5, 20), halfPeriodRecord(6, 20)});
    archive.add(Averaging_10min, {kFirstTick + tenMinutes, kFirstTick + 2 * tenMinutes},
                {int32(6000000) + int16(100), int32(6000000) + int16(101)});
    auto columns = halfPeriodColumns(DataType_Int16xCoef0_Array20);
    columns += {span(Averaging_10min), field(2, Averaging_10min, DataType_Int16, Averaging_10min)};
    auto table = create(archive, Averaging_All, columns,
                        {request(2, Averaging_200ms), request(2, Averaging_10min)});
    QVERIFY(table);
    // The union of both rows' time stamps, the shared end counted once.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->seekToIndex(0), atTick(kFirstTick + 2000));
    QCOMPARE(table->value(0), 5.0);
    QVERIFY(qIsNaN(table->value(1)));
    QCOMPARE(table->seekToIndex(1), atTick(kFirstTick + tenMinutes));
    QCOMPARE(table->value(0), 6.0);
    QCOMPARE(table->value(1), 100.0);
    QCOMPARE(table->seekToIndex(2), atTick(kFirstTick + 2 * tenMinutes));
    QVERIFY(qIsNaN(table->value(0)));
    QCOMPARE(table->value(1), 101.0);
}

void TestAggregateA1TableReaderFactory::missingIndex()
{
    // Records without their time index read through an empty row: the table has no rows.
    Archive archive;
    archive.add(Averaging_200ms, {kFirstTick + 2000}, {halfPeriodRecord(1, 20)}, false);
    auto table = create(archive, Averaging_200ms, halfPeriodColumns(DataType_Int16xCoef0_Array20),
                        {request(2, Averaging_200ms)});
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!table->seekToIndex(0).isValid());
}

void TestAggregateA1TableReaderFactory::refusals()
{
    Archive archive;
    const auto columns = halfPeriodColumns(DataType_Int16xCoef0_Array20);
    QTest::ignoreMessage(QtWarningMsg, "Archive file or column order vector is invalid");
    QVERIFY(!create(archive, Averaging_200ms, columns, {request(2, Averaging_200ms)}));

    archive.add(Averaging_200ms, {kFirstTick + 2000}, {halfPeriodRecord(1, 20)});
    QTest::ignoreMessage(QtWarningMsg, "Archive file or column order vector is invalid");
    QVERIFY(!create(archive, Averaging_200ms, {}, {request(2, Averaging_200ms)}));

    // A half-period array of 20 values read as 24 rows per record (a 60 Hz recording) would
    // read past its array: the column gets the empty model.
    QTest::ignoreMessage(QtWarningMsg, "Column reads past the end of its row 7 24");
    auto table = create(archive, Averaging_HalfPeriod, columns, {request(0, Averaging_HalfPeriod)},
                        Settings(1));
    QVERIFY(table);
    QVERIFY(table->seekToIndex(23).isValid());
    QVERIFY(qIsNaN(table->value(0)));
}

void TestAggregateA1TableReaderFactory::entriesShorterThanTheirRecords_data()
{
    QTest::addColumn<int>("averaging");
    QTest::addColumn<int>("storage");
    QTest::addColumn<QVector<quint64>>("ends");
    QTest::addColumn<QByteArray>("data");

    const quint64 tenMinutes = 600 * kTicksPerSecond;
    // A cut archive: the one record of span and float holds its span only.
    QTest::newRow("record cut to its span")
        << int(Averaging_10min) << int(Averaging_10min) << QVector<quint64>{kFirstTick + tenMinutes}
        << int32(6000000);
    // Two keys over one whole record: each key gets half a record.
    QTest::newRow("a key without its record")
        << int(Averaging_10min) << int(Averaging_10min)
        << QVector<quint64>{kFirstTick + tenMinutes, kFirstTick + 2 * tenMinutes}
        << QByteArray(int32(6000000) + float32(1.5f));
    QTest::newRow("merged table") << int(Averaging_All) << int(Averaging_10min)
                                  << QVector<quint64>{kFirstTick + tenMinutes} << int32(6000000);
    // A 200 ms record whose half-period array lacks its last two values: long enough for the
    // span and 20 values, not for the fields before the array.
    QTest::newRow("half-period array cut")
        << int(Averaging_HalfPeriod) << int(Averaging_200ms) << QVector<quint64>{kFirstTick + 2000}
        << halfPeriodRecord(0, 20).left(46);
}

void TestAggregateA1TableReaderFactory::entriesShorterThanTheirRecords()
{
    QFETCH(int, averaging);
    QFETCH(int, storage);
    QFETCH(QVector<quint64>, ends);
    QFETCH(QByteArray, data);
    Archive archive;
    archive.add(Averaging(storage), ends, {data});
    const bool halfPeriods = averaging == Averaging_HalfPeriod;
    const auto columns = halfPeriods
        ? halfPeriodColumns(DataType_Int16xCoef0_Array20)
        : Vtl15CestAggregateA1TableReaderFactory::ColumnList{
            span(Averaging_10min), field(5, Averaging_10min, DataType_Float32, Averaging_10min)};
    const Vtl15CmgValueTypeWithUnit requested =
        halfPeriods ? request(0, Averaging_HalfPeriod) : request(5, Averaging_10min);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^A1 records shorter than their columns")));
    QTest::ignoreMessage(QtWarningMsg, "Can't attach a table reader");
    QVERIFY(!create(archive, Averaging(averaging), columns, {requested}));
}

void TestAggregateA1TableReaderFactory::tddReferenceValue_data()
{
    QTest::addColumn<int>("averaging");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<double>("reference");
    // Main averaging 10 min (reference 1), additional 1 s (reference 2); the additional one
    // only for a value type of the additional averaging (byte 8 set).
    QTest::newRow("main averaging") << int(Averaging_10min) << false << 1.0;
    QTest::newRow("main averaging, additional value type") << int(Averaging_10min) << true << 1.0;
    QTest::newRow("additional averaging") << int(Averaging_1s) << true << 2.0;
    QTest::newRow("additional averaging, main value type") << int(Averaging_1s) << false << qQNaN();
    QTest::newRow("another averaging") << int(Averaging_3s) << true << qQNaN();
}

void TestAggregateA1TableReaderFactory::tddReferenceValue()
{
    QFETCH(int, averaging);
    QFETCH(bool, alternate);
    QFETCH(double, reference);
    const Vtl15CmgValueTypeWithUnit tdd(Vtl15CmgValueType(51, 7, 128, -1, false, alternate),
                                        Averaging(averaging), 0);
    const double got = Vtl15CestAggregateA1TableReaderFactory::tddReferenceValue(
        halfPeriodColumns(DataType_Int16xCoef0_Array20), tdd, 1.0, 2.0, Settings());
    if (qIsNaN(reference))
        QVERIFY(qIsNaN(got));
    else
        QCOMPARE(got, reference);
}

void TestAggregateA1TableReaderFactory::rowFlags_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<int>("storage");
    QTest::addColumn<int>("flag");
    // Rows of their own records of 1, 3, 5, 10 or 30 s in the sets 2 and 3 are flagged.
    QTest::newRow("set 2, 1 s") << 2 << int(Averaging_1s) << int(Averaging_1s) << 1;
    QTest::newRow("set 2, 3 s") << 2 << int(Averaging_3s) << int(Averaging_3s) << 1;
    QTest::newRow("set 3, 5 s") << 3 << int(Averaging_5s) << int(Averaging_5s) << 1;
    QTest::newRow("set 3, 10 s") << 3 << int(Averaging_10s) << int(Averaging_10s) << 1;
    QTest::newRow("set 2, 30 s") << 2 << int(Averaging_30s) << int(Averaging_30s) << 1;
    QTest::newRow("set 2, 15 s") << 2 << int(Averaging_15s) << int(Averaging_15s) << 0;
    QTest::newRow("set 3, 10 min") << 3 << int(Averaging_10min) << int(Averaging_10min) << 0;
    QTest::newRow("set 1, 1 s") << 1 << int(Averaging_1s) << int(Averaging_1s) << 0;
    QTest::newRow("set 0, 3 s") << 0 << int(Averaging_3s) << int(Averaging_3s) << 0;
    QTest::newRow("set 2, 10 s in 10 min records")
        << 2 << int(Averaging_10s) << int(Averaging_10min) << 0;
}

void TestAggregateA1TableReaderFactory::rowFlags()
{
    QFETCH(int, set);
    QFETCH(int, averaging);
    QFETCH(int, storage);
    QFETCH(int, flag);
    Archive archive;
    Vtl15CestAggregateA1TableReaderFactoryRows rows(archive.archive(), 0);
    const Vtl15SmstColumnDescription column(quantity(2), Averaging(averaging), set, DataType_Int16);
    Vtl15IestRowReader* row = rows.rowReaderFor(column, Averaging(storage));
    QVERIFY(row);
    QCOMPARE(int(row->rowFlag()), flag);
    qDeleteAll(rows.rowReaders());
}

VTL_TEST_MAIN_CORE(TestAggregateA1TableReaderFactory)
#include "tst_vtl15cestaggregatea1tablereaderfactory.moc"
