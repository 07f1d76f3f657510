/*
 * Checks the estimate of how many bytes a recording takes per second, and the size of one waveform
 * record by frequency code. A small schema fixes the record at 14 bytes, so an expected value can
 * be worked out by hand: record bytes plus waveform size times stored channels, divided by the
 * record period in seconds. The tests set up a measurement point on a fake analyzer, choose
 * averaging code and waveform channels, and pass it with the schema and the waveform size to
 * estimateRecordingMemory. Qt Test runs a slot once for each row that the slot of the same name
 * with _data adds.
 */
#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "RecordingMemory.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15ImimMeasurerSchema.h"
#include "Vtl15SmstDataType.h"

using namespace Vtl15;

namespace {

// A schema of three 32-bit columns and one 16-bit column: 14 bytes a record.
class FourteenByteSchema final : public Vtl15ImimMeasurerSchema
{
public:
    // The record kind goes straight to the base class. Kind 0 follows the averaging time of the
    // point, while kind 1 gets the fixed 600 s period in normRecordsTakeTheNormsPeriod.
    explicit FourteenByteSchema(int recordKind = 0)
        : Vtl15ImimMeasurerSchema(recordKind)
    {
    }
    Vtl15CmstAggregateColumnDescriptionRecord columnDescriptions() const override
    {
        QVector<Vtl15SmstColumnDescription> columns;
        // The second argument is 4 for the 16-bit column too, so the size has to come from the
        // data type: 3 * 4 + 2 = 14. Counting the 4 instead would give 16 and fail the estimates
        // below.
        for (int i = 0; i < 3; ++i)
            columns << Vtl15SmstColumnDescription(Vtl15CmgValueType(), 4, 0, DataType_Int32);
        columns << Vtl15SmstColumnDescription(Vtl15CmgValueType(), 4, 0, DataType_Int16);
        return Vtl15CmstAggregateColumnDescriptionRecord(columns);
    }
};

} // namespace

