// The column list an import keeps beside an A1 set's records, and the check that the columns a
// schema gives now lay those records out as they were written: the stored list against the
// columns of each set, and, for an archive of an earlier build that keeps no list, the length of
// its records against the columns' bytes.

#include "A1StoredColumns.h"
#include "A1TestArchive.h"
#include "ArchiveEntryNames.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using VtlTest::A1TestArchive;

namespace {

constexpr int kRecords = 3;
constexpr quint64 kTenMinutesKeys = 6000000;

// The 10-minute rows of a set: the span, then the averages of the phase voltages.
QVector<Vtl15SmstColumnDescription> voltageColumns(qint32 set, int phases)
{
    QVector<Vtl15SmstColumnDescription> columns{Vtl15SmstColumnDescription(
        Vtl15CmgValueType(MTSpan, MeasureChannel_Unknown, Vtl15CmgValueType::kValueNone),
        Averaging_10min, set, DataType_Int32_Span)};
    for (int phase = 0; phase < phases; ++phase)
        columns.append(Vtl15SmstColumnDescription(
            Vtl15CmgValueType(MTVoltage, quint8(MeasureChannel_L1N + phase),
                              Vtl15CmgValueType::kValueAverage),
            Averaging_10min, set, DataType_Float32));
    return columns;
}

int bytesOf(const QVector<Vtl15SmstColumnDescription>& columns)
{
    int bytes = 0;
    for (const Vtl15SmstColumnDescription& column : columns)
        bytes += storedSizeOf(column.dataType());
    return bytes;
}

} // namespace

class TstA1StoredColumns : public QObject
{
    Q_OBJECT

private slots:
    void listReadsBackAsWritten();
    void agreement_data();
    void agreement();
};

void TstA1StoredColumns::listReadsBackAsWritten()
{
    QVector<Vtl15SmstColumnDescription> columns = voltageColumns(1, 3);
    // A harmonic order, an order of none, the value type's flags and the minimum-current flag of
    // the data-type field.
    columns.append(Vtl15SmstColumnDescription(
        Vtl15CmgValueType(MTVoltageHarmonics, MeasureChannel_L2N, Vtl15CmgValueType::kValueMaximum,
                          7, true, true),
        Averaging_200ms, 1,
        quint16(DataType_Int16 | Vtl15SmstColumnDescription::kMinimumCurrentFlag)));
    const QByteArray bytes = A1StoredColumns::encode(columns);
    QCOMPARE(bytes.size(), A1StoredColumns::kHeadBytes + A1StoredColumns::kColumnBytes * 5);
    QVector<Vtl15SmstColumnDescription> read;
    QVERIFY(A1StoredColumns::decode(bytes, &read));
    QCOMPARE(read, columns);
    QCOMPARE(read.first().valueType().harmonicOrder(), Vtl15CmgValueType::kNoHarmonicOrder);
    QCOMPARE(read.last().valueType().harmonicOrder(), qint8(7));
    QVERIFY(read.last().hasMinimumCurrentFlag());
    QVERIFY(read.last().valueType().calculated() && read.last().valueType().alternate());
    QVERIFY(!read.first().valueType().calculated() && !read.first().valueType().alternate());
    // Cut, longer, of another format version, empty.
    QVERIFY(!A1StoredColumns::decode(bytes.left(bytes.size() - 1), &read));
    QVERIFY(!A1StoredColumns::decode(bytes + QByteArray(1, '\0'), &read));
    QByteArray otherVersion = bytes;
    otherVersion[0] = char(A1StoredColumns::kFormatVersion + 1);
    QVERIFY(!A1StoredColumns::decode(otherVersion, &read));
    QVERIFY(!A1StoredColumns::decode(QByteArray(), &read));
    QVERIFY(A1StoredColumns::decode(A1StoredColumns::encode({}), &read));
    QVERIFY(read.isEmpty());
}

void TstA1StoredColumns::agreement_data()
{
    QTest::addColumn<int>("writtenPhases"); // the voltage columns the records were written with
    QTest::addColumn<bool>("listStored");
    QTest::addColumn<bool>("listDamaged");
    QTest::addColumn<bool>("agrees"); // with the columns of three phases

    QTest::newRow("list as the columns") << 3 << true << false << true;
    QTest::newRow("list of a column more") << 4 << true << false << false;
    QTest::newRow("list of a column fewer") << 2 << true << false << false;
    QTest::newRow("list damaged") << 3 << true << true << false;
    // An archive of an earlier build: its records tell only their length.
    QTest::newRow("no list, records as long") << 3 << false << false << true;
    QTest::newRow("no list, records longer") << 4 << false << false << false;
    QTest::newRow("no list, records shorter") << 2 << false << false << false;
}

void TstA1StoredColumns::agreement()
{
    QFETCH(int, writtenPhases);
    QFETCH(bool, listStored);
    QFETCH(bool, listDamaged);
    QFETCH(bool, agrees);

    // The user's set as it was written; the norm's set as the columns give it, with its list.
    A1TestArchive archive;
    QVERIFY(archive.isOpen());
    const QVector<Vtl15SmstColumnDescription> written = voltageColumns(0, writtenPhases);
    QVector<quint64> ends;
    QVector<QByteArray> records;
    for (int i = 1; i <= kRecords; ++i) {
        ends.append(quint64(i) * kTenMinutesKeys);
        records.append(QByteArray(bytesOf(written), char(i)));
    }
    QCOMPARE(archive.add(0, Averaging_10min, ends, records), Status_Ok);
    if (listStored) {
        QByteArray list = A1StoredColumns::encode(written);
        if (listDamaged)
            list.chop(1);
        QCOMPARE(archive.archive().addEntryData(a1ColumnsEntryName(0), list, true), Status_Ok);
    }
    const QVector<Vtl15SmstColumnDescription> norm = voltageColumns(1, 3);
    QVector<QByteArray> normRecords(kRecords, QByteArray(bytesOf(norm), 'n'));
    QCOMPARE(archive.add(1, Averaging_10min, ends, normRecords), Status_Ok);
    QCOMPARE(
        archive.archive().addEntryData(a1ColumnsEntryName(1), A1StoredColumns::encode(norm), true),
        Status_Ok);

    QVector<Vtl15SmstColumnDescription> now = voltageColumns(0, 3) + norm;
    if (!agrees)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^A1 ")));
    QCOMPARE(A1StoredColumns::agreement(archive.archive(), now) == A1StoredColumns::Agreement::Same,
             agrees);
    // Each set is checked on its own: the norm's alone always agrees.
    QCOMPARE(A1StoredColumns::agreement(archive.archive(), norm), A1StoredColumns::Agreement::Same);
}

VTL_TEST_MAIN_CORE(TstA1StoredColumns)
#include "tst_a1storedcolumns.moc"
