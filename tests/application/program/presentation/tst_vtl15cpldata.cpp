/*
 * Drives the live data records through their setters and getters and checks which writes emit
 * signalDataChanged, what is refused and what clear() leaves behind. Signal counts are cumulative
 * within a test, so an expected number depends on all the calls after the spy was created.
 * QTest::ignoreMessage has to come before the call that warns, and a registered message that does
 * not arrive fails the test. A function with a _data twin runs once per row of that table.
 */
#include "Vtl15CplHarmonicsData.h"
#include "Vtl15CplInterharmonicsData.h"
#include "Vtl15CplMeasurementsData.h"
#include "Vtl15CplPhasorData.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15CplTimePlotData.h"
#include "Vtl15CplWaveformsData.h"
#include "Vtl15NumericUtilities.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

namespace {

// Element i holds start + i, so one value tells both the vector and the position it came from: 350
// can only be index 50 of ramp(51, 300).
QVector<float> ramp(int size, float start)
{
    QVector<float> values(size);
    for (int i = 0; i < size; ++i)
        values[i] = start + float(i);
    return values;
}

// Uses isnan because NaN compares unequal to itself. An empty vector passes too, so a caller that
// cares about the length has to check the size as well.
bool allNaN(const QVector<float>& values)
{
    for (float value : values) {
        if (!std::isnan(value))
            return false;
    }
    return true;
}

} // namespace

// The live data records the adapters fill and the views read.
class TstVtl15CplData : public QObject
{
    Q_OBJECT

private slots:
    // Rows run from 0 to 63 and columns from 0 to 7, and a fresh table reads NaN at both corners.
    void measurementsTable()
    {
        Vtl15CplMeasurementsData data;
        QVERIFY(std::isnan(data.value(0, 0)) && std::isnan(data.value(63, 7)));
        QSignalSpy spy(&data, &Vtl15Ipg::signalDataChanged);
        // The named pair and (63, 7) address the same cell, so the second write repeats a stored
        // value. The third puts NaN over NaN, which must also count as unchanged; that leaves one
        // signal from three writes.
        data.setValue(Vtl15CplMeasurementsData::Measure_Temperature,
                      Vtl15CplMeasurementsData::Phase_Total, 21.5f);
        data.setValue(63, 7, 21.5f);
        data.setValue(0, 0, invalidFloat());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(data.value(63, 7), 21.5f);

        // A position outside the table warns on writing and on reading. The write is dropped
        // without a signal, and the read gives 0.0, not the NaN of an unset cell.
        QTest::ignoreMessage(QtWarningMsg, "Wrong position 64 0");
        data.setValue(64, 0, 1.0f);
        QTest::ignoreMessage(QtWarningMsg, "Wrong position 0 8");
        QCOMPARE(data.value(0, 8), 0.0f);
        QTest::ignoreMessage(QtWarningMsg, "Wrong position -1 0");
        QCOMPARE(data.value(-1, 0), 0.0f);
        QCOMPARE(spy.count(), 1);

        // Clearing sets the cells back to NaN and signals once for the whole table, not once per
        // cell.
        data.clear();
        QCOMPARE(spy.count(), 2);
        QVERIFY(std::isnan(data.value(63, 7)));
    }

