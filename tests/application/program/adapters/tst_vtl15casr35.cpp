// ctest-variants: dst
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "FakeSettingsDocuments.h"
#include "GeneralTestData.h"

#include "GroupMaxTime.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR35.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsPeriods.h"

using namespace Vtl15;

namespace {

// Key under which initTestCase registers the analyzer in the lookup and the name each adapter is
// built with. Both uses have to stay the same string, or a lookup by module name would miss the
// fake analyzer.
const QString kModule = QStringLiteral("OQT-R35");
// Goes into the read calls only; write takes no firmware version.
const QString kFirmware = QStringLiteral("1.40");

// Takes the point number counted from 1, as the tests use it (1 to 4), so list access beside it
// needs n - 1.
Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

// The id must belong to a group of exactly the type named in the template argument; a wrong pair
// stops at the assertion in a debug build. The result is a reference obtained through the record,
// so the record has to outlive it. That is why callers keep the configuration in a local instead
// of passing a temporary.
template <typename Group>
const Group& groupOf(const OqtMeterRecordingConfiguration& record, int id)
{
    const auto* group = record.groups().groupAs<Group>(id);
    Q_ASSERT(group);
    return *group;
}

// Reduces a time to its wall-clock fields down to the minute, such as "2024-03-05 08:00". Seconds
// and time zone drop out, so a comparison checks the fields stored for the analyzer and not an
// instant that could be shifted by the zone of the machine.
QString fieldsOf(const Vtl15CmtDateTime& dateTime)
{
    return dateTime.toQDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// Everything but the name stays at its default, so the name works as a marker that tells from
// which record or document a value came. The tests expect such a configuration to convert without
// an error, in contrast to the one without groups in pointFailuresAreReturned.
OqtMeterRecordingConfiguration namedConfiguration(const QString& name)
{
    OqtMeterRecordingConfiguration configuration;
    configuration.setPointName(name);
    return configuration;
}

} // namespace

// Checks the conversion between the settings documents and the analyzer record in both directions.
// Each test fills its own set of documents or a record, runs the adapter's write or read for a
// document index, and compares the status and the other side field by field. Index 0 goes with the
// adapter's local section and index 1 with the remote one. The tests share the analyzer and its
// lookup, and also the static period time offset, which conversions overwrite and which therefore
// is reset before each test.
class TstVtl15CasR35 : public QObject
{
    Q_OBJECT

private:
    // The lookup holds this object's address. Declared first, it is destroyed last, so the stored
    // pointer stays valid for the lookup's whole life.
    FakeGeneralAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

    // Gives a document a known starting name at all its points. A point the conversion skips keeps
    // that name, so a check for another name also proves that the point was written.
    void nameAllPoints(Vtl15Cps& document, const QString& name)
    {
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            document.measurementPoint(number).additional().setPointName(name);
    }

private slots:
    // Qt Test runs this once ahead of the first test, so the registration holds for the whole run.
    void initTestCase() { m_lookup.analyzers.insert(kModule, &m_analyzer); }
    // Runs before each test and each data row. The offset is static, and the adapter stores a new
    // one on write and on read, so without the reset a test could start with the 18000 seconds
    // left by the "-300" row.
    void init() { Vtl15CpsPeriods::setPeriodTimeOffset(0); }

    // An empty record receives a configuration for each of the four points and a quota share for
    // each, from the document's memory section.
    void writeFillsAnEmptyRecord()
    {
        FakeSettingsDocuments documents;
        Vtl15Cps& local = documents.documents[0];
        // Four different shares that add up to 100, so a share written to the wrong point shows up
        // in the comparison.
        const QList<double> shares{10.0, 20.0, 30.0, 40.0};
        for (int n = 1; n <= 4; ++n) {
            local.memory().setSize(point(n), shares[n - 1]);
            local.measurementPoint(point(n)).additional().setPointName(
                QStringLiteral("P%1").arg(n));
        }
        local.gps().setResynchronisationThreshold(120);
        local.gps().setResynchronisationFactor(12.5);

        Vtl15CmsR35Analyzer record;
        // Makes sure that the four configurations counted below were created by write and not by
        // the record's constructor.
        QVERIFY(record.pointConfigurations().isEmpty());
        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).write(0, record), Status_Ok);

