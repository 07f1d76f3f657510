// The blocks of a report by norm kind: the report options, the analyzer family and the
// micro-installation settings remove blocks; every record carries the standard averaging of its
// type, the data averaging and its power class; html joins the blocks this build has, and laid
// out on the page of the PDF save it takes exactly one page for each of its page breaks.

#include "VtlTest.h"

#include "HtmlReportBlockCatalogue.h"
#include "HtmlReportBlockControlData.h"
#include "NormBlockLists.h"
#include "NormReportKind.h"
#include "ReportsData.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataSet.h"
#include "ReportsDataUser.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPageSize>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

using Types = QList<int>;

// Reduces the records to their type ids in report order and keeps duplicates, so one comparison
// with a literal list covers the choice of blocks, their order and their repeats. The two-class
// micro-installation row depends on this, because thirteen of its blocks come twice.
QList<int> types(const QVector<HtmlReportBlockControlData>& records)
{
    QList<int> list;
    for (const HtmlReportBlockControlData& record : records)
        list << record.blockType();
    return list;
}

// Collects the distinct power classes in the order they first appear, without sorting them. A
// result of one element therefore proves that every record carries that class, and a longer one
// shows which class opens the report.
QList<int> powerClasses(const QVector<HtmlReportBlockControlData>& records)
{
    QList<int> list;
    for (const HtmlReportBlockControlData& record : records) {
        if (!list.contains(record.powerClass()))
            list << record.powerClass();
    }
    return list;
}

// The report builder gets the address of data, so data has to stay alive while the builder is
// used. The tests keep data as a local and call blockList() or html() on the temporary within the
// same statement.
ReportsNorm builder(ReportsData& data)
{
    return ReportsNorm(QString(), &data, QString(), QString(), QString(), QLocale::c(), 1);
}