    // A measure has a slot for a single phase wire or N. PE has none, and a combination of wire
    // flags such as L1|L2 is refused as well.
    void phasorValuesByWire_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("L1") << int(Wire_L1) << true;
        QTest::newRow("N") << int(Wire_N) << true;
        QTest::newRow("PE") << int(Wire_PE) << false;
        QTest::newRow("L1+L2") << int(Wire_L1 | Wire_L2) << false;
    }

    void phasorValuesByWire()
    {
        QFETCH(int, wire);
        QFETCH(bool, accepted);
        Vtl15CplPhasorData data;
        QSignalSpy spy(&data, &Vtl15Ipg::signalDataChanged);
        // Each registration swallows one message, and both the write and the read below warn, so
        // the same text is registered twice.
        if (!accepted) {
            const QString text = QStringLiteral("Wrong position measurement: 4 wire: %1").arg(wire);
            QTest::ignoreMessage(QtWarningMsg, qPrintable(text));
            QTest::ignoreMessage(QtWarningMsg, qPrintable(text));
        }
        data.setValue(Vtl15CplPhasorData::Measure_AngleUI, Wire(wire), 0.5f);
        const float read = data.value(Vtl15CplPhasorData::Measure_AngleUI, Wire(wire));
        QCOMPARE(spy.count(), accepted ? 1 : 0);
        // A refused read gives NaN, while an accepted one gives back the 0.5 just written.
        QCOMPARE(std::isnan(read), !accepted);
    }

    void phasorMeasureOutOfRangeAndExtras()
    {
        Vtl15CplPhasorData data;
        // Measures end at 4, the angle used in the test above, so 5 is the first one refused. This
        // read comes before the spy exists and has no part in the counts below.
        QTest::ignoreMessage(QtWarningMsg, "Wrong position measurement: 5 wire: 1");
        QVERIFY(std::isnan(data.value(5, Wire_L1)));
        QSignalSpy spy(&data, &Vtl15Ipg::signalDataChanged);
        // The repeated voltage coefficient is silent, so these three calls give two signals.
        data.setVoltageAsymmetry(Vtl15CplPhasorData::AsymmetryCoefficient_ZeroSequence, 1.5f);
        data.setVoltageAsymmetry(Vtl15CplPhasorData::AsymmetryCoefficient_ZeroSequence, 1.5f);
        data.setCurrentAsymmetry(Vtl15CplPhasorData::AsymmetryCoefficient_NegativeSequence, 2.0f);
        QCOMPARE(spy.count(), 2);
        // Index 1 is the zero sequence. For current just the negative sequence was set, so its
        // index 1 is still NaN, which shows that voltage and current are stored apart.
        QCOMPARE(data.voltageAsymmetry(1), 1.5f);
        QVERIFY(std::isnan(data.currentAsymmetry(1)));
        QTest::ignoreMessage(QtWarningMsg, "Invalid asymmetry coefficient 2");
        data.setCurrentAsymmetry(2, 1.0f);

        // The block has its full size before anything is stored, so a reader never meets a shorter
        // one here.
        QCOMPARE(data.probesSetup().size(), Vtl15CplPhasorData::kProbesSetupSize);
        const QByteArray block(24, '\x5a');
        data.setProbesSetup(block);
        // A block one byte short is refused as a whole: the earlier 24 bytes stay and no signal
        // follows, which takes the count from 2 to 3 and not to 4.
        QTest::ignoreMessage(QtWarningMsg, "Invalid probes setup size 23");
        data.setProbesSetup(QByteArray(23, '\x01'));
        QCOMPARE(data.probesSetup(), block);
        QCOMPARE(spy.count(), 3);
    }

    // Unit 0 selects absolute values whatever the base is. With unit 1 the base decides between
    // percent of the fundamental (0) and percent of RMS (1).
    void harmonicsSelection_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("base");
        QTest::addColumn<float>("first");
        QTest::newRow("absolute") << 0 << 0 << 100.0f;
        QTest::newRow("absolute, base ignored") << 0 << 1 << 100.0f;
        QTest::newRow("percent of fundamental") << 1 << 0 << 200.0f;
        QTest::newRow("percent of RMS") << 1 << 1 << 300.0f;
    }

    void harmonicsSelection()
    {
        QFETCH(int, unit);
        QFETCH(int, base);
        QFETCH(float, first);
        Vtl15CplHarmonicsData data;
        // The three vectors start at 100, 200 and 300, so the first element returned names the
        // vector that was selected.
        data.setVoltageValues(ramp(51, 100.0f));
        data.setVoltagePercentOfFundamental(ramp(51, 200.0f));
        data.setVoltagePercentOfRms(ramp(51, 300.0f));
        data.setCurrentValues(ramp(51, 100.0f));
        data.setCurrentPercentOfFundamental(ramp(51, 200.0f));
        data.setCurrentPercentOfRms(ramp(51, 300.0f));
        QCOMPARE(data.voltageHarmonics(unit, base).value(0), first);
        // Reads the last of the 51 orders: for unit 1 and base 0 that is 200 + 50 = 250.
        QCOMPARE(data.currentHarmonics(unit, base).value(50), first + 50.0f);
    }

    // A new record already holds 51 NaN values per vector, so views can index it before data
    // arrives.
    void harmonicsRefusals()
    {
        Vtl15CplHarmonicsData data;
        QVERIFY(allNaN(data.phaseU()) && data.phaseU().size() == 51);
        QVERIFY(std::isnan(data.kFactor()) && std::isnan(data.thdU(0)));
        QSignalSpy spy(&data, &Vtl15Ipg::signalDataChanged);

        // The warning gives the received size, then the required one. The short vector is not
        // copied in part; the stored one stays all NaN.
        QTest::ignoreMessage(QtWarningMsg, "Invalid vector size 50/51");
        data.setActivePowerValues(ramp(50, 1.0f));
        QVERIFY(allNaN(data.activePowerHarmonics()));
        // Four signals come from this block: the first power vector, the K factor 1.2 and the two
        // THD values. The repeated vector and the NaN written over a NaN K factor are silent.
        data.setActivePowerValues(ramp(51, 1.0f));
        data.setActivePowerValues(ramp(51, 1.0f));
        data.setKFactor(invalidFloat());
        data.setKFactor(1.2f);
        data.setVoltageThdRms(3.0f);
        data.setVoltageThdFundamental(4.0f);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(data.thdU(Vtl15CplHarmonicsData::kBaseRms), 3.0f);
        QCOMPARE(data.thdU(Vtl15CplHarmonicsData::kBaseFundamental), 4.0f);

        // The numbers in the warning are the unit and then the base. A bad selection returns an
        // empty vector, so callers must not index the result unchecked.
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument 2 0");
        QVERIFY(data.voltageHarmonics(2, 0).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument 1 2");
        QVERIFY(data.currentHarmonics(1, 2).isEmpty());
        // A bad base for a THD value reads as 0.0, unlike a value that was never set, which reads
        // as NaN.
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument 2");
        QCOMPARE(data.thdI(2), 0.0f);

        data.clear();
        QCOMPARE(spy.count(), 5);
        QVERIFY(allNaN(data.activePowerHarmonics()) && std::isnan(data.kFactor()));
    }

    // Follows the same selection scheme as the harmonics: (1, 1) is percent of RMS, and TID index
    // 1 is the RMS base while 0 is the fundamental.
    void interharmonics()
    {
        Vtl15CplInterharmonicsData data;
        QSignalSpy spy(&data, &Vtl15Ipg::signalDataChanged);
        data.setCurrentPercentOfRms(ramp(51, 5.0f));
        data.setVoltageTidRms(0.3f);
        data.setVoltageTidFundamental(0.4f);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(data.currentInterharmonics(1, 1).value(0), 5.0f);
        QCOMPARE(data.tidU(1), 0.3f);
        QCOMPARE(data.tidU(0), 0.4f);
        // A vector that is too long is refused like a short one and is not cut to 51 values, so
        // the count stays at 3.
        QTest::ignoreMessage(QtWarningMsg, "Invalid vector size 52/51");
        data.setVoltageValues(ramp(52, 0.0f));
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument 3 0");
        QVERIFY(data.voltageInterharmonics(3, 0).isEmpty());
        QCOMPARE(spy.count(), 3);
    }

    // The repeated sample vector contains NaN. A plain element comparison would see a difference
    // each time; the expected count of 3 needs one that treats NaN as equal to NaN.
    void waveforms()
    {
        Vtl15CplWaveformsData data;
        QSignalSpy spy(&data, &Vtl15Ipg::signalDataChanged);
        data.setVoltageSamples({1.0f, invalidFloat()});
        data.setVoltageSamples({1.0f, invalidFloat()});
        data.setCurrentSamplingRate(6400.0);
        data.setCurrentSamplingRate(6400.0);
        data.setFrequency(50.0);
        QCOMPARE(spy.count(), 3);
        // After clear() the samples are an empty vector and the frequency is 0.0, not NaN.
        data.clear();
        QCOMPARE(spy.count(), 4);
        QVERIFY(data.voltageSamples().isEmpty());
        QCOMPARE(data.frequency(), 0.0);
    }

    void timePlotKeepsStampedHistory()
    {
        Vtl15CplTimePlotData data;
        QSignalSpy spy(&data, &Vtl15Ipg::signalDataChanged);
        // Taken before the first append, which passes no time: the record stamps such a sample
        // itself, so its stamp cannot be earlier than this. A default sample set holds NaN.
        const QDateTime before = QDateTime::currentDateTime();
        data.append(Vtl15CplTimePlotSampleSet(230.0f, 5.0f));
        data.append(Vtl15CplTimePlotSampleSet());
        QCOMPARE(data.count(), 2);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(data.voltageSamples().at(0), 230.0f);
        QVERIFY(std::isnan(data.currentSamples().at(1)));
        QVERIFY(data.timeStamps().at(0) >= before);

        const QDateTime stamp(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        // Starts at 2 because two samples are already stored, so from there on sample i has the
        // voltage i. The loop ends with the history exactly full.
        for (int i = data.count(); i < Vtl15CplTimePlotData::kMaximumSampleCount; ++i)
            data.append(Vtl15CplTimePlotSampleSet(float(i), 0.0f), stamp);
        QCOMPARE(data.count(), Vtl15CplTimePlotData::kMaximumSampleCount);
        // One append to a full history removes a whole block of old samples. The first voltage
        // left must be above 230, and sample i holds i, so at least samples 0 to 230 are gone, 231
        // in all.
        data.append(Vtl15CplTimePlotSampleSet(-1.0f, 0.0f), stamp);
        QVERIFY(data.count() <= Vtl15CplTimePlotData::kMaximumSampleCount);
        QCOMPARE(data.voltageSamples().last(), -1.0f);
        // The oldest samples went first.
        QVERIFY(data.voltageSamples().first() > 230.0f);
        // Time stamps, voltages and currents are parallel lists, so they must be trimmed by the
        // same amount or an index would no longer pair them.
        QCOMPARE(data.timeStamps().size(), data.count());
        QCOMPARE(data.currentSamples().size(), data.count());
    }

    void statusTexts()
    {
        Vtl15CplStatusData status;
        // A field that was never set reads as this placeholder text.
        QCOMPARE(status.text(Vtl15CplStatusData::Field_Battery), QStringLiteral("Not available"));
        QSignalSpy data(&status, &Vtl15Ipg::signalDataChanged);
        status.setText(Vtl15CplStatusData::Field_FreeMemory, QStringLiteral("42,5%"));
        status.setText(Vtl15CplStatusData::Field_FreeMemory, QStringLiteral("42,5%"));
        // An empty text is a value of its own: it differs from the placeholder, so it signals, and
        // it is read back empty.
        status.setText(Vtl15CplStatusData::Field_Reserved15, QString());
        QCOMPARE(data.count(), 2);
        QCOMPARE(status.text(Vtl15CplStatusData::Field_Reserved15), QString());

        // Unlike the measurement and harmonics records, the status record clears without a signal,
        // so the count stays at 2.
        status.clear();
        QCOMPARE(data.count(), 2);
        QCOMPARE(status.text(Vtl15CplStatusData::Field_FreeMemory),
                 QStringLiteral("Not available"));
    }

    void statusStateAndGps()
    {
        Vtl15CplStatusData status;
        // The recording state reports through signalConfigChanged and the other status values
        // through signalDataChanged, so each has its own spy.
        QSignalSpy config(&status, &Vtl15Ipg::signalConfigChanged);
        QSignalSpy data(&status, &Vtl15Ipg::signalDataChanged);
        status.setRecordingState(Vtl15CplStatusData::AnalyzerState_InProgress);
        status.setRecordingState(Vtl15CplStatusData::AnalyzerState_InProgress);
        QCOMPARE(config.count(), 1);
        QVERIFY(status.isRecording());

        status.setGps2dFix(true);
        status.setGpsTimeFix(true);
        status.setGpsTimeSynchronized(true);
        // The level is limited to 4 before it is compared and stored, so the following write of 4
        // changes nothing.
        status.setGpsSignalLevel(9);
        QCOMPARE(status.gpsSignalLevel(), quint8(4));
        status.setGpsSignalLevel(4);
        status.setSimCardRequest(Vtl15CplStatusData::SimCardRequest_Puk);
        status.setSimCardRequest(Vtl15CplStatusData::SimCardRequest_Puk);
        // The three GPS flags, the level and the SIM request give one signal each: 5.
        QCOMPARE(data.count(), 5);

        status.clear();
        // One config and five data signals were counted before, so a sum of 6 shows that clear()
        // emitted neither kind.
        QCOMPARE(config.count() + data.count(), 6);
        QCOMPARE(status.recordingState(), 0u);
        QVERIFY(!status.isGps2dFix() && !status.isGpsTimeFix() && !status.isGpsTimeSynchronized());
        QCOMPARE(status.gpsSignalLevel(), quint8(0));
        QCOMPARE(status.simCardRequest(), 0);
    }

    void statusCurrentPointSignalsNewIndexOnly()
    {
        Vtl15CplStatusData status;
        QSignalSpy spy(&status, &Vtl15CplStatusData::signalCurrentPointChanged);
        // The first report signals even for index 0, although 0 is also what the record gives back
        // after clear(). With the change to 2 that makes two signals, and the repeated 2 adds
        // none.
        status.setCurrentPoint(Vtl15CmgMeasurementPointNumber(0));
        status.setCurrentPoint(Vtl15CmgMeasurementPointNumber(2));
        status.setCurrentPoint(Vtl15CmgMeasurementPointNumber(2));
        QCOMPARE(spy.count(), 2);
        // Clearing does not signal, and the point last reported is still what listeners show.
        status.clear();
        QCOMPARE(status.currentPoint().index(), 0);
        // The last reported index is kept apart from the current point. After clear() the current
        // index is 0, but 2 was the last one reported, so setting 2 again is silent while 1
        // signals.
        status.setCurrentPoint(Vtl15CmgMeasurementPointNumber(2));
        QCOMPARE(spy.count(), 2);
        status.setCurrentPoint(Vtl15CmgMeasurementPointNumber(1));
        QCOMPARE(spy.count(), 3);
    }

    // Code 0 has a text of its own, whereas 8, the first code past the list, gives an empty string
    // and no warning.
    void stateTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Unknown state";
        QTest::newRow("1") << 1 << "Recording stopped";
        QTest::newRow("2") << 2 << "Logging in progress";
        QTest::newRow("3") << 3 << "Format";
        QTest::newRow("4") << 4 << "No memory card";
        QTest::newRow("5") << 5 << "Memory card failure";
        QTest::newRow("6") << 6 << "Waiting for PIN";
        QTest::newRow("7") << 7 << "Update in progress";
        QTest::newRow("8") << 8 << "";
    }

    void stateTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QCOMPARE(Vtl15CplStatusData::stateText(state), text);
    }
};

// The test class is declared in a .cpp file, so the generated .moc has to be included at the end;
// without it the meta-object would be undefined at link time.
VTL_TEST_MAIN_CORE(TstVtl15CplData)
#include "tst_vtl15cpldata.moc"