        QCOMPARE(record.pointConfigurations().size(), 4);
        QCOMPARE(record.diskQuota().quotas().size(), 4);
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(record.hasPointConfiguration(point(n)));
            QCOMPARE(record.pointConfiguration(point(n)).pointName(), QStringLiteral("P%1").arg(n));
            // The record keeps shares as float and the document as double; the cast gives both
            // sides of the comparison the same type.
            QCOMPARE(record.diskQuota().quota(point(n)), float(shares[n - 1]));
        }
        QCOMPARE(record.gpsConfiguration().trigger(), quint16(120));
        QCOMPARE(record.gpsConfiguration().synchronisationFactor(), 12.5f);
    }

    // A point with a value away from the default in every section reaches the record with the
    // codes, units and scalings of the analyzer: the transducer's primary as nominal voltage, the
    // calculated N current as clamps 255, the hysteresis in tenths of a percent, the RMS record
    // in milliseconds, the waveforms in mains periods, the waveshape duration in whole seconds,
    // the recording periods in the analyzer's UTC, and the IEEE 1459 power groups.
    void writesEverySectionOfAPoint()
    {
        using Config = OqtMeterRecordingConfiguration;
        using Period = Vtl15CpsEventPeriod;
        // Short int forms of the threshold kinds. In the voltage group they end up as threshold0
        // for the maximum, threshold1 for the minimum and threshold2 for MinMin.
        constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
        constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
        constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
        constexpr int kTime = Vtl15CpsSingleEvent::EventThresholdType_Time;
        // Column of the aggregation table. A tick with 130 comes back as registerAverage in the
        // checks below, a tick with 129 as registerMaximum.
        constexpr int kAverage = 130;
        constexpr int kMaximum = 129;

        // This test uses its own analyzer with the recording capabilities switched on and leaves
        // the shared one unchanged for the others. It is declared ahead of the documents because
        // their general section is prepared with its address, so it is destroyed after them.
        FakeRecordingAnalyzer analyzer;
        analyzer.offersRecordingCapabilities = true;
        FakeSettingsDocuments documents;
        // One zone hour plus the summer-time hour: the local clock is 7200 seconds ahead of UTC,
        // which moves the recording period below from 10:00 to 08:00.
        documents.clock.setTimeZone(60);
        documents.clock.setDst(true);
        Vtl15CpsMeasurementPoint& p = documents.documents[0].measurementPoint(point(1));

        Vtl15CpsGeneral& general = p.general();
        // Fills the section as a whole, so it comes before the single settings that follow; they
        // have to be the last word on their fields when write reads them.
        GeneralTestData::prepareWyeAwayFromDefaults(general, &analyzer);
        // Affects the N wire alone: its clamps become 255 while the three phases keep code 2.
        general.setNCurrentCalculationEnabled(true);
        // Tick and value travel separately: the tick becomes the enabled flag of the current
        // zeroing and 0.5 its threshold.
        general.minimumCurrent().setChecked(true);
        general.minimumCurrent().setValue(2, 0.5);
        general.setControlSignalUR1Enabled(true);

        p.aggregate().setChecked(MeasureType(0), kAverage, true);
        // Type 6 is off and type 128 on, on purpose in opposite states. Group 6 of the record can
        // then register averages only if the converter takes the tick from 128; a converter that
        // looked at type 6 would fail the check.
        p.aggregate().setChecked(MeasureType(6), kAverage, false);
        p.aggregate().setChecked(MeasureType(128), kAverage, true);
        p.aggregate().setChecked(MeasureType(234), kAverage, true);
        // Document type and record group have different numbers here: type 33 is found in group 35
        // of the record.
        p.aggregate().setChecked(MeasureType(33), kMaximum, true);

        Vtl15CpsEventOverridable& event = p.event();
        event.setEventChecked(0, true);
        // The limits are set on L1N alone, and the record has one set of thresholds for the
        // voltage group. The NPE limit is kept apart from them and arrives as extraThreshold.
        event.setEventThreshold(0, kMax, MeasureChannel_L1N, 110.0);
        event.setEventThreshold(0, kMin, MeasureChannel_L1N, 90.0);
        event.setEventThreshold(0, kMinMin, MeasureChannel_L1N, 5.0);
        event.setEventThreshold(0, kMax, MeasureChannel_NPE, 2.0);
        event.setEventChecked(1, true);
        event.setEventThreshold(1, kMin, MeasureChannel_L1, 0.5);
        // Phases and N have separate ranges in the record: the 80 of L1 becomes the maximum of
        // range(), the 40 of N the maximum of secondRange(). Different numbers keep a mix-up
        // visible.
        event.setEventThreshold(1, kMax, MeasureChannel_L1, 80.0);
        event.setEventThreshold(1, kMax, MeasureChannel_N, 40.0);
        event.setEventChecked(4, true);
        event.setEventThreshold(4, kMin, MeasureChannel_Any, 99.0);
        event.setEventThreshold(4, kMax, MeasureChannel_Any, 101.0);
        // As with the aggregation, the events of type 128 are stored in group 6, with 3000 as the
        // maximum of its range.
        event.setEventChecked(128, true);
        event.setEventThreshold(128, kMax, MeasureChannel_Any, 3000.0);
        event.setEventChecked(12, true);
        // A single limit in the document fills both energy thresholds of the record, so first and
        // second are each expected to be 1000.
        event.setEventThreshold(12, kMax, MeasureChannel_Any, 1000.0);
        // Sets the limit of order 3 to 5 percent. The record wants volts in its first unit, so the
        // converter works with the transducer's primary: 0.05 * 20000 = 1000, found at index 1 of
        // the 49 values.
        event.setEventThresholdValue(15, kMax, MeasureChannel_Any, 3, 5.0);
        event.setEventChecked(49, true);
        event.setEventThreshold(49, kMax, MeasureChannel_Any, 10.0);
        // A fraction on purpose: the record holds whole seconds and 2.7 has to become 2, so the
        // value is cut off and not rounded to 3.
        event.setEventThreshold(49, kTime, MeasureChannel_Any, 2.7);
        event.setEventChecked(33, true);
        event.setEventThreshold(33, kMax, MeasureChannel_Any, 3.5);

        Vtl15CpsAdditional& additional = p.additional();
        additional.setPointName(QStringLiteral("Feeder 3"));
        additional.setStartMode(StartMode_AccordingTime);
        // Becomes 5.0 in the record, since 0.5 percent is five tenths. The one value of the
        // document is written to the general and to the voltage and current hysteresis.
        additional.setHysteresis(0.5);
        // The first frequency belongs to group 35 and the second to group 36; two different values
        // make a swap visible.
        additional.setControlSignalUR1Frequency(216.5);
        additional.setControlSignalUR2Frequency(183.5);

        // The first argument picks averages (0) or events (1), the second voltage (0) or current
        // (1). Voltage gets only averages and current only events, so each group is checked for
        // one flag set and the other clear. The events of type 1 are switched on above, which
        // waveforms with events depend on.
        p.oscillogram().setChecked(0, 0, true);
        p.oscillogram().setChecked(1, 1, true);

        // Period 2 instead of 1, so that a converter which mixes up the numbering of the intervals
        // is noticed.
        p.periods().period(2).setStartEnabled(true);
        p.periods().period(2).startDateTime().setValue(
            QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::LocalTime));
        p.periods().period(2).setStopEnabled(true);
        p.periods().period(2).stopDateTime().setValue(
            QDateTime(QDate(2024, 3, 6), QTime(10, 30), Qt::LocalTime));

        // The checks below find the length in periodBefore and the pretrigger in periodAfter, for
        // waveforms and for RMS alike. Waveform values are passed on unscaled, 12 and 4.
        p.eventPeriod().setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length,
                                            12);
        p.eventPeriod().setEventPeriodValue(Period::DataType_Oscillogram,
                                            Period::Parameter_Pretrigger, 4);
        // Counted in steps of 100 ms, so 30 becomes 3000 ms and the pretrigger of 7 becomes 700
        // ms.
        p.eventPeriod().setEventPeriodValue(Period::DataType_Rms, Period::Parameter_Length, 30);
        p.eventPeriod().setEventPeriodValue(Period::DataType_Rms, Period::Parameter_Pretrigger, 7);
        // One length for both control signals: groups 35 and 36 are each expected to hold 40,
        // without scaling.
        p.eventPeriod().setEventPeriodValue(Period::DataType_ControlSignals,
                                            Period::Parameter_Length, 40);

        Vtl15CmsR35Analyzer analyzerRecord;
        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).write(0, analyzerRecord), Status_Ok);
        // A local copy taken after write. The group references fetched below point into it, so it
        // has to live until the end of the test.
        const Config record = analyzerRecord.pointConfiguration(point(1));

        // General section.
        QCOMPARE(int(record.mainsType()), 3);
        QCOMPARE(int(record.nominalFrequency()), 1);
        QCOMPARE(record.nominalVoltage(), 20000.0f);
        QCOMPARE(int(record.clamps(Wire_L1)), 2);
        QCOMPARE(int(record.clamps(Wire_L2)), 2);
        QCOMPARE(int(record.clamps(Wire_L3)), 2);
        QCOMPARE(int(record.clamps(Wire_N)), 255);
        // One averaging time per kind of value; general, voltage and current get different codes,
        // so a value stored under the wrong kind is caught.
        QCOMPARE(int(record.averagingTime(Config::ValueKind_General)), 10);
        QCOMPARE(int(record.averagingTime(Config::ValueKind_Voltage)), 3);
        QCOMPARE(int(record.averagingTime(Config::ValueKind_Current)), 4);
        // The fourth wire differs between the two kinds: voltage transducers are checked on PE,
        // current transducers on N. The voltage ratio is 20000 to 100, while the current ratings
        // are 1 to 1 on all their wires.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_PE}) {
            QCOMPARE(record.transducer(Config::ValueKind_Voltage, wire).primary(), 20000.0f);
            QCOMPARE(record.transducer(Config::ValueKind_Voltage, wire).secondary(), 100.0f);
        }
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            QCOMPARE(record.transducer(Config::ValueKind_Current, wire).primary(), 1.0f);
            QCOMPARE(record.transducer(Config::ValueKind_Current, wire).secondary(), 1.0f);
        }
        QVERIFY(record.configurationFlags().aggregateNpe());
        QCOMPARE(int(record.configurationFlags().methodPower()), 1);
        QVERIFY(record.currentZeroing().enabled());
        QCOMPARE(record.currentZeroing().threshold(), 0.5f);

        // Aggregation: group 6 follows the IEEE 1459 reactive power, 234 is a flag.
        QVERIFY(groupOf<Vtl15CmsR35GroupVoltage>(record, 0).parameterConfig().registerAverage());
        QVERIFY(groupOf<Vtl15CmsR35GroupMinMax>(record, 6).parameterConfig().registerAverage());
        QVERIFY(record.configurationFlags().aggregateVolP2P());
        QVERIFY(
            groupOf<Vtl15CmsR35GroupControlSignal>(record, 35).parameterConfig().registerMaximum());

        // Events: voltage limits relative to the nominal value, the frequency range too.
        const auto& voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, 0);
        QVERIFY(voltage.parameterConfig().registerEvents());
        // Voltage and frequency carry 1 here for limits relative to the nominal value. The current
        // group below carries 0, as its limits of 0.5 and 80 are not given relative to a nominal
        // value.
        QCOMPARE(int(voltage.parameterConfig().thresholdValue()), 1);
        QCOMPARE(voltage.thresholds().threshold0(), 110.0f);
        QCOMPARE(voltage.thresholds().threshold1(), 90.0f);
        QCOMPARE(voltage.thresholds().threshold2(), 5.0f);
        QCOMPARE(voltage.extraThreshold(), 2.0f);
        const auto& current = groupOf<Vtl15CmsR35GroupCurrent>(record, 1);
        QCOMPARE(int(current.parameterConfig().thresholdValue()), 0);
        QCOMPARE(current.range().minimum(), 0.5f);
        QCOMPARE(current.range().maximum(), 80.0f);
        QCOMPARE(current.secondRange().maximum(), 40.0f);
        const auto& frequency = groupOf<Vtl15CmsR35GroupMinMax>(record, 4);
        QVERIFY(frequency.parameterConfig().registerEvents());
        QCOMPARE(int(frequency.parameterConfig().thresholdValue()), 1);
        QCOMPARE(frequency.range().minimum(), 99.0f);
        QCOMPARE(frequency.range().maximum(), 101.0f);
        const auto& reactive = groupOf<Vtl15CmsR35GroupMinMax>(record, 6);
        QVERIFY(reactive.parameterConfig().registerEvents());
        QCOMPARE(reactive.range().maximum(), 3000.0f);
        const auto& energy = groupOf<Vtl15CmsR35GroupEnergy>(record, 12);
        QVERIFY(energy.parameterConfig().registerEvents());
        QCOMPARE(energy.thresholds().first(), 1000.0f);
        QCOMPARE(energy.thresholds().second(), 1000.0f);
        const auto& harmonics = groupOf<Vtl15CmsR35GroupHarmonics>(record, 15);
        QCOMPARE(int(harmonics.parameterConfig().measurementBase()), 1);
        QCOMPARE(harmonics.thresholds().values().size(), 49);
        // Order 3 in the first unit, volts: 5 % of the 20000 V primary.
        QCOMPARE(harmonics.thresholds().values().at(1), 1000.0f);
        const auto& waveshape = groupOf<Vtl::GroupMaxTime>(record, 49);
        QVERIFY(waveshape.parameterConfig().registerEvents());
        QCOMPARE(waveshape.value(), 10.0f);
        QCOMPARE(waveshape.time(), qint32(2));
        const auto& signal1 = groupOf<Vtl15CmsR35GroupControlSignal>(record, 35);
        QVERIFY(signal1.parameterConfig().registerEvents());
        QCOMPARE(int(signal1.parameterConfig().thresholdValue()), 1);
        QCOMPARE(signal1.threshold(), 3.5f);

        // Additional: hystereses in tenths, both signal frequencies.
        QCOMPARE(record.pointName(), QStringLiteral("Feeder 3"));
        QCOMPARE(int(record.startMode()), 3);
        QCOMPARE(record.hysteresis(Config::ValueKind_General), 5.0f);
        QCOMPARE(record.hysteresis(Config::ValueKind_VoltageCurrent), 5.0f);
        QCOMPARE(signal1.frequency(), 216.5f);
        QCOMPARE(groupOf<Vtl15CmsR35GroupControlSignal>(record, 36).frequency(), 183.5f);

        // Waveforms.
        QVERIFY(voltage.parameterConfig().logAverageWaveforms());
        QVERIFY(!voltage.parameterConfig().logEventWaveforms());
        QVERIFY(current.parameterConfig().logEventWaveforms());
        QVERIFY(!current.parameterConfig().logAverageWaveforms());

        // Period 2 from 10:00 local at UTC+1 with summer time is 08:00 on the analyzer's clock.
        const Vtl15CmsTimeInterval interval =
            record.registrationInterval(Vtl15CmgR35Consts::RegIntervalNumber_2);
        QVERIFY(interval.startEnabled());
        QCOMPARE(fieldsOf(interval.start()), QStringLiteral("2024-03-05 08:00"));
        QVERIFY(interval.stopEnabled());
        QCOMPARE(fieldsOf(interval.stop()), QStringLiteral("2024-03-06 08:30"));

        // Event records: waveforms in mains periods, RMS in milliseconds (100 ms steps).
        QCOMPARE(record.pretrigger(Config::ValueKind_Waveforms).periodBefore(), quint16(12));
        QCOMPARE(record.pretrigger(Config::ValueKind_Waveforms).periodAfter(), quint16(4));
        QCOMPARE(record.pretrigger(Config::ValueKind_Rms).periodBefore(), quint16(3000));
        QCOMPARE(record.pretrigger(Config::ValueKind_Rms).periodAfter(), quint16(700));
        QCOMPARE(signal1.registrationTime(), quint16(40));
        QCOMPARE(groupOf<Vtl15CmsR35GroupControlSignal>(record, 36).registrationTime(),
                 quint16(40));
    }

    // A record that already holds configurations gets the document's values: the written copy
    // replaces the stored one instead of being dropped by a keep-the-first store.
    void writeReplacesStoredConfigurations()
    {
        FakeSettingsDocuments documents;
        nameAllPoints(documents.documents[0], QStringLiteral("new"));
        Vtl15CmsR35Analyzer record;
        // All four points are occupied beforehand, so each of them has to be replaced; a store
        // that kept its first entry would still answer "old".
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            record.setPointConfiguration(number, namedConfiguration(QStringLiteral("old")));

        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).write(0, record), Status_Ok);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(record.pointConfiguration(point(n)).pointName(), QStringLiteral("new"));
    }

    // Points 1 and 3 come from the record, points 2 and 4 from the default configuration; the
    // record itself is left as given.
    void readFillsMissingPointsFromTheDefault()
    {
        FakeSettingsDocuments documents;
        Vtl15Cps& remote = documents.documents[1];
        // Without this mark, points 2 and 4 could show the default name merely because read never
        // touched them.
        nameAllPoints(remote, QStringLiteral("stale"));
        Vtl15CmsR35Analyzer record;
        record.setPointConfiguration(point(1), namedConfiguration(QStringLiteral("Hall A")));
        record.setPointConfiguration(point(3), namedConfiguration(QStringLiteral("Hall C")));
        // Taken before read, so the comparison at the end covers the whole record, including that
        // no configurations were added to it for points 2 and 4.
        const Vtl15CmsR35Analyzer before = record;

        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).read(1, record, kFirmware), Status_Ok);

        QCOMPARE(remote.measurementPoint(point(1)).additional().pointName(),
                 QStringLiteral("Hall A"));
        QCOMPARE(remote.measurementPoint(point(3)).additional().pointName(),
                 QStringLiteral("Hall C"));
        // Asked from a fresh configuration instead of spelled out, so the test follows the default
        // if that changes.
        const QString defaultName = OqtMeterRecordingConfiguration().pointName();
        QCOMPARE(remote.measurementPoint(point(2)).additional().pointName(), defaultName);
        QCOMPARE(remote.measurementPoint(point(4)).additional().pointName(), defaultName);
        QVERIFY(record == before);
        QCOMPARE(documents.documents[0].measurementPoint(point(1)).additional().pointName(),
                 QString());
    }

    // Disk quota, disk information and GPS reach the document of the index before the points.
    void readFillsAnalyzerLevelParts()
    {
        FakeSettingsDocuments documents;
        Vtl15CmsR35Analyzer record;
        Vtl15CmsR35DiskQuota quota;
        // Only point 2 receives a share. Point 1 has none in this record and is expected to read
        // as 100, so the 60 can come only from the quota set here.
        quota.setQuota(point(2), 60.0f);
        record.setDiskQuota(quota);
        Vtl15CmsR35DiskInfo info;
        // 512 bytes * 4194304 clusters = 2147483648 bytes, which is 2048 MiB, the unit of the
        // document. The product is one above the largest signed 32-bit value, so the size has to
        // be calculated in a wider type.
        info.setBytesPerCluster(512);
        info.setClusterCount(4194304);
        record.setDiskInfo(info);
        Vtl15CmsR35GpsConfiguration gps;
        gps.setTrigger(30);
        // Float in the record, double in the document. One half is exact in both, so the
        // comparison does not depend on rounding.
        gps.setSynchronisationFactor(0.5f);
        record.setGpsConfiguration(gps);

        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).read(1, record, kFirmware), Status_Ok);
        const Vtl15Cps& remote = documents.documents[1];
        QCOMPARE(remote.memory().diskSize(), qint64(2048));
        QCOMPARE(remote.memory().size(point(1)), 100.0);
        QCOMPARE(remote.memory().size(point(2)), 60.0);
        QCOMPARE(remote.gps().resynchronisationThreshold(), quint16(30));
        QCOMPARE(remote.gps().resynchronisationFactor(), 0.5);
        QCOMPARE(documents.documents[0].memory().diskSize(), Vtl15CpsMemory::kDefaultDiskSizeMiB);
    }

    // The offset is the negative sum of the zone in seconds and the summer-time hour: for +60 with
    // summer time -(3600 + 3600) = -7200, for -300 without it 18000.
    void storesThePeriodTimeOffset_data()
    {
        QTest::addColumn<int>("zoneMinutes");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<int>("offsetS");
        QTest::newRow("UTC") << 0 << false << 0;
        QTest::newRow("+60, summer time") << 60 << true << -7200;
        QTest::newRow("-300") << -300 << false << 18000;
    }

    // Both directions store the seconds from the analyzer's last-read local clock to UTC.
    void storesThePeriodTimeOffset()
    {
        QFETCH(int, zoneMinutes);
        QFETCH(bool, dst);
        QFETCH(int, offsetS);
        FakeSettingsDocuments documents;
        documents.clock.setTimeZone(zoneMinutes);
        documents.clock.setDst(dst);
        const Vtl15CasR35 adapter(kModule, &documents, &m_lookup);

        // A value that no row expects. The "UTC" row wants 0, which init has already set, so
        // without this line it would pass even if write stored nothing.
        Vtl15CpsPeriods::setPeriodTimeOffset(12345);
        Vtl15CmsR35Analyzer record;
        adapter.write(0, record);
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), offsetS);

        // Overwrites the result of write; otherwise the check after read would succeed on the
        // offset left from the first half.
        Vtl15CpsPeriods::setPeriodTimeOffset(12345);
        adapter.read(1, record, kFirmware);
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), offsetS);
    }

    // Index 2 is not one of the adapter's sections: each lookup warns and the local section's
    // converters are used, while the points land in the recording's document.
    void unknownIndexUsesTheLocalSection()
    {
        FakeSettingsDocuments documents;
        Vtl15CasR35 adapter(kModule, &documents, &m_lookup);
        // Has to be announced before the call that causes it. Qt Test fails the test if an
        // announced message does not arrive, so this also checks that the lookup warns.
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        // Compares addresses, so it has to be the very same section object and not merely an equal
        // one.
        QCOMPARE(&adapter.section(2), &adapter.localSection());
        QCOMPARE(&adapter.section(1), &adapter.remoteSection());

        Vtl15CmsR35Analyzer record;
        record.setPointConfiguration(point(1), namedConfiguration(QStringLiteral("recorded")));
        Vtl15CmsR35DiskInfo info;
        info.setBytesPerCluster(512);
        info.setClusterCount(4194304);
        record.setDiskInfo(info);
        // Announced twice because this read looks up the section twice, and each announcement
        // covers a single message. A change in the number of lookups in read changes the number of
        // lines needed here.
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        QCOMPARE(adapter.read(2, record, kFirmware), Status_Ok);

        QCOMPARE(documents.documents[2].measurementPoint(point(1)).additional().pointName(),
                 QStringLiteral("recorded"));
        // The analyzer-level parts go through the local section and so end up in document 0: 512 *
        // 4194304 bytes are 2048 MiB. Document 2 receives the points only and keeps its default
        // disk size.
        QCOMPARE(documents.documents[0].memory().diskSize(), qint64(2048));
        QCOMPARE(documents.documents[2].memory().diskSize(), Vtl15CpsMemory::kDefaultDiskSizeMiB);
    }

    // A point whose configuration lacks the groups its converter needs fails that point with
    // Status_NotFound; the failure is returned and the other points are still converted.
    void pointFailuresAreReturned()
    {
        FakeSettingsDocuments documents;
        nameAllPoints(documents.documents[1], QStringLiteral("stale"));
        Vtl15CmsR35Analyzer record;
        OqtMeterRecordingConfiguration broken = recordWithoutGroups();
        broken.setPointName(QStringLiteral("broken"));
        // The failing point is followed by a good one at 4. Seeing "last" there shows that the
        // loop goes on after the error and that a later success does not hide the status.
        record.setPointConfiguration(point(2), broken);
        record.setPointConfiguration(point(4), namedConfiguration(QStringLiteral("last")));
        const Vtl15CasR35 adapter(kModule, &documents, &m_lookup);

        QCOMPARE(adapter.read(1, record, kFirmware), Status_NotFound);
        QCOMPARE(documents.documents[1].measurementPoint(point(4)).additional().pointName(),
                 QStringLiteral("last"));

        // Uses the document that the read above has filled, so the order of the two halves
        // matters: point 4 already carries "last" there. The record still holds the configuration
        // without groups at point 2, which makes write fail as well, while the absent points 1 and
        // 3 are added and bring the count to four.
        QCOMPARE(adapter.write(1, record), Status_NotFound);
        QCOMPARE(record.pointConfigurations().size(), 4);
        QCOMPARE(record.pointConfiguration(point(4)).pointName(), QStringLiteral("last"));
    }

    // Without a document source nothing is converted and the caller learns it.
    void withoutDocumentsFails()
    {
        const Vtl15CasR35 adapter(kModule, nullptr, &m_lookup);
        Vtl15CmsR35Analyzer record;
        // Each of the two calls warns once, so each needs its own announcement directly before it.
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(adapter.write(0, record), Status_NotSet);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(adapter.read(0, record, kFirmware), Status_NotSet);
        // The failed write must not leave half-filled configurations or defaults in the caller's
        // record.
        QVERIFY(record.pointConfigurations().isEmpty());
    }

    // A commander thread converts into private documents; the presenter's documents stay
    // untouched until the GUI thread takes the values over by assignment.
    void fillsOnlyTheDocumentsOfItsSource()
    {
        // Two separate sets of documents, of which the adapter gets only the private one. The
        // other can therefore change only through the assignment at the end.
        FakeSettingsDocuments presenter;
        FakeSettingsDocuments privateCopy;
        Vtl15CmsR35Analyzer record;
        record.setPointConfiguration(point(1), namedConfiguration(QStringLiteral("read")));

        QCOMPARE(Vtl15CasR35(kModule, &privateCopy, &m_lookup).read(1, record, kFirmware),
                 Status_Ok);
        // The fake notes which indexes it is asked for. An empty list proves that the presenter's
        // documents were not even requested, which is stricter than finding them unchanged.
        QVERIFY(presenter.askedIndexes.isEmpty());
        QCOMPARE(presenter.documents[1].measurementPoint(point(1)).additional().pointName(),
                 QString());

        // Takes over the whole document in one assignment. The checks for untouched documents
        // stand before it, because afterwards the presenter holds the read name too.
        presenter.documents[1] = privateCopy.documents[1];
        QCOMPARE(presenter.documents[1].measurementPoint(point(1)).additional().pointName(),
                 QStringLiteral("read"));
    }
};

// The moc file included after this line brings in the meta-object code of the test class. It is
// needed because the class uses Q_OBJECT inside a source file instead of a header.
VTL_TEST_MAIN_CORE(TstVtl15CasR35)
#include "tst_vtl15casr35.moc"
