// The energy cost of a recording under the three tariffs: an archive of 10-minute active-energy
// counters with a known profile is priced, and every rate's energy and cost, the totals, the
// missing intervals and the zones of the plot equal a calculation done here interval by
// interval; cancelling and archives without energy leave the record empty with a clear status.
// The worker thread gives the same result and its progress.
#include "EnergyDataStatus.h"
#include "EnergyRecording.h"
#include "ReportsEnergyCostThread.h"
#include "Vtl15CarTariffs.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CpcTariffs.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using VtlTest::EnergyRecording;

namespace {

using Settings = Vtl15CetfTariffsSettings;
using Rate = Settings::TariffRateType;

// Ten minutes in milliseconds. It is 64-bit, so products such as lead * kPeriodMs are computed in
// 64 bits too. The record's interval period is compared with EnergyRecording::kPeriodNs, so the
// two constants must describe the same length.
constexpr qint64 kPeriodMs = 600000;

// Fills one billing zone with its dates, days and morning peak, and with an evening peak only when
// one is passed. January uses the short form, the other two zones the long one.
void setZone(Vtl15CpcBillingZone& zone, const QDate& from, const QDate& to,
             const QSet<Qt::DayOfWeek>& days, const QTime& morningFrom, const QTime& morningTo,
             const QTime& eveningFrom = QTime(), const QTime& eveningTo = QTime())
{
    zone.setDates(from, to);
    zone.setDays(days);
    zone.setTime(Settings::TimeType_FromMorning, morningFrom);
    zone.setTime(Settings::TimeType_ToMorning, morningTo);
    // An omitted evening arrives as the default QTime(), which is invalid, and the zone's evening
    // is then left untouched. Midnight, QTime(0, 0), is a valid time and would count as given.
    if (eveningFrom.isValid()) {
        zone.setEnabled(true);
        zone.setTime(Settings::TimeType_FromEvening, eveningFrom);
        zone.setTime(Settings::TimeType_ToEvening, eveningTo);
    }
}

// rateAt() states the same rule as dayOfWeek() > Qt::Friday; a change of this set has to be made
// there as well.
const QSet<Qt::DayOfWeek> kWorkDays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                    Qt::Friday};
const QSet<Qt::DayOfWeek> kAllDays{Qt::Monday, Qt::Tuesday,  Qt::Wednesday, Qt::Thursday,
                                   Qt::Friday, Qt::Saturday, Qt::Sunday};

// The tariffs of the test. Single zone: one price. Multi-zone: working days, morning peak from
// 06:03 (inside an interval) to 13:00 and evening peak 15:00 to 21:00. Annual: December with
// peaks 07:00 to 10:00 and 19:00 to 23:00, January with a morning peak 00:30 to 02:00, the other
// months without peaks.
void setUpTariffs(Vtl15CpcTariffs& tariffs)
{
    tariffs.setCurrency(QStringLiteral("EUR"));
    // The single price is stored under the all-day rate, the one rateAt() returns for a kind that
    // is neither C12a nor C22a.
    tariffs.singleZone().setRate(Settings::TariffRateType_AllDay, 0.6143);
    Vtl15CpcTariffMultiZone& multi = tariffs.multiZone();
    multi.setVisibleBillingZoneCount(1);
    // The interval from 06:00 to 06:10 contains the boundary 06:03. Its middle, 06:05, lies after
    // the boundary, so the whole interval is expected at the morning price and nothing is split.
    setZone(multi.billingZone(Settings::ZoneType_Multi1), QDate(2026, 1, 1), QDate(2026, 12, 31),
            kWorkDays, QTime(6, 3), QTime(13, 0), QTime(15, 0), QTime(21, 0));
    // The three prices differ, so energy booked under the wrong rate changes the cost and not just
    // the split between the rates.
    multi.setRate(Settings::TariffRateType_Morning, 0.8137);
    multi.setRate(Settings::TariffRateType_Evening, 0.9251);
    multi.setRate(Settings::TariffRateType_OffPeak, 0.3119);
    Vtl15CpcTariffAnnual& annual = tariffs.annual();
    setZone(annual.billingZone(Settings::ZoneType_Month12), QDate(2026, 12, 1), QDate(2026, 12, 31),
            kAllDays, QTime(7, 0), QTime(10, 0), QTime(19, 0), QTime(23, 0));
    // The zone is dated January 2026, but the year-boundary row runs until 2027-01-01 03:00.
    // rateAt() looks at the month alone, so the test expects the January peak from 00:30 to 02:00
    // to hold in 2027 too.
    setZone(annual.billingZone(Settings::ZoneType_Month1), QDate(2026, 1, 1), QDate(2026, 1, 31),
            kAllDays, QTime(0, 30), QTime(2, 0));
    annual.setRate(Settings::TariffRateType_Morning, 0.7);
    annual.setRate(Settings::TariffRateType_Evening, 1.1);
    annual.setRate(Settings::TariffRateType_OffPeak, 0.25);
}