// Channel flags of the micro-installation settings: L1, L2, L3, total per power class 0-2.
QList<bool> channels(bool class0, bool class1, bool class2)
{
    // The result has twelve flags, and the flag of a channel sits at class * 4 + group. With
    // channels(false, false, true) the entries 8 to 11 are true: L1, L2, L3 and the total of class
    // 2.
    QList<bool> flags;
    for (const bool on : {class0, class1, class2}) {
        for (int group = 0; group < 4; ++group)
            flags << on;
    }
    return flags;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with _data
// supplies rows. The tests that need a ReportsData build their own, so norm flags set in one never
// reach another.
class TestNormBlockLists : public QObject
{
    Q_OBJECT

private slots:
    // Each row carries the whole expected list, so a block that turns up unasked fails as surely
    // as a missing one. Where an option is on and its block is still absent from the list, the
    // kind itself has no such block.
    void ordinaryKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("analyzer");
        QTest::addColumn<bool>("rvc");
        QTest::addColumn<bool>("phaseToPhase");
        QTest::addColumn<bool>("events");
        QTest::addColumn<bool>("tangent");
        QTest::addColumn<int>("harmonics");
        QTest::addColumn<Types>("blocks");
        // With the RVC option off the list has no Block_Rvc. The 40 harmonics bring
        // Block_VoltageHarmonicsInfo right after the harmonics, and the tan phi option adds
        // nothing to this kind.
        QTest::newRow("EN 50160, no RVC, 40 harmonics")
            << int(NormKind_FrequencyNoSync) << "OQT-R35" << false << true << true << true << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                        << Block_PhaseToPhaseVoltage << Block_FlickerPlt << Block_Asymmetry
                        << Block_VoltageHarmonics << Block_VoltageHarmonicsInfo
                        << Block_ControlSignals << Block_EventsStatistics << Block_Events
                        << Block_Ending);
        // The counterpart of the row before: Block_Rvc comes in between Block_Events and the
        // ending, the phase-to-phase option takes its block away, and with 25 orders
        // Block_VoltageHarmonicsInfo is gone.
        QTest::newRow("EN 50160, 25 harmonics, no U L-L")
            << int(NormKind_FrequencyNoSync) << "OQT-R35" << true << false << true << true << 25
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                        << Block_FlickerPlt << Block_Asymmetry << Block_VoltageHarmonics
                        << Block_ControlSignals << Block_EventsStatistics << Block_Events
                        << Block_Rvc << Block_Ending);
        // Hiding the events removes the statistics and the event list together. The analyzer name
        // selects Block_TangentR26 and Block_PowerInformationR26 in place of the plain pair, and
        // neither the RVC option nor the 40 orders adds a block here.
        QTest::newRow("extended harmonics, R26K, events hidden")
            << int(NormKind_ExtendedVoltageHarmonics) << "OQT-R26K" << true << true << false << true
            << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                        << Block_PhaseToPhaseVoltage << Block_FlickerPlt << Block_Asymmetry
                        << Block_VoltageHarmonics << Block_TangentR26 << Block_PowerInformationR26
                        << Block_Ending);
        // The same kind with another analyzer ends in the plain Block_PowerInformation. Hiding tan
        // phi takes away the tangent block alone; the power information stays.
        QTest::newRow("extended harmonics, other analyzer, tan phi hidden")
            << int(NormKind_ExtendedVoltageHarmonics) << "OQT-R35" << true << true << true << false
            << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                        << Block_PhaseToPhaseVoltage << Block_FlickerPlt << Block_Asymmetry
                        << Block_VoltageHarmonics << Block_EventsStatistics << Block_Events
                        << Block_PowerInformation << Block_Ending);
        // The lower-case name gets Block_Tangent and Block_PowerInformation, just as a name
        // without R26 would. Apart from the analyzer and the options, the list is that of the
        // extended harmonics kind.
        QTest::newRow("thresholds, lower-case R26 is another analyzer")
            << int(NormKind_ExtendedVoltageHarmonicsThresholds) << "oqt-r26" << true << true << true
            << true << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                        << Block_PhaseToPhaseVoltage << Block_FlickerPlt << Block_Asymmetry
                        << Block_VoltageHarmonics << Block_EventsStatistics << Block_Events
                        << Block_Tangent << Block_PowerInformation << Block_Ending);
        // Block_VoltagePercentile stands where other kinds have Block_Voltage. The phase-to-phase
        // option and the 40 orders are on without effect, so neither Block_PhaseToPhaseVoltage nor
        // Block_VoltageHarmonicsInfo may appear.
        QTest::newRow("percentile without RVC")
            << int(NormKind_VoltagePercentile) << "OQT-R35" << false << true << true << true << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency
                        << Block_VoltagePercentile << Block_FlickerPlt << Block_Asymmetry
                        << Block_VoltageHarmonics << Block_ControlSignals << Block_EventsStatistics
                        << Block_Events << Block_Ending);
        // With every option off the list is still complete: the surge, failure and interrupt
        // blocks do not hang on the events option, nor the harmonics blocks on the order count.
        QTest::newRow("GOST ignores the options")
            << int(NormKind_Gost) << "OQT-R35" << false << false << false << false << 25
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_GostVoltageDeviation
                        << Block_GostFrequencyDeviation << Block_GostVoltageUnbalance
                        << Block_GostTotalHarmonics << Block_GostHarmonicsList
                        << Block_GostInterharmonicsList << Block_GostFlickerPst
                        << Block_GostFlickerPlt << Block_GostVoltageSurge
                        << Block_GostVoltageFailures << Block_GostVoltageInterrupts
                        << Block_Ending);
        // The shortest list, five blocks. The load study has its own general information block,
        // placed after the time plot, and no measurement statistics. listHelpers() relies on the
        // same five and on the time plot being at index 2.
        QTest::newRow("NEC 220.87")
            << int(NormKind_Nec22087) << "OQT-R35" << false << false << false << false << 25
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_TimePlot
                        << Block_GeneralInformationLoadStudy << Block_Ending);
        // Every option is on and none adds a block. The voltage and current harmonics stand at
        // indexes 4 and 5, where optionsOfTheHarmonicsBlocks() reads them.
        QTest::newRow("IEEE 519") << int(NormKind_Ieee519) << "OQT-R35" << true << true << true
                                  << true << 40
                                  << (Types()
                                      << Block_Beginning << Block_TitleAndLogo
                                      << Block_GeneralInformation << Block_MeasurementsStatistics
                                      << Block_VoltageHarmonics << Block_CurrentHarmonics
                                      << Block_Tdd << Block_Ending);
        // The list is what the two EN 50160 rows give together: the phase-to-phase and harmonics
        // information blocks of the first and the Block_Rvc of the second. Only tan phi is on
        // without effect.
        QTest::newRow("limits not specified, all options")
            << int(NormKind_LimitsNotSpecified) << "OQT-R35" << true << true << true << true << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                        << Block_PhaseToPhaseVoltage << Block_FlickerPlt << Block_Asymmetry
                        << Block_VoltageHarmonics << Block_VoltageHarmonicsInfo
                        << Block_ControlSignals << Block_EventsStatistics << Block_Events
                        << Block_Rvc << Block_Ending);
        // The same blocks as the GOST row, but reached with the options on. The two rows together
        // show that these lists react to the options in neither direction.
        QTest::newRow("Moldovan GOST")
            << int(NormKind_MoldovanGost) << "OQT-R35" << true << true << true << true << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_GostVoltageDeviation
                        << Block_GostFrequencyDeviation << Block_GostVoltageUnbalance
                        << Block_GostTotalHarmonics << Block_GostHarmonicsList
                        << Block_GostInterharmonicsList << Block_GostFlickerPst
                        << Block_GostFlickerPlt << Block_GostVoltageSurge
                        << Block_GostVoltageFailures << Block_GostVoltageInterrupts
                        << Block_Ending);
        // The events blocks are present although the events option is off, unlike in the EN 50160
        // kinds. The frequency comes as Block_FrequencyPlot, not as Block_Frequency.
        QTest::newRow("Chile, options ignored")
            << int(NormKind_FrequencyInterval) << "OQT-R35" << false << false << false << false
            << 25
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_FrequencyPlot << Block_Voltage
                        << Block_Asymmetry << Block_FlickerPst << Block_FlickerPlt
                        << Block_VoltageHarmonics << Block_CurrentHarmonics
                        << Block_EventsStatistics << Block_Events << Block_PowerFactor
                        << Block_ChilePowerParameters << Block_Ending);
        // Differs from the row before by Block_Tdd alone, right after the current harmonics. The
        // options are now on, and neither Block_Rvc nor a phase-to-phase or tangent block comes
        // in.
        QTest::newRow("Chile with odd harmonics limits: TDD")
            << int(NormKind_OddHarmonicsLimits) << "OQT-R35" << true << true << true << true << 40
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_FrequencyPlot << Block_Voltage
                        << Block_Asymmetry << Block_FlickerPst << Block_FlickerPlt
                        << Block_VoltageHarmonics << Block_CurrentHarmonics << Block_Tdd
                        << Block_EventsStatistics << Block_Events << Block_PowerFactor
                        << Block_ChilePowerParameters << Block_Ending);
        // The same nine blocks that unrecognisedNormIsKind10() expects from a data set without any
        // norm flag.
        QTest::newRow("Ecuadorian")
            << int(NormKind_Ecuadorian) << "OQT-R35" << false << false << false << false << 25
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Voltage << Block_FlickerPst
                        << Block_Asymmetry << Block_VoltageHarmonics << Block_Ending);
    }

    // The kind is never set directly: the switch sets the norm flags and reportKind() derives the
    // kind from them. That is checked before the block list, so a failure tells a wrong kind from
    // a wrong list.
    void ordinaryKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, analyzer);
        QFETCH(bool, rvc);
        QFETCH(bool, phaseToPhase);
        QFETCH(bool, events);
        QFETCH(bool, tangent);
        QFETCH(int, harmonics);
        QFETCH(Types, blocks);
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        switch (kind) {
        case NormKind_FrequencyNoSync: set->setFrequencyNoSync(true); break;
        // Three kinds are reached with two flags, a base flag and one that refines it. Here the
        // frequency flag alone would give NormKind_FrequencyNoSync, as in the case above, so
        // reportKind() has to let the refining flag win.
        case NormKind_LimitsNotSpecified:
            set->setFrequencyNoSync(true);
            set->setLimitsNotSpecified(true);
            break;
        case NormKind_Gost: set->setGost(true); break;
        case NormKind_ExtendedVoltageHarmonics: set->setExtendedVoltageHarmonics(true); break;
        case NormKind_ExtendedVoltageHarmonicsThresholds:
            set->setExtendedVoltageHarmonics(true);
            set->setExtendedVoltageHarmonicsThresholds(true);
            break;
        case NormKind_VoltagePercentile: set->setVoltagePercentileNorm(true); break;
        case NormKind_FrequencyInterval: set->setFrequencyInterval(true); break;
        case NormKind_OddHarmonicsLimits:
            set->setFrequencyInterval(true);
            set->setOddHarmonicsLimits(true);
            break;
        case NormKind_Nec22087: set->setNec22087(true); break;
        case NormKind_MoldovanGost: set->setMoldovanGost(true); break;
        case NormKind_Ecuadorian: set->setEcuadorian(true); break;
        case NormKind_Ieee519: set->setIeee519(true); break;
        // QFAIL records the failure and returns from the test function, so a new row without a
        // case here stops at this point and does not go on with a data set that has no norm flag.
        default: QFAIL("kind without flags in this test");
        }
        QCOMPARE(set->reportKind(), kind);
        set->setUser(ReportsDataUser(QString(), analyzer, QString(), QString()));
        set->setHasRapidVoltageChanges(rvc);
        set->setHasPhaseToPhaseVoltage(phaseToPhase);
        set->setHasEvents(events);
        set->setHasTangentPhi(tangent);
        set->setHarmonicsOrderCount(harmonics);
        set->setAveraging(13);
        const QVector<HtmlReportBlockControlData> records = builder(data).blockList();
        QCOMPARE(types(records), blocks);
        // A report that is not split by power class carries class 3 in its records, outside the
        // classes 0 to 2 of the micro-installation report. The one-element list proves it for
        // every record.
        QCOMPARE(powerClasses(records), QList<int>{3});
        for (const HtmlReportBlockControlData& record : records) {
            QCOMPARE(record.dataAveraging(), quint8(13));
            // The expected value comes from the class's own lookup by type, so this holds that the
            // record was filled from its type. The numbers themselves are held by
            // recordsCarryTheAveragingOfTheirType().
            QCOMPARE(record.standardAveraging(),
                     HtmlReportBlockControlData::standardAveragingOfType(record.blockType()));
        }
    }

    // The records of a full EN 50160 report in order, with the standard averaging of each block
    // type as the catalogue gives it (255 none, 7 ten seconds, 13 ten minutes, 17 two hours) and
    // the averaging of the evaluated data.
    void recordsCarryTheAveragingOfTheirType()
    {
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        set->setFrequencyNoSync(true);
        set->setHasRapidVoltageChanges(true);
        set->setHasPhaseToPhaseVoltage(true);
        set->setHarmonicsOrderCount(40);
        // The value 9 is none of the standard averagings expected below (7, 13, 17 and 255), so a
        // record that mixed up the data averaging and the standard one would be noticed.
        set->setAveraging(9);
        const QVector<HtmlReportBlockControlData> records = builder(data).blockList();
        // The ids are written as numbers, so a renumbered block type fails here even though the
        // rows with enum names would still pass. The events option is not set, and 5 and 4 are
        // expected all the same: a new data set has its events on.
        QCOMPARE(types(records), (Types{1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 45, 2, 5, 4, 38, 3}));
        QList<int> standard;
        for (const HtmlReportBlockControlData& record : records) {
            standard << record.standardAveraging();
            QCOMPARE(record.dataAveraging(), quint8(9));
            // Only the voltage harmonics block has an option list of its own in this report; the
            // other records carry a single 0. The list is never empty.
            QCOMPARE(record.options(),
                     record.blockType() == Block_VoltageHarmonics
                         ? (QList<quint8>{0, 0, 1, 0, 1, 0, 1, 0})
                         : QList<quint8>{0});
        }
        // Read position by position against the types above: 8, the frequency, has 7; 6, the
        // long-term flicker, has 17; the title, events and ending blocks have 255. A block added
        // to the list needs its entry at the same position here.
        QCOMPARE(
            standard,
            (QList<int>{255, 255, 255, 13, 7, 13, 13, 17, 13, 13, 13, 13, 255, 255, 255, 255}));
    }

    // No norm flag is set, so the builder falls back to its default list and warns about it.
    void unrecognisedNormIsKind10()
    {
        ReportsData data;
        // The expected message has to be registered before the call that emits it. Qt Test
        // compares the whole text and also fails the test when the warning does not come, so the
        // wording is part of what is held here.
        QTest::ignoreMessage(QtWarningMsg,
                             "Not recognised norm. returning default norm (en50160).");
        QCOMPARE(types(builder(data).blockList()),
                 (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                          << Block_MeasurementsStatistics << Block_Voltage << Block_FlickerPst
                          << Block_Asymmetry << Block_VoltageHarmonics << Block_Ending));
    }

    void optionsOfTheHarmonicsBlocks()
    {
        ReportsData data;
        data.dataSet()->setIeee519(true);
        const QVector<HtmlReportBlockControlData> records = builder(data).blockList();
        // The records are read by index, so the type is checked before the options. If the order
        // of the IEEE 519 list changed, the failure would name the wrong block type and not a
        // puzzling option list.
        QCOMPARE(records.at(4).blockType(), int(Block_VoltageHarmonics));
        QCOMPARE(records.at(4).options(), (QList<quint8>{0, 0, 1, 0, 1, 0, 1, 0}));
        QCOMPARE(records.at(5).blockType(), int(Block_CurrentHarmonics));
        QCOMPARE(records.at(5).options(), (QList<quint8>{0, 0, 1, 0}));
        QCOMPARE(records.at(0).options(), QList<quint8>{0});
    }

    // A micro-installation report repeats a full run of blocks, from Block_Beginning to
    // Block_Ending, for each power class that has channels. The lists m0, m1 and m2 are the runs
    // of the classes 0, 1 and 2 with all channels on.
    void microinstallationClasses_data()
    {
        QTest::addColumn<bool>("class0");
        QTest::addColumn<bool>("class1");
        QTest::addColumn<bool>("class2");
        QTest::addColumn<bool>("singlePhase");
        QTest::addColumn<Types>("classes");
        QTest::addColumn<Types>("blocks");
        // This run ends in Block_PageBreak because it is used only where another class follows.
        // The other two are used as the end of a report, so they stop at Block_Ending.
        const Types m0 = Types() << Block_Beginning << Block_TitleAndLogo
                                 << Block_GeneralInformation << Block_MeasurementsStatistics
                                 << Block_Frequency << Block_Voltage << Block_MicroFlickerPst
                                 << Block_MicroAsymmetry << Block_VoltageHarmonics
                                 << Block_MicroCurrentHarmonics << Block_EventsStatistics
                                 << Block_Events << Block_Rvc << Block_Tangent
                                 << Block_MicroPowerInformation << Block_Ending << Block_PageBreak;
        // Suspension has no current harmonics, no tangent and no power information, so its run is
        // four blocks shorter than m0, counting the page break.
        const Types m1 =
            Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                    << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                    << Block_MicroFlickerPst << Block_MicroAsymmetry << Block_VoltageHarmonics
                    << Block_EventsStatistics << Block_Events << Block_Rvc << Block_Ending;
        const Types m2 =
            Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                    << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                    << Block_MicroFlickerPst << Block_MicroAsymmetry << Block_VoltageHarmonics
                    << Block_MicroCurrentHarmonics << Block_EventsStatistics << Block_Events
                    << Block_Rvc << Block_Tangent << Block_MicroPowerInformationForCurve
                    << Block_MicroQuuChart << Block_MicroCosPhiChart << Block_Ending;
        QTest::newRow("generation only")
            << false << false << true << false << (Types() << powerUnderZero) << m2;
        // The runs are joined in class order: 17 blocks for consumption with the page break as
        // separator, then 13 for suspension, 30 in all.
        QTest::newRow("consumption and suspension, last page break dropped")
            << true << true << false << false << (Types() << powerOverZero << powerEqualsZero)
            << m0 + m1;
        // Compared with m2 the run loses Block_MicroAsymmetry and Block_MicroCosPhiChart, while
        // Block_MicroQuuChart stays. All four channels are on, so it is the single-phase setting
        // that removes the two.
        QTest::newRow("single-phase: no cos phi chart, no asymmetry")
            << false << false << true << true << (Types() << powerUnderZero)
            << (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                        << Block_MeasurementsStatistics << Block_Frequency << Block_Voltage
                        << Block_MicroFlickerPst << Block_VoltageHarmonics
                        << Block_MicroCurrentHarmonics << Block_EventsStatistics << Block_Events
                        << Block_Rvc << Block_Tangent << Block_MicroPowerInformationForCurve
                        << Block_MicroQuuChart << Block_Ending);
    }

    void microinstallationClasses()
    {
        QFETCH(bool, class0);
        QFETCH(bool, class1);
        QFETCH(bool, class2);
        QFETCH(bool, singlePhase);
        QFETCH(Types, classes);
        QFETCH(Types, blocks);
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        set->setMicroinstallationsNorm(true);
        set->setAveraging(13);
        ReportsMicroinstallationSettings settings;
        settings.set(singlePhase, 0, 3000.0, 10.0, 0.0, channels(class0, class1, class2));
        // The data set takes over the new object. The settings are complete before it is built
        // from them, so the block list sees the channel flags.
        set->setMicroinstallationData(std::make_unique<ReportsMicroinstallationData>(settings));
        const QVector<HtmlReportBlockControlData> records = builder(data).blockList();
        // The classes come first because a wrong class changes a whole run of blocks; the short
        // class list says so more plainly than a long list of types.
        QCOMPARE(powerClasses(records), classes);
        QCOMPARE(types(records), blocks);
    }

    // One class at a time: the frequency block from the 10-second averaging on, the total
    // alone keeping the asymmetry, a phase without the total dropping it; the class's trailing
    // page break goes when it ends the report. Ids as the block catalogue numbers them.
    void microinstallationSingleClass_data()
    {
        // The flags column is a string of twelve characters in the order of channels(): the
        // characters 0 to 3 belong to class 0, 4 to 7 to class 1 and 8 to 11 to class 2.
        QTest::addColumn<int>("averaging");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<Types>("blocks");
        QTest::newRow("5 s: no frequency block")
            << 6 << "111100000000"
            << (Types() << 1 << 42 << 10 << 33 << 44 << 25 << 23 << 28 << 26 << 5 << 4 << 38 << 39
                        << 29 << 3);
        // Only the averaging differs from the row before, 7 and not 6, and only block 8 is added.
        // The limit therefore includes the 10-second averaging itself.
        QTest::newRow("10 s keeps the frequency block")
            << 7 << "111100000000"
            << (Types() << 1 << 42 << 10 << 33 << 8 << 44 << 25 << 23 << 28 << 26 << 5 << 4 << 38
                        << 39 << 29 << 3);
        // Character 3 is the total of class 0. The voltage, flicker and both harmonics blocks (44,
        // 25, 28 and 26) need a phase and go, while the asymmetry (23) and the power blocks stay.
        QTest::newRow("consumption on the total only")
            << 13 << "000100000000"
            << (Types() << 1 << 42 << 10 << 33 << 8 << 23 << 5 << 4 << 38 << 39 << 29 << 3);
        // Character 4 is L1 of class 1. One phase is enough for 44, 25 and 28, but without the
        // total the asymmetry (23) goes.
        QTest::newRow("suspension on L1 only")
            << 13 << "000010000000"
            << (Types() << 1 << 42 << 10 << 33 << 8 << 44 << 25 << 28 << 5 << 4 << 38 << 3);
    }
    void microinstallationSingleClass()
    {
        QFETCH(int, averaging);
        QFETCH(QString, flags);
        QFETCH(Types, blocks);
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        set->setMicroinstallationsNorm(true);
        set->setAveraging(quint8(averaging));
        QList<bool> channelFlags;
        // Only the character 1 switches a channel on; any other counts as off. The list gets as
        // many flags as the string has characters, so a row needs all twelve.
        for (const QChar flag : flags)
            channelFlags << (flag == QLatin1Char('1'));
        ReportsMicroinstallationSettings settings;
        settings.set(false, 0, 3000.0, 10.0, 0.0, channelFlags);
        set->setMicroinstallationData(std::make_unique<ReportsMicroinstallationData>(settings));
        QCOMPARE(types(builder(data).blockList()), blocks);
    }

    void microinstallationWithoutPhaseChannels()
    {
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        set->setMicroinstallationsNorm(true);
        set->setAveraging(4);
        ReportsMicroinstallationSettings settings;
        // Starts from all four channels of class 2, the indexes 8 to 11, and then clears the three
        // phases. Index 11, the total, stays on.
        QList<bool> flags = channels(false, false, true);
        // Class 2 with the total only.
        flags[8] = flags[9] = flags[10] = false;
        settings.set(false, 0, 3000.0, 10.0, 0.0, flags);
        set->setMicroinstallationData(std::make_unique<ReportsMicroinstallationData>(settings));
        // No phase: the phase blocks go; the total keeps the charts and the asymmetry; an
        // averaging below 10 s has no frequency block.
        QCOMPARE(types(builder(data).blockList()),
                 (Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                          << Block_MeasurementsStatistics << Block_MicroAsymmetry
                          << Block_EventsStatistics << Block_Events << Block_Rvc << Block_Tangent
                          << Block_MicroPowerInformationForCurve << Block_MicroQuuChart
                          << Block_MicroCosPhiChart << Block_Ending));
    }

    void htmlJoinsTheBlocksOfThisBuild()
    {
        ReportsData data;
        data.dataSet()->setNec22087(true);
        data.dataSet()->setAveraging(13);
        auto samples = std::make_unique<ReportsDataCurrentSamplesNEC22087>();
        samples->setCircuitRating(40.0);
        samples->setDeviceCurrent(32.0);
        // The currents are filled in first, because the move leaves the local pointer null.
        data.dataSet()->setCurrentSamplesNec22087(std::move(samples));
        const QString html = builder(data).html();
        // The document head with the style sheet the templates use, then the closing tag.
        QVERIFY2(html.startsWith(QStringLiteral("<html><head>")), qPrintable(html.left(40)));
        // The head, the report header line of the title block, the ending.
        const int head = html.indexOf(QStringLiteral("</head>"));
        // indexOf() gives -1 for text that is missing. The check that head is above 0 and title
        // beyond head therefore covers presence and order in one go, and so does the later one of
        // rating against title.
        const int title = html.indexOf(QStringLiteral("<td class=\"t1\">REPORT:"));
        QVERIFY(head > 0 && title > head);
        QVERIFY(html.endsWith(QStringLiteral("</html>")));
        // Each style rule is searched as a whole string, so even a changed space or letter case in
        // the style sheet fails. The message of the check is the rule that was not found.
        for (const char* const style :
             {".t1 { font-family: Arial; font-size: 16px; font-weight: bold; background-color: "
              "#ffcf91; padding-left: 20px; }",
              ".t2 { font-family: Arial; font-size: 14px; font-weight: normal; "
              "background-color: #EEEEEE; padding-left: 20px; }",
              ".darkbgrow { background-color: #E0E0E0; }",
              ".lightgrayrow { background-color: #EEEEEE; }", ".tolerance { font-weight: bold; }",
              ".label { font-weight: bold; }", ".param { font-weight: bold; width: 35%; }",
              ".unit { font-weight: bold; width: 35%; }", ".aligntop { vertical-align: top; }"})
            QVERIFY2(html.contains(QLatin1String(style)), style);
        QVERIFY(html.contains(QStringLiteral("<title>REPORT:</title>")));
        // The load study's currents, after the title.
        const int rating =
            html.indexOf(QStringLiteral("Circuit rating [A]:</td><td class=\"value\">40<"));
        // The searched text ends in the opening bracket of the next tag, so 40.0 has to be printed
        // as 40; neither 40.0 nor 400 would match. The device current is held in the same way with
        // 32.
        QVERIFY(rating > title);
        QVERIFY(html.contains(QStringLiteral("Device current [A]:</td><td class=\"value\">32<")));
    }

    // The page breaks count a row of text as 14 units: the cells' text is laid out that high
    // whatever default font the platform gives the document (here a large one), so no page of
    // the document that the PDF save prints runs over onto a page of its own.
    void laidOutPagesFollowThePageBreaks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("harmonics");
        QTest::newRow("GOST") << int(NormKind_Gost) << 40;
        QTest::newRow("extended harmonics") << int(NormKind_ExtendedVoltageHarmonics) << 40;
        QTest::newRow("IEEE 519") << int(NormKind_Ieee519) << 40;
    }
    void laidOutPagesFollowThePageBreaks()
    {
        QFETCH(int, kind);
        QFETCH(int, harmonics);
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        if (kind == NormKind_Gost)
            set->setGost(true);
        else if (kind == NormKind_Ieee519)
            set->setIeee519(true);
        else
            set->setExtendedVoltageHarmonics(true);
        QCOMPARE(set->reportKind(), kind);
        set->setUser(ReportsDataUser(QString(), QStringLiteral("OQT-R35"), QString(), QString()));
        // No events: their blocks need the evaluation's event data, which this data set has not.
        set->setHasEvents(false);
        set->setHarmonicsOrderCount(harmonics);
        set->setAveraging(13);
        const QString html = builder(data).html();
        // The count matches the exact markup of the page break paragraph. A change to its class,
        // style or content in the templates has to be repeated here, or the count drops to zero
        // and the next check fails.
        const int breaks = html.count(QStringLiteral(
            "<p class=\"clearstyle\" style=\"page-break-before: always;\">&nbsp;</p>"));
        // With no break the last comparison would only say that a short report fits on one page,
        // so the rows have to be kinds that do break.
        QVERIFY2(breaks >= 1, "a report of a single page shows nothing here");

        const QFont platformFont = QGuiApplication::font();
        QFont large = platformFont;
        large.setPixelSize(20);
        // A text document takes its default font from the application when it is constructed, so
        // the large font is set just before and the platform's font is put back right after.
        // Otherwise the 20 pixels would carry over into later tests.
        QGuiApplication::setFont(large);
        QTextDocument document;
        QGuiApplication::setFont(platformFont);
        // Makes sure that the large font did reach the document; without it the page count would
        // be tested with the platform's font only.
        QCOMPARE(document.defaultFont().pixelSize(), 20);
        // A4 at 120 dpi, in device pixels.
        document.setPageSize(QPageSize(QPageSize::A4).sizePixels(120));
        document.setHtml(html);
        // Two breaks, for example, have to give three pages. If the content between two breaks
        // were higher than the page, it would run over and the count would be one more than
        // expected.
        QCOMPARE(document.pageCount(), breaks + 1);
    }

    void listHelpers()
    {
        // The list is a copy of the catalogue entry, which the removal below changes. The second
        // removal finds nothing and reports false, so the size goes from 5 to 4 and no further.
        BlockList list = normBlockList(NormKind_Nec22087);
        QCOMPARE(indexOfBlock(list, Block_TimePlot), 2);
        QCOMPARE(indexOfBlock(list, Block_Voltage), -1);
        QVERIFY(removeBlock(list, Block_TimePlot));
        QVERIFY(!removeBlock(list, Block_TimePlot));
        QCOMPARE(list.size(), 4);
        // Every use works on its own copy.
        QCOMPARE(normBlockList(NormKind_Nec22087).size(), 5);
        // The micro-installation kind has no list of its own, since its blocks are chosen per
        // power class. Class 3, beyond the classes 0 to 2, gives an empty list and not an error.
        QVERIFY(normBlockList(NormKind_Microinstallations).isEmpty());
        QVERIFY(microinstallationBlockList(3).isEmpty());
    }
};

// The test class is declared in a source file, so its moc output has to be included after it;
// without that the meta-object code of the class would be missing from the build.
VTL_TEST_MAIN(TestNormBlockLists)
#include "tst_normblocklists.moc"
