/*
 * Checks how the event and waveform converters of three models carry the transients settings
 * between a point's sections and a record. Writing goes through write(), but reading needs
 * readExtended(), because the plain read() leaves the transients event alone. The round-trip tests
 * run for each model with the switch on and off. The remaining tests take the transients group
 * away and check that existing values survive: the event converters log a warning and still
 * convert the rest, while the waveform converters stay silent.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasHQZR57Event.h"
#include "Vtl15CasHQZR57Oscillogram.h"
#include "Vtl15CasR43Event.h"
#include "Vtl15CasR43Oscillogram.h"
#include "Vtl15CasR57Event.h"
#include "Vtl15CasR57Oscillogram.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsOscillogram.h"

#include <memory>

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;
using C = Vtl15CmsR35Consts;

constexpr int kTransients = 35;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kBothSides = Vtl15CpsSingleEvent::kBothSidesChannel;
constexpr int kEventSource = Vtl15CpsOscillogramOverridable::OscillogramSource_Event;
// An event outside the transients part, used to show that the rest of the conversion still runs
// when the transients group is missing.
constexpr int kFrequencyMeasure = 4;

// Dereferences without a check, so the record must hold a transients group of this class.
Vtl15CmsR35GroupTransients& transients(Config& record)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients);
}

// Takes a const record and so goes through the const groups(). The tests with a partial record use
// it to look at the transients group that the converter was not given.
const Vtl15CmsR35GroupTransients& storedTransients(const Config& record)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients);
}

// The R43 and HQZ-R57 converters are returned as Vtl15CasR57Event, so the tests call all three in
// the same way. Any other name gives the plain R57 converter.
std::unique_ptr<Vtl15CasR57Event> eventConverter(const QString& model)
{
    if (model == QLatin1String("R43"))
        return std::make_unique<Vtl15CasR43Event>();
    if (model == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CasHQZR57Event>();
    return std::make_unique<Vtl15CasR57Event>();
}

std::unique_ptr<Vtl15CasR57Oscillogram> oscillogramConverter(const QString& model)
{
    if (model == QLatin1String("R43"))
        return std::make_unique<Vtl15CasR43Oscillogram>();
    if (model == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CasHQZR57Oscillogram>();
    return std::make_unique<Vtl15CasR57Oscillogram>();
}

// A point's general, event and waveform sections on a model that offers every measure.
struct Sections
{
    // The order of these members matters: events takes the address of general, and oscillogram
    // takes the addresses of both, so each must be declared after those it points to.
    Vtl15CpsGeneral general;
    Vtl15CpsEvent events{&general};
    Vtl15CpsOscillogram oscillogram{&general, &events};

    explicit Sections(FakeRecordingAnalyzer& analyzer)
    {
        general.setAnalyzer(&analyzer);
        oscillogram.setRecordingCapabilities(&analyzer);
        // The transients event starts switched on. A test that needs it off has to say so, and the
        // test without the transients group counts on this starting value.
        events.setEventChecked(kTransients, true);
    }
};

// Adds six rows, three models with the switch on and off, with names such as "R43 event off". The
// word passed in only tells the rows of the two tests apart in the test log.
void addModelRows(const char* what)
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("on");
    for (const char* model : {"R57", "R43", "HQZ-R57"})
        for (bool on : {true, false})
            QTest::addRow("%s %s %s", model, what, on ? "on" : "off") << QString(model) << on;
}

} // namespace

class TstVtl15CasR57Event : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

private slots:
    void eventTransientsBothWays_data() { addModelRows("event"); }

    // The transients threshold and switch reach group 37 and come back into a fresh section.
    void eventTransientsBothWays()
    {
        QFETCH(QString, model);
        QFETCH(bool, on);
        Sections source(m_analyzer);
        source.events.setEventChecked(kTransients, on);
        // 123.5 is exact in a float, so it can be compared without loss both in the record and
        // after the way back.
        source.events.setEventThreshold(kTransients, kMax, kBothSides, 123.5);
        Config record;
        // The record starts with the opposite flag, so the comparison passes only if write()
        // really sets it, also in the rows where the switch is off.
        transients(record).parameterConfig().setRegisterEvents(!on);
        QCOMPARE(eventConverter(model)->write(record, source.events), Status_Ok);
        QCOMPARE(transients(record).threshold(), 123.5f);
        QCOMPARE(transients(record).parameterConfig().registerEvents(), on);

        Sections target(m_analyzer);
        // The same trick for the read: the target begins with the opposite switch.
        target.events.setEventChecked(kTransients, !on);
        QCOMPARE(eventConverter(model)->readExtended(target.events, record), Status_Ok);
        QCOMPARE(target.events.eventThreshold(kTransients, kMax, kBothSides), 123.5);
        QCOMPARE(target.events.isEventChecked(kTransients), on);
    }

    // The inherited read is the plain R35 one: the transients event stays as it was.
    void plainReadLeavesTheTransientsEvent()
    {
        Config record;
        transients(record).setThreshold(80.0f);
        Sections target(m_analyzer);
        // The section holds 10 and the record 80, so a read that touched the transients threshold
        // would change the 10.
        target.events.setEventThreshold(kTransients, kMax, kBothSides, 10.0);
        Vtl15CasR57Event().read(target.events, record);
        QCOMPARE(target.events.eventThreshold(kTransients, kMax, kBothSides), 10.0);
    }

    // Without group 37 both directions log "null pointer" once, keep the R35 part and leave the
    // transients values untouched.
    void eventWithoutTransientsGroupKeepsTheR35Part()
    {
        FakePartialRecord record;
        record.partialGroups.missing.insert(C::GroupId_35_Transients);
        Sections source(m_analyzer);
        source.events.setEventChecked(kFrequencyMeasure, true);
        source.events.setEventThreshold(kTransients, kMax, kBothSides, 55.0);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        // A missing group is not an error for the caller: the status stays Status_Ok and the
        // warning is the only sign.
        QCOMPARE(Vtl15CasR57Event().write(record, source.events), Status_Ok);
        QVERIFY(
            record.partialGroups.group(C::GroupId_4_Frequency)->parameterConfig().registerEvents());
        // The group's threshold is still NaN, so the 55 from the section was not written to it.
        QVERIFY(qIsNaN(storedTransients(record).threshold()));

        Sections target(m_analyzer);
        // The frequency event is switched off here, so only the flag stored by the write above can
        // bring it back.
        target.events.setEventChecked(kFrequencyMeasure, false);
        target.events.setEventThreshold(kTransients, kMax, kBothSides, 7.0);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(Vtl15CasHQZR57Event().readExtended(target.events, record), Status_Ok);
        QVERIFY(target.events.isEventChecked(kFrequencyMeasure));
        QCOMPARE(target.events.eventThreshold(kTransients, kMax, kBothSides), 7.0);
        QVERIFY(target.events.isEventChecked(kTransients));
    }

    void oscillogramTransientsBothWays_data() { addModelRows("waveforms"); }

    void oscillogramTransientsBothWays()
    {
        QFETCH(QString, model);
        QFETCH(bool, on);
        Sections source(m_analyzer);
        source.oscillogram.setChecked(kEventSource, kTransients, on);
        // Makes sure the section took the choice before the conversion is judged.
        QCOMPARE(source.oscillogram.isChecked(kEventSource, kTransients), on);
        Config record;
        // As in the event test, the record starts with the opposite flag so that an unchanged
        // value cannot pass.
        transients(record).parameterConfig().setLogEventWaveforms(!on);
        oscillogramConverter(model)->write(record, source.oscillogram);
        QCOMPARE(transients(record).parameterConfig().logEventWaveforms(), on);

        Sections target(m_analyzer);
        target.oscillogram.setChecked(kEventSource, kTransients, !on);
        oscillogramConverter(model)->readExtended(target.oscillogram, record);
        QCOMPARE(target.oscillogram.isChecked(kEventSource, kTransients), on);
    }

    // A record without group 37 skips the waveform step silently in both directions.
    void oscillogramWithoutTransientsGroupIsSkipped()
    {
        Sections source(m_analyzer);
        source.oscillogram.setChecked(kEventSource, kTransients, true);
        FakePartialRecord partial;
        partial.partialGroups.missing.insert(C::GroupId_35_Transients);
        Vtl15CasR57Oscillogram().write(partial, source.oscillogram);
        // The choice is on in the section but the flag stays off, which shows that nothing was
        // written.
        QVERIFY(!storedTransients(partial).parameterConfig().logEventWaveforms());

        Vtl15CasR57Oscillogram().readExtended(source.oscillogram, recordWithoutGroups());
        // With no groups to read from, the choice must stay on and not fall back to off.
        QVERIFY(source.oscillogram.isChecked(kEventSource, kTransients));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR57Event)
#include "tst_vtl15casr57event.moc"