// The rate of an interval by the middle of it, written out from the tariffs above.
Rate rateAt(int kind, const QDateTime& middle)
{
    const QTime t = middle.time();
    // The start belongs to the peak and the end does not. The profiles start on whole ten minutes,
    // so a middle ends in 5 minutes (06:05, 12:55) and never meets a boundary exactly.
    const auto within = [&t](const QTime& from, const QTime& to) { return from <= t && t < to; };
    switch (kind) {
    case Vtl15CprTariffs::TariffKind_C12a:
        // Qt::Friday is 5 and dayOfWeek() runs from 1 to 7, so Saturday and Sunday are off-peak
        // before the times are looked at.
        if (middle.date().dayOfWeek() > Qt::Friday)
            return Settings::TariffRateType_OffPeak;
        if (within(QTime(6, 3), QTime(13, 0)))
            return Settings::TariffRateType_Morning;
        if (within(QTime(15, 0), QTime(21, 0)))
            return Settings::TariffRateType_Evening;
        return Settings::TariffRateType_OffPeak;
    case Vtl15CprTariffs::TariffKind_C22a:
        // The month is tested along with the time because the peaks differ by month: 08:05 is
        // morning peak in December and off-peak in January. The profiles in March are off-peak
        // throughout for this kind.
        if (middle.date().month() == 12 && within(QTime(7, 0), QTime(10, 0)))
            return Settings::TariffRateType_Morning;
        if (middle.date().month() == 12 && within(QTime(19, 0), QTime(23, 0)))
            return Settings::TariffRateType_Evening;
        if (middle.date().month() == 1 && within(QTime(0, 30), QTime(2, 0)))
            return Settings::TariffRateType_Morning;
        return Settings::TariffRateType_OffPeak;
    default: return Settings::TariffRateType_AllDay;
    }
}

double priceOf(const Vtl15CpcTariffs& tariffs, int kind, Rate rate)
{
    // The expected price is read from the settings, not from the record under test. The same kind
    // number selects the tariff in both.
    return tariffs.tariff(kind).rate(rate);
}

// The energy of interval i (Wh), whole numbers so that the float counters hold them exactly.
double energyOf(int i)
{
    // The values run from 40 to 140 Wh: 40, 77, 114, 50 for the first four intervals. 37 and 101
    // have no common factor, so 101 intervals in a row all differ, and energy taken from a
    // neighbouring interval shows up. The index counts from the start of the recording, not of the
    // range.
    return 40.0 + double((i * 37) % 101);
}

quint64 ns(const QDateTime& t)
{
    // Milliseconds since 1970 become nanoseconds. A time before 1970 would be negative and turn
    // into a huge unsigned number, so the profiles must lie after it.
    return quint64(t.toMSecsSinceEpoch()) * 1000000ull;
}

// A recording of intervals from `start` on: `lead` intervals before the priced range, then
// `count` in it; the row closing interval `missing` (counted within the range) is not stored.
struct Profile
{
    QDateTime start;
    int lead = 0;
    int count = 0;
    // -1 means that every row is stored. 0 is a real value and drops the row closing the first
    // interval of the range, which is why the checks are written as missing >= 0.
    int missing = -1;