class TestRecordingMemory : public QObject
{
    Q_OBJECT

private slots:
    void waveformRecordSizeByFrequency_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("size");
        QTest::newRow("50 Hz") << 0 << 614;
        QTest::newRow("60 Hz") << 1 << 512;
        // Size 0 stands for a code without waveform records, known or not. In the estimate such a
        // size makes the waveform part vanish, as the row "waveform size 0" shows.
        QTest::newRow("400 Hz") << 2 << 0;
        QTest::newRow("unknown") << 9 << 0;
    }
    void waveformRecordSizeByFrequency()
    {
        QFETCH(int, code);
        QFETCH(int, size);
        QCOMPARE(waveformRecordSizeOf(quint8(code)), size);
    }

    void estimate_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("factor");
        QTest::addColumn<bool>("voltage");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("withNeutral");
        QTest::addColumn<double>("expected");
        // Mains 3: wye with N (three phase voltages, three currents); 1: single phase.
        QTest::newRow("record only, 1 s") << 3 << 4 << 614 << false << false << false << 14.0;
        // Averaging code 13 means 600 s, so 14 bytes every 10 minutes are about 0.023 bytes a
        // second. The result must stay a fraction; whole numbers would turn it into 0.
        QTest::newRow("record only, 10 min")
            << 3 << 13 << 614 << false << false << false << 14.0 / 600.0;
        // Three phase voltages and NPE make four channels: 14 + 614 * 4 = 2470 bytes every 10 s,
        // or 247 a second.
        QTest::newRow("voltage with NPE, 10 s")
            << 3 << 7 << 614 << true << false << true << (14.0 + 614.0 * 4) / 10.0;
        // Without NPE three channels remain: 14 + 614 * 3 = 1856 bytes every 10 s, or 185.6 a
        // second.
        QTest::newRow("voltage without NPE, 10 s")
            << 3 << 7 << 614 << true << false << false << (14.0 + 614.0 * 3) / 10.0;
        QTest::newRow("current with N, 1 s")
            << 3 << 4 << 512 << false << true << true << 14.0 + 512.0 * 4;
        // Single phase stores one voltage and one current channel, so 14 + 614 + 614 = 1242 bytes
        // every 3 s give 414 a second.
        QTest::newRow("both, single phase, 3 s")
            << 1 << 5 << 614 << true << true << false << (14.0 + 614.0 + 614.0) / 3.0;
        QTest::newRow("waveform size 0") << 3 << 4 << 0 << true << true << true << 14.0;
        // Periodic waveforms are not offered at half period; its values come in 200 ms records.
        QTest::newRow("half period") << 3 << 1 << 614 << true << true << false << 70.0;
        // Codes 20 and 19 yield no record period. The estimate is then 0 even with voltage
        // waveforms chosen, so there is no division by a zero length.
        QTest::newRow("all: no length") << 3 << 20 << 614 << true << false << false << 0.0;
        QTest::newRow("not a code") << 3 << 19 << 614 << true << false << false << 0.0;
    }
    void estimate()
    {
        QFETCH(int, mains);
        QFETCH(int, averaging);
        QFETCH(int, factor);
        QFETCH(bool, voltage);
        QFETCH(bool, current);
        QFETCH(bool, withNeutral);
        QFETCH(double, expected);

        // The point is given the address of the analyzer twice. Declared first, the analyzer is
        // destroyed last and stays valid as long as the point.
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsMeasurementPoint point;
        Vtl15CpsGeneral& general = point.general();
        general.setAnalyzer(&analyzer);
        general.setMainsType(quint8(mains));
        general.setClampsType(1);
        // One flag switches both the NPE voltage and the N current. A row still counts just the
        // neutral channel of the quantity it stores, because the voltage and current checks are
        // set separately below.
        general.setNpeVoltageEnabled(withNeutral);
        general.setNCurrentEnabled(withNeutral);
        general.setAveragingTime(quint8(averaging));
        point.oscillogram().setRecordingCapabilities(&analyzer);
        // The second index picks the quantity: 0 is voltage, 1 is current. Both are set
        // explicitly, so a row does not depend on what the point checks by default.
        point.oscillogram().setCheckedStored(0, 0, voltage);
        point.oscillogram().setCheckedStored(0, 1, current);

        const double bytes = estimateRecordingMemory(FourteenByteSchema(), factor, point);
        // Divisions such as 14.0 / 600.0 are inexact in binary, so a tiny absolute difference is
        // allowed. The message prints both numbers on failure.
        QVERIFY2(qAbs(bytes - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 != %2").arg(bytes).arg(expected)));
    }

    // The length of a period follows the nominal frequency; the half-period records keep 200 ms.
    void periodAtTheNominalFrequency_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<double>("expected");
        QTest::newRow("period, 50 Hz") << 0 << 2 << 14.0 / 0.02;
        // The period is the rounded 0.016666667 s, not 1 / 60. It gives about 839.99998 instead of
        // 840, a difference of about 0.000017 that exceeds the tolerance of 0.000001 below, so the
        // estimate has to use the rounded constant too.
        QTest::newRow("period, 60 Hz") << 1 << 2 << 14.0 / 0.016666667;
        QTest::newRow("half period, 60 Hz") << 1 << 1 << 70.0;
        QTest::newRow("200 ms, 60 Hz") << 1 << 3 << 70.0;
    }
    void periodAtTheNominalFrequency()
    {
        QFETCH(int, frequency);
        QFETCH(int, averaging);
        QFETCH(double, expected);
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&analyzer);
        point.general().setMainsType(3);
        point.general().setNominalFrequency(quint8(frequency));
        point.general().setAveragingTime(quint8(averaging));
        point.oscillogram().setRecordingCapabilities(&analyzer);
        // With both waveform kinds off the factor 614 has no effect, and the result depends on the
        // 14 bytes and the period alone.
        point.oscillogram().setCheckedStored(0, 0, false);
        point.oscillogram().setCheckedStored(0, 1, false);
        const double bytes = estimateRecordingMemory(FourteenByteSchema(), 614, point);
        QVERIFY2(qAbs(bytes - expected) < 1e-6,
                 qPrintable(QStringLiteral("%1 != %2").arg(bytes).arg(expected)));
    }

    // The norm's records come at the norm's 10 minutes, whatever the user's averaging.
    void normRecordsTakeTheNormsPeriod()
    {
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&analyzer);
        point.general().setMainsType(3);
        point.general().setAveragingTime(4);
        point.oscillogram().setRecordingCapabilities(&analyzer);
        point.oscillogram().setCheckedStored(0, 0, false);
        point.oscillogram().setCheckedStored(0, 1, false);
        // The same point is estimated twice, and just the record kind differs: averaging code 4
        // gives 14 bytes every second, kind 1 gives 14 bytes every 600 s.
        QCOMPARE(estimateRecordingMemory(FourteenByteSchema(0), 614, point), 14.0);
        QCOMPARE(estimateRecordingMemory(FourteenByteSchema(1), 614, point), 14.0 / 600.0);
    }
};

VTL_TEST_MAIN_CORE(TestRecordingMemory)
#include "tst_recordingmemory.moc"
