// The event statistics of a norm report over a fixed event list: per-phase sources counted
// under the total on a three-phase mains and on their channel on a single-phase one, the
// boundary between short and long interruptions (cut to whole seconds), the flat list of the
// events with their values in percent of Unom, the GOST count tables of the listed events, and
// an unknown kind.

#include "AdditionalInformationEventsBuilder.h"
#include "FixedEventsReader.h"
#include "ReportRowsSource.h"
#include "ReportsDataLoader.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

#include <stdexcept>

using namespace Reports;
using VtlTest::AggregatedRows;

namespace {

constexpr quint32 kTicksPerSecond = 10000;
const Vtl15::Vtl15CmtDateTimeRange kPeriod(AggregatedRows::timeOf(0),
                                           AggregatedRows::timeOf(24 * 60));

// A voltage event of a channel and source, from second 60 of the rows' day, lasting the given
// ticks of 100 us, with its extreme value.
Vtl15::Vtl15CmstSingleEvent voltageEvent(quint8 channel, quint8 source, quint32 durationTicks,
                                         float extreme = 200.0f)
{
    const quint32 begin = 60 * kTicksPerSecond;
    const Vtl15::Vtl15CmstEventId id(0, 0, channel, 3, 0, 0, source, begin, begin + durationTicks,
                                     extreme, extreme);
    return Vtl15::Vtl15CmstSingleEvent(id, AggregatedRows::timeOf(0), AggregatedRows::timeOf(0));
}

struct Statistics
{
    explicit Statistics(const QVector<Vtl15::Vtl15CmstSingleEvent>& events)
        : loader(kPeriod, std::make_unique<VtlTest::ReportRowsSource>(QVector<quint64>{10, 20}),
                 qQNaN(), qQNaN(), std::make_unique<VtlTest::FixedEventsReader>(events))
    {
    }
    // polyphase: the recording's polyphase-events option.
    AdditionalInformationEventsBuilder build(quint8 mains, double threshold,
                                             bool polyphase = true) const
    {
        const ReportsPowerZeroLimit limit(standardPowerClasses(), 0.0, {});
        return AdditionalInformationEventsBuilder(loader, kPeriod, 0, {0, 1, 2, 14}, mains,
                                                  threshold, 230.0, false, {7}, limit,
                                                  polyphase && mains != 1);
    }
    Vtl15::ReportsDataLoader loader;
};

} // namespace

