/*
 * Runs whole measurement points through the R57, R43 and HQZ-R57 converters and checks that the
 * partial steps work together in one call. The write test fills several sections of a point and
 * looks for each value in the record; the read test goes the other way and depends on the order of
 * the steps, because later steps need the model and start mode set by the general one. The
 * converters find the analyzer by model name in a lookup shared by all tests, which initTestCase()
 * fills. The last test removes one group from the record to show that the other steps still run.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "ScheduleDateTime.h"
#include "Vtl15CasHQZR57MeasurementPoint.h"
#include "Vtl15CasR43MeasurementPoint.h"
#include "Vtl15CasR57MeasurementPoint.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <memory>

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;
using C = Vtl15CmsR35Consts;

const QString kFirmware = QStringLiteral("1.40");
// The id of the transients event in the event and oscillogram sections. The event-period section
// uses its own Period::DataType_Transients, and the two must not be mixed.
constexpr int kTransients = 35;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kBothSides = Vtl15CpsSingleEvent::kBothSidesChannel;
constexpr int kEventSource = Vtl15CpsOscillogramOverridable::OscillogramSource_Event;

Vtl15CmsR35GroupTransients& transients(Config& record)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients);
}

// The R43 and HQZ-R57 converters are returned as the R57 type they derive from, so one test body
// can drive all three. A model name that matches neither comparison gets the R57 converter.
std::unique_ptr<Vtl15CasR57MeasurementPoint> converter(const QString& model,
                                                       const Vtl15IasAnalyzerLookup* lookup)
{
    if (model == QLatin1String("OQT-R43"))
        return std::make_unique<Vtl15CasR43MeasurementPoint>(model, lookup);
    if (model == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CasHQZR57MeasurementPoint>(model, lookup);
    return std::make_unique<Vtl15CasR57MeasurementPoint>(model, lookup);
}

void addModelColumn()
{
    // The rows are shared by two tests. The model picks the converter, and inrushRule tells
    // whether its read replaces the R35 waveform length when the start mode is inrush.
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("inrushRule");
    QTest::newRow("R57") << QStringLiteral("OQT-R57") << true;
    QTest::newRow("R43") << QStringLiteral("OQT-R43") << false;
    QTest::newRow("HQZ-R57") << QStringLiteral("HQZ-R57") << true;
}

} // namespace

class TstVtl15CasR57MeasurementPoint : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

private slots:
    void initTestCase()
    {
        // QTest calls initTestCase() once before the first test. All three names lead to the same
        // fake analyzer, so differences between the rows come from the converters and not from the
        // model data.
        for (const char* model : {"OQT-R57", "OQT-R43", "HQZ-R57"})
            m_lookup.analyzers.insert(QString(model), &m_analyzer);
    }

    void writesEveryTransientsStep_data() { addModelColumn(); }

    // One write carries the point name (general and additional steps), the transients event,
    // its waveforms, sampling frequency and record periods.
    void writesEveryTransientsStep()
    {
        QFETCH(QString, model);
        Vtl15CpsMeasurementPoint point;
        // The analyzer goes in before any event is checked, since the transients event is
        // available only once the point has a model that offers it.
        point.general().setAnalyzer(&m_analyzer);
        point.eventPeriod().setRecordingCapabilities(&m_analyzer);
        point.additional().setPointName(QStringLiteral("Feeder 7"));
        // Document code 3 has to arrive in the record as device code 2.
        point.additional().setTransientsSamplingFrequency(3);
        point.event().setEventChecked(kTransients, true);
        point.event().setEventThreshold(kTransients, kMax, kBothSides, 250.0);
        point.oscillogram().setChecked(kEventSource, kTransients, true);
        // The length is expected in periodBefore of the transients group, as 2400.
        point.eventPeriod().setEventPeriodValue(Period::DataType_Transients,
                                                Period::Parameter_Length, 2400);
        Config record;
        QCOMPARE(converter(model, &m_lookup)->write(record, point), Status_Ok);
        QCOMPARE(record.pointName(), QStringLiteral("Feeder 7"));
        QCOMPARE(transients(record).threshold(), 250.0f);
        QVERIFY(transients(record).parameterConfig().registerEvents());
        QVERIFY(transients(record).parameterConfig().logEventWaveforms());
        QCOMPARE(transients(record).samplingFrequency(), 2);
        QCOMPARE(transients(record).periodBefore(), 2400u);
    }

    void readsInOrder_data() { addModelColumn(); }

    // Reading into a fresh point: the general step first hands the point its model, so the
    // transients event and its waveforms are available when their steps run; the event-period
    // step comes after the general start mode, and only the R57 and the HQZ-R57 apply the
    // inrush rule.
    void readsInOrder()
    {
        QFETCH(QString, model);
        QFETCH(bool, inrushRule);
        Config record;
        record.setPointName(QStringLiteral("Inrush"));
        record.setNominalVoltage(230.0f);
        record.setStartMode(StartMode_Inrush);
        // One second of duration makes the inrush length 1000 x 1 + 2000 = 3000 ms.
        record.setStartTimeSpan(OqtCommunication::ScheduleDateTime(0, 0, 0, 0, 0, 1));
        record.setPretrigger(Config::ValueKind_Waveforms, Vtl15CmsR35Pretrigger(10, 3));
        transients(record).setThreshold(300.0f);
        transients(record).parameterConfig().setRegisterEvents(true);
        transients(record).parameterConfig().setLogEventWaveforms(true);
        // Device code 1 has to come back as document code 2.
        transients(record).setSamplingFrequency(1);
        transients(record).setPeriodBefore(1800);

        Vtl15CpsMeasurementPoint point;
        point.eventPeriod().setRecordingCapabilities(&m_analyzer);
        // Makes sure the point starts without an analyzer, so the one found after the read can
        // only come from the lookup by model name. The recording capabilities are set by hand
        // beforehand, as the event-period section gets them separately.
        QVERIFY(!point.general().analyzer());
        converter(model, &m_lookup)->read(point, record, kFirmware);
        QCOMPARE(point.general().analyzer(), &m_analyzer);
        QCOMPARE(point.additional().pointName(), QStringLiteral("Inrush"));
        // This check and the waveform check below would fail if the event steps ran before the
        // general step, because the point would not have a model yet.
        QVERIFY(point.event().isEventChecked(kTransients));
        QCOMPARE(point.event().eventThreshold(kTransients, kMax, kBothSides), 300.0);
        QVERIFY(point.oscillogram().isChecked(kEventSource, kTransients));
        QCOMPARE(point.additional().transientsSamplingFrequencyStored(), 2);
        QCOMPARE(point.eventPeriod().eventPeriodValue(Period::DataType_Transients,
                                                      Period::Parameter_Length),
                 1800);
        // 3000 ms at 50 Hz are 150 periods; the R35 read gives the pretrigger's 10.
        QCOMPARE(point.eventPeriod().eventPeriodValue(Period::DataType_Oscillogram,
                                                      Period::Parameter_Length),
                 inrushRule ? 150 : 10);
    }

    // Without group 37 the point still gets its R35 parts; each transients step of the event,
    // additional and event-period converters logs "null pointer" and is skipped.
    void recordWithoutTransientsGroup()
    {
        FakePartialRecord record;
        // Makes the fake record withhold the transients group from the converter, while the rest
        // of the record stays usable.
        record.partialGroups.missing.insert(C::GroupId_35_Transients);
        Vtl15CpsMeasurementPoint point;
        point.additional().setPointName(QStringLiteral("No transients"));
        point.additional().setTransientsSamplingFrequency(4);
        // One announcement for each skipped step. A further step that touches the group, or one
        // that no longer does, changes the number of warnings and has to be matched here.
        for (int step = 0; step < 3; ++step)
            QTest::ignoreMessage(QtWarningMsg, "null pointer");
        // A missing group is reported by the warnings alone; the write as a whole still returns
        // Status_Ok.
        QCOMPARE(
            Vtl15CasR57MeasurementPoint(QStringLiteral("OQT-R57"), &m_lookup).write(record, point),
            Status_Ok);
        QCOMPARE(record.pointName(), QStringLiteral("No transients"));
        // Looks at the group through a const reference, where it has to be found for this check to
        // work. Document code 4 would have been stored as 3, so 0 shows that the sampling step did
        // not write.
        const Config& stored = record;
        QCOMPARE(stored.groups()
                     .groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients)
                     ->samplingFrequency(),
                 0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR57MeasurementPoint)
#include "tst_vtl15casr57measurementpoint.moc"
