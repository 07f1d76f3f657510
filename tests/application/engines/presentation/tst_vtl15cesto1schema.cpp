// The O1 schema of a measurement point: recorded waveforms as the oscillogram settings say and the
// RMS channels (currents only when the point allows clamps), each over the channels of the mains
// type with N-PE or N when those are recorded, in ascending channel order; the N channel marked as
// calculated when the point calculates the N current.

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CestO1Schema.h"
#include "Vtl15CpsMeasurementPoint.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

QVector<Vtl15CmgValueType> types(quint8 measureType, const QVector<quint8>& channels, qint32 value)
{
    QVector<Vtl15CmgValueType> list;
    for (quint8 channel : channels)
        list.append(Vtl15CmgValueType(measureType, channel, value, 0));
    return list;
}

} // namespace

class TestO1Schema : public QObject
{
    Q_OBJECT

private slots:
    void valueTypes_data();
    void valueTypes();
};

void TestO1Schema::valueTypes_data()
{
    QTest::addColumn<quint8>("mainsType");
    QTest::addColumn<QList<quint8>>("allowedClamps");
    QTest::addColumn<quint8>("clamps");
    QTest::addColumn<bool>("neutrals");
    QTest::addColumn<bool>("voltageWaveforms");
    QTest::addColumn<bool>("currentWaveforms");
    QTest::addColumn<QVector<Vtl15CmgValueType>>("waveforms");
    QTest::addColumn<QVector<Vtl15CmgValueType>>("rms");
    QTest::newRow("wye with neutrals, both waveforms")
        << quint8(3) << QList<quint8>{0, 1, 2} << quint8(1) << true << true << true
        << (types(0, {0, 1, 2, 3}, 252) + types(1, {7, 8, 9, 10}, 252))
        << (types(0, {0, 1, 2, 3}, 253) + types(1, {7, 8, 9, 10}, 253));
    QTest::newRow("delta: line-to-line voltages, no neutral, voltage waveforms")
        << quint8(4) << QList<quint8>{0, 1, 2} << quint8(1) << true << true << false
        << types(0, {4, 5, 6}, 252) << (types(0, {4, 5, 6}, 253) + types(1, {7, 8, 9}, 253));
    QTest::newRow("wye without neutrals, current waveforms")
        << quint8(3) << QList<quint8>{0, 1, 2} << quint8(1) << false << false << true
        << types(1, {7, 8, 9}, 252) << (types(0, {0, 1, 2}, 253) + types(1, {7, 8, 9}, 253));
    QTest::newRow("single phase, clamps not allowed")
        << quint8(1) << QList<quint8>{1, 2} << quint8(0) << false << false << false
        << QVector<Vtl15CmgValueType>() << types(0, {0}, 253);
}

void TestO1Schema::valueTypes()
{
    QFETCH(quint8, mainsType);
    QFETCH(QList<quint8>, allowedClamps);
    QFETCH(quint8, clamps);
    QFETCH(bool, neutrals);
    QFETCH(bool, voltageWaveforms);
    QFETCH(bool, currentWaveforms);
    QFETCH(QVector<Vtl15CmgValueType>, waveforms);
    QFETCH(QVector<Vtl15CmgValueType>, rms);
    FakeRecordingAnalyzer analyzer;
    analyzer.clamps = allowedClamps;
    Vtl15CpsMeasurementPoint point;
    point.general().setAnalyzer(&analyzer);
    point.oscillogram().setRecordingCapabilities(&analyzer);
    point.general().setClampsType(clamps);
    point.general().setMainsType(mainsType);
    point.general().setNpeVoltageEnabled(neutrals);
    point.general().setNCurrentEnabled(neutrals);
    point.general().setNCurrentCalculationEnabled(neutrals);
    point.oscillogram().setChecked(0, 0, voltageWaveforms);
    point.oscillogram().setChecked(0, 1, currentWaveforms);

    const Vtl15CestO1Schema schema(point.oscillogram(), point.general());
    QCOMPARE(schema.waveformValueTypes(), waveforms);
    QCOMPARE(schema.rmsValueTypes(), rms);
    // Equality leaves the flags out: the N channel alone is marked as calculated.
    for (const Vtl15CmgValueType& type : schema.rmsValueTypes())
        QCOMPARE(type.calculated(), quint8(type.channel()) == 10);
}

VTL_TEST_MAIN_CORE(TestO1Schema)
#include "tst_vtl15cesto1schema.moc"