class TstAdditionalInformationEventsBuilder : public QObject
{
    Q_OBJECT

private slots:
    void phaseOfPerPhaseSources_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("onChannel");
        QTest::addColumn<int>("onTotal");
        QTest::addColumn<int>("entries");
        // Source 41 is a per-phase dip: on a three-phase mains it counts as the polyphase 105.
        QTest::newRow("three-phase") << 3 << 0 << 1 << 1;
        QTest::newRow("single-phase") << 1 << 1 << 0 << 1;
    }
    void phaseOfPerPhaseSources()
    {
        QFETCH(int, mains);
        QFETCH(int, onChannel);
        QFETCH(int, onTotal);
        QFETCH(int, entries);
        const Statistics statistics({voltageEvent(1, 41, kTicksPerSecond, 184.0f)});
        AdditionalInformationEventsBuilder builder = statistics.build(quint8(mains), 180.0);
        QCOMPARE(builder.count(1, 1, standardReport), onChannel);
        QCOMPARE(builder.count(1, 14, standardReport), onTotal);
        QCOMPARE(builder.count(0, 14, standardReport), 0);
        QCOMPARE(builder.entries().size(), entries);
        const AdditionalInformationEventsBuilder::Entry entry = builder.entries().first();
        QCOMPARE(entry.eventKind, 1);
        QCOMPARE(entry.powerState, int(standardReport));
        QCOMPARE(entry.valuePercent, 80.0);
        QCOMPARE(entry.durationSeconds, 1.0);
    }

    // The statistics tables hold the events their title names: those of the single phases
    // unless the recording keeps polyphase events on a mains of more than one phase.
    void statisticsOfTheTitledEvents_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("polyphase");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("entries");
        QTest::newRow("three-phase, L1 swell, single-phase tables") << 3 << false << 2 << 1;
        QTest::newRow("three-phase, polyphase dip, single-phase tables") << 3 << false << 105 << 0;
        QTest::newRow("three-phase, L1 swell, polyphase tables") << 3 << true << 2 << 0;
        QTest::newRow("three-phase, polyphase dip, polyphase tables") << 3 << true << 105 << 1;
        QTest::newRow("single-phase, option on") << 1 << true << 2 << 1;
    }
    void statisticsOfTheTitledEvents()
    {
        QFETCH(int, mains);
        QFETCH(bool, polyphase);
        QFETCH(int, source);
        QFETCH(int, entries);
        const Statistics statistics({voltageEvent(0, quint8(source), kTicksPerSecond, 253.0f)});
        AdditionalInformationEventsBuilder builder =
            statistics.build(quint8(mains), 180.0, polyphase);
        QCOMPARE(builder.entries().size(), entries);
        // The events block counts the event whatever the tables list.
        const int kind = source == 2 ? 0 : 1;
        QCOMPARE(builder.count(kind, source == 2 ? 0 : 14, standardReport), 1);
    }

    void interruptionDuration_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<quint32>("durationTicks");
        QTest::addColumn<int>("shortCount");
        QTest::addColumn<int>("longCount");
        QTest::newRow("exactly the threshold") << 180.0 << 180 * kTicksPerSecond << 1 << 0;
        QTest::newRow("threshold cut to 180 s")
            << 180.7 << quint32(180.5 * kTicksPerSecond) << 0 << 1;
        QTest::newRow("shorter") << 180.0 << 10 * kTicksPerSecond << 1 << 0;
    }
    void interruptionDuration()
    {
        QFETCH(double, threshold);
        QFETCH(quint32, durationTicks);
        QFETCH(int, shortCount);
        QFETCH(int, longCount);
        const Statistics statistics({voltageEvent(0, 3, durationTicks, 2.0f)});
        AdditionalInformationEventsBuilder builder = statistics.build(1, threshold);
        QCOMPARE(builder.count(4, 0, standardReport), 1);
        QCOMPARE(builder.count(2, 0, standardReport), shortCount);
        QCOMPARE(builder.count(3, 0, standardReport), longCount);
        QCOMPARE(builder.thirdValue(4, 0, standardReport), double(durationTicks) / kTicksPerSecond);
    }

    void swellValueAndUnknownKind()
    {
        const Statistics statistics(
            {voltageEvent(0, 2, kTicksPerSecond, 250.0f), voltageEvent(0, 2, 2, 260.0f)});
        AdditionalInformationEventsBuilder builder = statistics.build(1, 180.0);
        QCOMPARE(builder.count(0, 0, standardReport), 2);
        QCOMPARE(builder.secondValue(0, 0, standardReport), 260.0);
        QCOMPARE(builder.entries().size(), 2);
        QVERIFY_EXCEPTION_THROWN(builder.count(6, 0, standardReport), std::out_of_range);
        QVERIFY(builder.voltageEventTables().at(0).isEmpty());
    }

    // The GOST count tables hold the listed events in their voltage and duration classes
    // (230 V nominal); an event outside every class is not counted.
    void gostTablesCountTheListedEvents_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<float>("extreme");
        QTest::addColumn<quint32>("durationTicks");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("voltageId");
        QTest::addColumn<int>("durationId");
        QTest::newRow("dip to 8 % for 0.3 s") << 1 << 18.4f << 3000u << 1 << 2 << 2;
        QTest::newRow("dip to 88 % for 30 s") << 1 << 202.4f << 300000u << 1 << 6 << 7;
        QTest::newRow("interruption at 2 % for 0.4 s") << 3 << 4.6f << 4000u << 2 << 1 << 3;
        QTest::newRow("interruption for 1000 s") << 3 << 4.6f << 10000000u << 2 << 1 << 9;
        QTest::newRow("swell to 180 % for 2 s") << 2 << 414.0f << 20000u << 0 << 10 << 5;
        QTest::newRow("swell to 110 %, no class") << 2 << 253.0f << 20000u << 0 << 0 << 0;
    }
    void gostTablesCountTheListedEvents()
    {
        QFETCH(int, source);
        QFETCH(float, extreme);
        QFETCH(quint32, durationTicks);
        QFETCH(int, table);
        QFETCH(int, voltageId);
        QFETCH(int, durationId);
        const Statistics statistics({voltageEvent(0, quint8(source), durationTicks, extreme)});
        const AdditionalInformationEventsBuilder builder = statistics.build(1, 180.0);
        const VoltageEventTables tables = builder.voltageEventTables();
        int counted = 0;
        for (const VoltageEventTable& counts : tables) {
            for (const int n : counts)
                counted += n;
        }
        QCOMPARE(counted, voltageId == 0 ? 0 : 1);
        if (voltageId != 0)
            QCOMPARE(tables.at(size_t(table)).value(qMakePair(voltageId, durationId)), 1);
    }
};

VTL_TEST_MAIN_CORE(TstAdditionalInformationEventsBuilder)
#include "tst_additionalinformationeventsbuilder.moc"