    // With a start at 19:00 and a lead of 6 the range begins at 20:00; a count of 30 then puts its
    // end at 01:00 of the next day.
    QDateTime rangeBegin() const { return start.addMSecs(lead * kPeriodMs); }
    QDateTime rangeEnd() const { return rangeBegin().addMSecs(count * kPeriodMs); }
    Vtl15CmtDateTimeRange range() const
    {
        return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(ns(rangeBegin())),
                                     Vtl15CmtDateTime(ns(rangeEnd())));
    }

    // Turns the profile into rows of a counter that only grows. The two vectors run in parallel,
    // one time and one counter per stored row. The callers check the result, since an archive that
    // was not written would make the later comparisons meaningless.
    bool write(EnergyRecording& recording) const
    {
        QVector<quint64> ends;
        QVector<double> counters;
        double counter = 0.0;
        for (int i = 0; i < lead + count; ++i) {
            // The counter grows before the row may be skipped, so a dropped row loses no energy:
            // the next stored counter contains it. With row 10 missing, row 11 is 107 + 43 = 150
            // Wh above row 9.
            counter += energyOf(i);
            if (missing >= 0 && i == lead + missing)
                continue;
            // A row carries the time at which its interval ends: interval 0 of a recording from
            // 05:00 is stored at 05:10.
            ends.append(ns(start.addMSecs((i + 1) * kPeriodMs)));
            counters.append(counter);
        }
        return recording.writeRows(ends, counters);
    }

    // Per kind and rate the energy the range charges: an interval after a missing one is not
    // charged either (its counters have no start).
    QMap<Rate, double> expectedEnergy(int kind) const
    {
        // operator[] starts a new rate at 0.0, and a rate that charged nothing has no entry.
        // Readers therefore use value(), which gives 0.0 for it.
        QMap<Rate, double> energy;
        for (int i = 0; i < count; ++i) {
            if (missing >= 0 && (i == missing || i == missing + 1))
                continue;
            const QDateTime middle = rangeBegin().addMSecs(i * kPeriodMs + kPeriodMs / 2);
            // The rate follows the position in the range, but the energy needs lead + i, because
            // energyOf() counts from the start of the recording.
            energy[rateAt(kind, middle)] += energyOf(lead + i);
        }
        return energy;
    }
};

QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    // The time is fixed to UTC, so the hours of the tariffs do not move with the time zone of the
    // machine running the test.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

// QTest::addColumn and QFETCH carry a Profile through the meta-type system, which needs this
// declaration at global scope and before the test class uses it.
Q_DECLARE_METATYPE(Profile)

class TstVtl15CarTariffs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs none of the test functions when initTestCase() fails, so a failed preparation
    // is reported once and not by each test.
    void initTestCase() { QVERIFY(EnergyRecording::prepare()); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void costsEqualTheCalculationByInterval_data()
    {
        QTest::addColumn<Profile>("profile");
        // 2026-03-02 is a Monday, 2026-03-06 a Friday.
        QTest::newRow("zone boundary inside an interval")
            << Profile{utc(2026, 3, 2, 5, 0), 0, 12, -1};
        // The recording starts on Friday at 19:00 and the range at 20:00. It covers the last hour
        // of the evening peak, the off-peak hours after 21:00 and the first hour of Saturday.
        QTest::newRow("week-day change, range inside the recording")
            << Profile{utc(2026, 3, 6, 19, 0), 6, 30, -1};
        QTest::newRow("year boundary") << Profile{utc(2026, 12, 31, 22, 0), 0, 30, -1};
        // Interval 10 of the range runs from 13:40 to 13:50. It and the one after it lie between
        // the two peaks of the multi-zone tariff, so the gap lowers its off-peak energy alone.
        QTest::newRow("missing interval") << Profile{utc(2026, 3, 2, 12, 0), 0, 24, 10};
    }
    void costsEqualTheCalculationByInterval()
    {
        QFETCH(Profile, profile);
        EnergyRecording recording;
        QVERIFY(profile.write(recording));
        Vtl15CpcTariffs settings;
        setUpTariffs(settings);
        Vtl15CprTariffs record;
        // The calculator keeps a pointer to this flag and writes into the record through another,
        // so both are declared before it and outlive it. True lets the calculation run.
        std::atomic<bool> running{true};
        Vtl15CarTariffs calculator(&record, profile.range(), recording.archive(), settings,
                                   &running);
        // The last argument is the index of the measurement point. The statuses are compared as
        // text so that a failure names them.
        QCOMPARE(statusToString(calculator.calculate({}, {}, {}, 0)), statusToString(Status_Ok));

        QCOMPARE(record.currency(), settings.currency());
        QCOMPARE(record.range(), profile.range());
        QCOMPARE(record.intervalPeriod(), qint64(EnergyRecording::kPeriodNs));
        // One missing row counts as one missing interval although two go uncharged: of 24
        // intervals, 23 are counted as present and 22 are charged.
        const int missing = profile.missing >= 0 ? 1 : 0;
        QCOMPARE(record.missingIntervalCount(), missing);
        QCOMPARE(record.intervalCount(), profile.count - missing);
        for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
            const Vtl15CprTariffs::Tariff& tariff = record.tariff(kind);
            const QMap<Rate, double> energy = profile.expectedEnergy(kind);
            double totalEnergy = 0.0;
            double totalCost = 0.0;
            // Without this check a record with no zones would pass the loop below without a single
            // comparison.
            QVERIFY(!tariff.zones.isEmpty());
            for (const Vtl15CprTariffs::Zone& zone : tariff.zones) {
                const double price = priceOf(settings, kind, zone.rateType);
                const double expected = energy.value(zone.rateType);
                QCOMPARE(zone.price, price);
                // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero:
                // a zone without energy, such as the evening peak between 05:00 and 07:00, must
                // hold exactly 0.
                QCOMPARE(zone.energy, expected);
                // Prices are per kWh and energies in Wh, hence the division by 1000. In the first
                // row the off-peak hour from 05:00 holds 492 Wh and costs 0.492 * 0.3119 =
                // 0.1534548.
                QVERIFY2(std::fabs(zone.cost - expected / 1000.0 * price) < 1e-9,
                         qPrintable(QStringLiteral("%1 %2").arg(kind).arg(zone.cost)));
                // The totals are added up over the zones the record lists, so a rate it left out
                // would not be noticed here. The next loop looks for each charged rate among the
                // zones.
                totalEnergy += expected;
                totalCost += expected / 1000.0 * price;
            }
            // Every charged interval lies in a rate the tariff has.
            for (const Rate rate : energy.keys()) {
                QVERIFY(std::any_of(
                    tariff.zones.cbegin(), tariff.zones.cend(),
                    [rate](const Vtl15CprTariffs::Zone& z) { return z.rateType == rate; }));
            }
            QCOMPARE(tariff.energy, totalEnergy);
            QVERIFY(std::fabs(tariff.cost - totalCost) < 1e-9);
            // The plot's running total ends at the total.
            QVERIFY(!tariff.costs.isEmpty());
            QCOMPARE(tariff.times.size(), tariff.costs.size());
            QVERIFY(std::fabs(tariff.costs.last() - tariff.cost) < 1e-3);
        }
        // The single rate charged everything there was.
        double charged = 0.0;
        // For C11 the map has a single entry, the all-day rate, which holds the energy of all
        // charged intervals. In the first row that is 1003 Wh.
        for (double e : profile.expectedEnergy(Vtl15CprTariffs::TariffKind_C11))
            charged += e;
        QCOMPARE(record.tariff(Vtl15CprTariffs::TariffKind_C11).energy, charged);
    }

    // The zones along the time axis cover the range without a hole, and each interval lies in
    // a peak area exactly when its rate is a peak rate.
    void zoneAreasFollowTheRates()
    {
        // 144 intervals make one day, from Friday 05:00 to Saturday 05:00: both peaks of a working
        // day and the change to a day without any.
        const Profile profile{utc(2026, 3, 6, 5, 0), 0, 144, -1};
        EnergyRecording recording;
        QVERIFY(profile.write(recording));
        Vtl15CpcTariffs settings;
        setUpTariffs(settings);
        Vtl15CprTariffs record;
        // No flag is passed here, and the calculation is expected to run to its end without one.
        Vtl15CarTariffs calculator(&record, profile.range(), recording.archive(), settings,
                                   nullptr);
        QCOMPARE(calculator.calculate({}, {}, {}, 0), Status_Ok);
        QVERIFY(record.tariff(Vtl15CprTariffs::TariffKind_C11).areas.isEmpty());
        // For C22a the day lies in March, which has no peaks, so each interval is expected outside
        // a peak area. C12a brings the changes between the area types.
        for (int kind : {Vtl15CprTariffs::TariffKind_C12a, Vtl15CprTariffs::TariffKind_C22a}) {
            const QVector<Vtl15CprTariffs::Area>& areas = record.tariff(kind).areas;
            QVERIFY(!areas.isEmpty());
            QCOMPARE(areas.first().begin, qint64(profile.range().begin().nanoseconds()));
            QCOMPARE(areas.last().end, qint64(profile.range().end().nanoseconds()));
            for (int i = 1; i < areas.size(); ++i) {
                QCOMPARE(areas.at(i).begin, areas.at(i - 1).end);
                // Neighbours of the same type would mean that one zone was cut in two, so each
                // border has to be a real change.
                QVERIFY(areas.at(i).type != areas.at(i - 1).type);
            }
            for (int i = 0; i < profile.count; ++i) {
                const QDateTime middle =
                    profile.rangeBegin().addMSecs(i * kPeriodMs + kPeriodMs / 2);
                const qint64 t = qint64(ns(middle));
                const auto area =
                    std::find_if(areas.cbegin(), areas.cend(), [t](const Vtl15CprTariffs::Area& a) {
                        // The areas touch, so just one side of each is closed; a time on a border
                        // then belongs to one area only.
                        return a.begin < t && t <= a.end;
                    });
                QVERIFY(area != areas.cend());
                const bool peak = rateAt(kind, middle) != Settings::TariffRateType_OffPeak;
                // Morning and evening peaks share one area type. For the interval with the 06:03
                // boundary only its middle, 06:05, is tested, so the test does not fix where
                // inside the interval the area begins.
                QCOMPARE(area->type == Vtl15CprTariffs::kPeakAreaType, peak);
            }
        }
    }

    void cancelledCalculationLeavesTheRecordEmpty()
    {
        const Profile profile{utc(2026, 3, 2, 0, 0), 0, 12, -1};
        EnergyRecording recording;
        QVERIFY(profile.write(recording));
        Vtl15CpcTariffs settings;
        setUpTariffs(settings);
        Vtl15CprTariffs record;
        // The record is given old contents first. An empty record afterwards then shows that the
        // calculation cleared it, not merely that it wrote nothing.
        record.setCurrency(QStringLiteral("old"));
        record.tariff(Vtl15CprTariffs::TariffKind_C11).zones.append(Vtl15CprTariffs::Zone());
        // The flag is already false when the calculation starts, which makes the cancelled run
        // repeatable without a second thread.
        std::atomic<bool> running{false};
        Vtl15CarTariffs calculator(&record, profile.range(), recording.archive(), settings,
                                   &running);
        QCOMPARE(calculator.calculate({}, {}, {}, 0), Status_Terminated);
        QVERIFY(record.isEmpty());
        QVERIFY(record.currency().isEmpty());
    }

    // Bad ranges and ranges without data give their status and price nothing.
    void rangesWithoutDataPriceNothing_data()
    {
        QTest::addColumn<qint64>("fromMinutes");
        QTest::addColumn<qint64>("toMinutes");
        QTest::addColumn<int>("status");
        // The recording lasts two hours (12 intervals), and this range begins a day after its
        // start. The second row lies inside the recording but begins where it ends, so it is the
        // range itself that is refused.
        QTest::newRow("after the recording")
            << qint64(24 * 60) << qint64(48 * 60) << int(Status_NoMatch);
        QTest::newRow("empty") << qint64(60) << qint64(60) << int(Status_ArgumentInvalid);
    }
    void rangesWithoutDataPriceNothing()
    {
        QFETCH(qint64, fromMinutes);
        QFETCH(qint64, toMinutes);
        QFETCH(int, status);
        const Profile profile{utc(2026, 3, 2, 0, 0), 0, 12, -1};
        EnergyRecording recording;
        QVERIFY(profile.write(recording));
        Vtl15CpcTariffs settings;
        setUpTariffs(settings);
        const quint64 start = ns(profile.start);
        const quint64 minute = 60ull * 1000000000ull;
        const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime(start + quint64(fromMinutes) * minute),
                                          Vtl15CmtDateTime(start + quint64(toMinutes) * minute));
        Vtl15CprTariffs record;
        Vtl15CarTariffs calculator(&record, range, recording.archive(), settings, nullptr);
        QCOMPARE(statusToString(calculator.calculate({}, {}, {}, 0)),
                 statusToString(Status(status)));
        QVERIFY(record.isEmpty());
    }

    // Whether a cost report is possible, and what the calculation says where it is not.
    void energyDataOfThePoint_data()
    {
        QTest::addColumn<int>("archiveKind");
        QTest::addColumn<int>("pointIndex");
        QTest::addColumn<int>("status");
        // Archive kind 0 passes no archive, 1 a recording with energy written to it, and 2 a
        // recording created with false and never written to. Point 9 is not in the recording.
        QTest::newRow("active energy recorded") << 1 << 0 << int(Status_Ok);
        QTest::newRow("no archive") << 0 << 0 << int(Status_Analysis_NoDatabaseAttached);
        QTest::newRow("no such point") << 1 << 9 << int(Status_NotFound);
        QTest::newRow("no energy recorded") << 2 << 0 << int(Status_NoMatch);
    }
    void energyDataOfThePoint()
    {
        QFETCH(int, archiveKind);
        QFETCH(int, pointIndex);
        QFETCH(int, status);
        const Profile profile{utc(2026, 3, 2, 0, 0), 0, 6, -1};
        EnergyRecording recording(archiveKind != 2);
        if (archiveKind == 1)
            QVERIFY(profile.write(recording));
        const QSharedPointer<Vtl15IeaArchiver> archive =
            archiveKind == 0 ? QSharedPointer<Vtl15IeaArchiver>() : recording.archive();
        int asked = 0;
        // The function counts its calls through a reference to asked and answers 0, so the test
        // can tell whether a unit was requested at all.
        const ReportsEnergyCostThread::UnitFunction unit = [&asked](const Vtl15CmgValueType&) {
            ++asked;
            return 0;
        };
        QCOMPARE(statusToString(energyDataStatus(archive, pointIndex, unit)),
                 statusToString(Status(status)));
        // The unit is requested only when the status is good. This has to be checked before the
        // calculation below, which receives the same function and could raise the count.
        QCOMPARE(asked > 0, status == Status_Ok);

        Vtl15CpcTariffs settings;
        setUpTariffs(settings);
        Vtl15CprTariffs record;
        Vtl15CarTariffs calculator(&record, profile.range(), archive, settings, nullptr);
        // The calculation must answer with the same status as the check made beforehand, so a
        // report that was offered does not fail for a reason the check could have given.
        QCOMPARE(statusToString(calculator.calculate({}, unit, {}, pointIndex)),
                 statusToString(Status(status)));
        QCOMPARE(record.isEmpty(), status != Status_Ok);
    }

    // Runs the calculator through the thread and reads its results from the test's thread after
    // the wait.
    void threadRunsTheCalculation()
    {
        const Profile profile{utc(2026, 3, 2, 0, 0), 0, 36, -1};
        EnergyRecording recording;
        QVERIFY(profile.write(recording));
        Vtl15CpcTariffs settings;
        setUpTariffs(settings);
        Vtl15CprTariffs record;
        std::atomic<bool> running{true};
        Vtl15CarTariffs calculator(&record, profile.range(), recording.archive(), settings,
                                   &running);
        ReportsEnergyCostThread::Inputs inputs;
        inputs.archive = recording.archive();
        inputs.sortingCache = QSharedPointer<RamSortingCache>::create();
        inputs.selectionRange = profile.range();
        ReportsEnergyCostThread thread(&calculator, inputs);
        // Before the start the status is -1, which stands for no result yet, and the progress is
        // 0.
        QCOMPARE(thread.status(), -1);
        QCOMPARE(thread.progress(), 0.0);
        thread.start();
        // The wait is limited to 30 seconds, so a hanging calculation fails the test. Once it
        // returns true the thread has ended, and the record can be read without a lock.
        QVERIFY(thread.wait(30000));
        QCOMPARE(thread.status(), int(Status_Ok));
        QCOMPARE(thread.progress(), 100.0);
        double charged = 0.0;
        // This profile has no lead and no missing row, so the sum of all intervals is what the
        // single rate has to charge.
        for (int i = 0; i < profile.count; ++i)
            charged += energyOf(i);
        QCOMPARE(record.tariff(Vtl15CprTariffs::TariffKind_C11).energy, charged);
    }
};

VTL_TEST_MAIN(TstVtl15CarTariffs)
#include "tst_vtl15cartariffs.moc"
