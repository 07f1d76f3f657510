// ctest-links: vtl_program_presentation vtl_engines_formatters
// ctest-variants: dst de_DE
#include "TariffLists.h"
#include "Vtl15CpcTariffs.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

// Lets a set of days be a test data column and be fetched with QFETCH. It has to stand at global
// scope and before the first such use.
Q_DECLARE_METATYPE(QSet<Qt::DayOfWeek>)

using namespace Vtl15;

namespace {

using Settings = Vtl15CetfTariffsSettings;

// Together with kWeekend this covers all seven days without overlap, so zones given one set each
// can never conflict.
const QSet<Qt::DayOfWeek> kWeekdays = {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                       Qt::Friday};
const QSet<Qt::DayOfWeek> kWeekend = {Qt::Saturday, Qt::Sunday};

// The zone's year is 2024 whatever year the dates carry. A caller that wants another year for the
// check must set it afterwards, as zonesClaimingNoDay does.
void setZone(Vtl15CpcTariffMultiZone& tariff, Settings::ZoneType type, const QDate& from,
             const QDate& to, const QSet<Qt::DayOfWeek>& days)
{
    Vtl15CpcBillingZone& zone = tariff.billingZone(type);
    zone.setYear(2024);
    zone.setDates(from, to);
    zone.setDays(days);
}

// All three zones from 1 March to 31 March 2024 with the given days.
void setMarch(Vtl15CpcTariffMultiZone& tariff, const QSet<Qt::DayOfWeek>& days1,
              const QSet<Qt::DayOfWeek>& days2, const QSet<Qt::DayOfWeek>& days3)
{
    // 1 March 2024 is a Friday and 31 March a Sunday. The first and last weekdays are therefore
    // the 1st and the 29th, and the weekends run from the 2nd to the 31st; the expected texts
    // below use these dates.
    const QDate from(2024, 3, 1);
    const QDate to(2024, 3, 31);
    setZone(tariff, Settings::ZoneType_Multi1, from, to, days1);
    setZone(tariff, Settings::ZoneType_Multi2, from, to, days2);
    setZone(tariff, Settings::ZoneType_Multi3, from, to, days3);
}

// Builds the expected warning for zones that share Monday to Friday. The day names are fixed, so
// it does not fit other sets of days. The dates are passed as text because their format depends on
// the locale.
QString conflict(const QString& zones, const QString& from, const QString& to)
{
    return QStringLiteral("Caution! There has been conflict zones %1 period %2 to %3 the days of "
                          "the week : Monday, Tuesday, Wednesday, Thursday, Friday.")
        .arg(zones, from, to);
}

} // namespace

// The tariffs, their rates, names and zones, and the conflict check of the multi-zone tariff.
class TstVtl15CpcTariffs : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. The United States locale gives dates
    // such as 03/01 and a week that starts on Sunday, and the expected texts depend on both.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs even after a failed test, so a test may change the default locale without restoring it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void newMultiZoneTariff()
    {
        const Vtl15CpcTariffMultiZone tariff;
        QVERIFY(tariff.name().isEmpty());
        const QList<Settings::TariffRateType> rates = {Settings::TariffRateType_Morning,
                                                       Settings::TariffRateType_Evening,
                                                       Settings::TariffRateType_OffPeak};
        QCOMPARE(tariff.rateTypes(), rates);
        for (const auto type : rates)
            QCOMPARE(tariff.rate(type), 0.0);
        // A multi-zone tariff has no all-day rate, and a missing rate reads as NaN, not as 0.0.
        // NaN is not equal to itself, hence std::isnan.
        QVERIFY(std::isnan(tariff.rate(Settings::TariffRateType_AllDay)));
        QCOMPARE(tariff.billingZones().size(), 3);
        QCOMPARE(tariff.visibleBillingZoneCount(), 3);
        QVERIFY(tariff.warnings().isEmpty());
    }

    void kindsOfTariff()
    {
        const Vtl15CpcTariffSingleZone single;
        QCOMPARE(single.rateTypes(),
                 QList<Settings::TariffRateType>{Settings::TariffRateType_AllDay});
        QCOMPARE(single.billingZones().size(), 1);
        QCOMPARE(single.zoneIndex(Settings::ZoneType_Single), 0);
        const Vtl15CpcTariffAnnual annual;
        QCOMPARE(annual.rateTypes().size(), 3);
        QCOMPARE(annual.billingZones().size(), 12);
        // Positions count from 0 while months count from 1, so December is at 11.
        QCOMPARE(annual.zoneIndex(Settings::ZoneType_Month12), 11);
        // Compares addresses: the lookup by type must return the very object in the list, since
        // editing a copy would leave the tariff unchanged.
        QCOMPARE(&annual.billingZone(Settings::ZoneType_Month3), annual.billingZones().at(2));
    }

    void newTariffRates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("rates");
        // Shared by the multi-zone and annual kinds, which price the same three rates.
        const QList<int> zoned{Settings::TariffRateType_Morning, Settings::TariffRateType_Evening,
                               Settings::TariffRateType_OffPeak};
        // The number before the list is the kind passed to Vtl15CpcTariffs::tariff(): 0 single
        // zone, 1 multi zone, 2 annual.
        QTest::newRow("single zone") << 0 << QList<int>{Settings::TariffRateType_AllDay};
        QTest::newRow("multi zone") << 1 << zoned;
        QTest::newRow("annual") << 2 << zoned;
    }

    // A new tariff prices each of its own rates at 0.0 and has no price for the others.
    void newTariffRates()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, rates);
        Vtl15CpcTariffs tariffs;
        // Refers to a tariff held by the local group, so the group has to outlive it.
        const Vtl15IpcTariff& tariff = tariffs.tariff(kind);
        // Keeps the order of rateTypes(), so the comparison fails on a wrong order as well as on a
        // wrong set.
        QList<int> present;
        for (const Settings::TariffRateType type : tariff.rateTypes())
            present << int(type);
        QCOMPARE(present, rates);
        // Walks the whole enumeration, which works because its values run from 0 to 3 without
        // gaps. The rates a kind lacks are thereby checked too.
        for (int type = Settings::TariffRateType_Morning; type <= Settings::TariffRateType_AllDay;
             ++type) {
            const double rate = tariff.rate(static_cast<Settings::TariffRateType>(type));
            if (rates.contains(type))
                QCOMPARE(rate, 0.0);
            else
                QVERIFY2(std::isnan(rate), qPrintable(QString::number(type)));
        }
    }

    void unknownZoneOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zone");
        // Each row pairs a kind with a zone type that belongs to another kind.
        QTest::newRow("single zone, a month") << 0 << int(Settings::ZoneType_Month1);
        QTest::newRow("single zone, a multi zone") << 0 << int(Settings::ZoneType_Multi3);
        QTest::newRow("annual, the single zone") << 2 << int(Settings::ZoneType_Single);
        QTest::newRow("annual, a multi zone") << 2 << int(Settings::ZoneType_Multi1);
    }

    // A zone type the kind has not is reported with its number and has no position.
    void unknownZoneOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, zone);
        Vtl15CpcTariffs tariffs;
        const Vtl15IpcTariff& tariff = tariffs.tariff(kind);
        // The message ends with the numeric value of the type, for example 14 for the third multi
        // zone. QtTest compares the full text, so the wording must match exactly.
        const QByteArray warning = "value not handled: " + QByteArray::number(zone);
        // Has to be registered before the call that logs it. The test fails if the warning does
        // not come, so this also proves that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QCOMPARE(tariff.zoneIndex(static_cast<Settings::ZoneType>(zone)), -1);
    }

    void unknownZoneType()
    {
        Vtl15CpcTariffMultiZone tariff;
        QTest::ignoreMessage(QtWarningMsg, "value not handled: 15");
        QCOMPARE(tariff.zoneIndex(Settings::ZoneType_Single), -1);

        // An edit through an absent zone must not reach later lookups.
        QTest::ignoreMessage(QtWarningMsg, "value not handled: 0");
        // The lookup of an absent zone still returns a reference that can be written to. The year
        // 1999 goes into that substitute and must not be visible in what the next lookup returns.
        tariff.billingZone(Settings::ZoneType_Month1).setYear(1999);
        QTest::ignoreMessage(QtWarningMsg, "value not handled: 0");
        // Reads through a const reference, so const access to an absent zone is covered as well.
        // This second lookup logs its own warning, which is why the message is registered twice.
        const Vtl15CpcTariffMultiZone& constTariff = tariff;
        QVERIFY(constTariff.billingZone(Settings::ZoneType_Month1).year() != 1999);
    }

    void setRate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("signalCount");
        const double nan = std::nan("");
        QTest::newRow("stored") << int(Settings::TariffRateType_Morning) << 0.75 << 0.75 << 1;
        // A new rate is already 0.0, so this writes the same value and nothing is reported.
        QTest::newRow("equal") << int(Settings::TariffRateType_Morning) << 0.0 << 0.0 << 0;
        // Stored as 0.0, which is what the rate held before, yet one signal is emitted. The input
        // is compared with the old value before it is corrected: -1.0 differs from 0.0.
        QTest::newRow("negative") << int(Settings::TariffRateType_Morning) << -1.0 << 0.0 << 1;
        // NaN is likewise stored as 0.0 and reported once, so NaN remains the mark of a rate the
        // tariff does not have.
        QTest::newRow("nan") << int(Settings::TariffRateType_OffPeak) << nan << 0.0 << 1;
        // Setting a rate the tariff lacks does not create it: it still reads as NaN and no signal
        // is sent.
        QTest::newRow("absent rate") << int(Settings::TariffRateType_AllDay) << 1.0 << nan << 0;
    }

    void setRate()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(double, stored);
        QFETCH(int, signalCount);
        // New for each row, since the expected counts assume that the rate starts at 0.0.
        Vtl15CpcTariffMultiZone tariff;
        QSignalSpy spy(&tariff, &Vtl15Ipg::signalDataChanged);
        const auto rateType = static_cast<Settings::TariffRateType>(type);
        tariff.setRate(rateType, value);
        QCOMPARE(spy.count(), signalCount);
        if (std::isnan(stored))
            QVERIFY(std::isnan(tariff.rate(rateType)));
        else
            QCOMPARE(tariff.rate(rateType), stored);
    }

    void setName()
    {
        Vtl15CpcTariffSingleZone tariff;
        // Both signals write to one list, which makes their relative order visible; two separate
        // spies would give only the counts.
        QStringList order;
        connect(&tariff, &Vtl15Ipg::signalDataChanged, [&order] { order << "data"; });
        connect(&tariff, &Vtl15IpcTariff::signalFailDataChanged, [&order] { order << "fail"; });

        tariff.setName(QStringLiteral("Home"));
        QCOMPARE(order, QStringList{"data"});
        tariff.setName(QStringLiteral("Home"));
        QCOMPARE(order, QStringList{"data"});
        // An empty name is refused and the old one kept, but listeners are still told: first the
        // data signal, then the failure signal. Listeners of the data signal therefore cannot take
        // it as proof that the name is different.
        tariff.setName(QString());
        QCOMPARE(tariff.name(), QStringLiteral("Home"));
        QCOMPARE(order, (QStringList{"data", "data", "fail"}));
    }

    void marchWeekdayConflict()
    {
        Vtl15CpcTariffMultiZone tariff;
        setMarch(tariff, kWeekdays, kWeekdays, kWeekend);
        tariff.recheckZones();
        // The reported period runs from the first to the last shared day, not over the whole zone
        // period: the zones end on the 31st, but the last shared weekday is Friday the 29th.
        QCOMPARE(tariff.warnings(),
                 QStringList{conflict(QStringLiteral("I,II"), QStringLiteral("03/01"),
                                      QStringLiteral("03/29"))});
    }

    void threeConflictsInCodeOrder()
    {
        Vtl15CpcTariffMultiZone tariff;
        setMarch(tariff, kWeekdays, kWeekdays, kWeekdays);
        tariff.recheckZones();
        const QString from = QStringLiteral("03/01");
        const QString to = QStringLiteral("03/29");
        // The pair II,III comes before I,III, although its value is the higher one, 6 against 5.
        // The list is compared as a whole, so this order is part of the expected result.
        QCOMPARE(tariff.warnings(),
                 (QStringList{conflict(QStringLiteral("I,II"), from, to),
                              conflict(QStringLiteral("II,III"), from, to),
                              conflict(QStringLiteral("I,III"), from, to)}));
    }

    void isoOrderOutsideUnitedStates()
    {
        // Replaces the locale set by init(). Only the date format is expected to differ, 03-01 in
        // place of 03/01; the month still comes first.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Vtl15CpcTariffMultiZone tariff;
        setMarch(tariff, kWeekdays, kWeekdays, kWeekend);
        tariff.recheckZones();
        QCOMPARE(tariff.warnings(),
                 QStringList{conflict(QStringLiteral("I,II"), QStringLiteral("03-01"),
                                      QStringLiteral("03-29"))});
    }

    void zoneEditRechecksAndSignals()
    {
        Vtl15CpcTariffMultiZone tariff;
        setMarch(tariff, kWeekdays, kWeekend, kWeekend);
        // No recheckZones() call is needed here: editing a zone updates the warnings of its tariff
        // by itself.
        QCOMPARE(tariff.warnings().size(), 1);
        // The spaces on both sides make the text match the complete pair.
        QVERIFY(tariff.warnings().at(0).contains(QStringLiteral(" II,III "))); // shared weekends
        QSignalSpy spy(&tariff, &Vtl15Ipg::signalDataChanged);
        tariff.billingZone(Settings::ZoneType_Multi3).setDays(kWeekdays);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(tariff.warnings(),
                 QStringList{conflict(QStringLiteral("I,III"), QStringLiteral("03/01"),
                                      QStringLiteral("03/29"))});
    }

    void visibleZoneCount()
    {
        Vtl15CpcTariffMultiZone tariff;
        setMarch(tariff, kWeekdays, kWeekend, kWeekdays);
        QCOMPARE(tariff.warnings().size(), 1); // I and III

        QSignalSpy spy(&tariff, &Vtl15Ipg::signalDataChanged);
        // 4 and 0 lie outside the range of 1 to 3 and are ignored, and 3 is already the current
        // count, so none of these calls emits a signal.
        tariff.setVisibleBillingZoneCount(4);
        tariff.setVisibleBillingZoneCount(0);
        tariff.setVisibleBillingZoneCount(3);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(tariff.visibleBillingZoneCount(), 3);

        // Hides zone III, one half of the only conflict, so the warning goes away without any
        // change to dates or days.
        tariff.setVisibleBillingZoneCount(2);
        // Asks for at least one signal because the test does not fix how many hiding a zone may
        // cause.
        QVERIFY(spy.count() >= 1);
        QCOMPARE(tariff.visibleBillingZoneCount(), 2);
        QVERIFY(tariff.warnings().isEmpty());
        QVERIFY(tariff.billingZones().at(1)->isVisible());
        // The hidden zone stays in the list at its position; only its visibility changes.
        QVERIFY(!tariff.billingZones().at(2)->isVisible());
    }

    void zonesClaimingNoDay_data()
    {
        QTest::addColumn<int>("checkYear");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // 29 February does not exist in the year of the check.
        QTest::newRow("no leap day") << 2023 << QDate(2024, 2, 29) << QDate(2024, 3, 31);
        // Placed in one year, December comes after January: the period is reversed.
        QTest::newRow("across new year") << 2024 << QDate(2023, 12, 1) << QDate(2024, 3, 31);
    }

    void zonesClaimingNoDay()
    {
        QFETCH(int, checkYear);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        Vtl15CpcTariffMultiZone tariff;
        setMarch(tariff, kWeekdays, kWeekdays, kWeekend);
        setZone(tariff, Settings::ZoneType_Multi2, from, to, kWeekdays);
        // The dates are kept as given, including their own year. In the second row this is still
        // December 2023, although the zone's year is 2024.
        QCOMPARE(tariff.billingZone(Settings::ZoneType_Multi2).dateFrom(), from);
        // The check takes its year from zone I. With 2023 there, 29 February cannot be placed, and
        // zone II claims no day at all, not even the March days it shares with zone I. With 2024
        // the same dates would overlap.
        tariff.billingZone(Settings::ZoneType_Multi1).setYear(checkYear);
        tariff.recheckZones();
        QVERIFY(tariff.warnings().isEmpty());
    }

    // The ends of the check's year, the leap day, and the days named in the order of a locale
    // whose week starts on Sunday; a single visible zone has nobody to conflict with.
    void conflictBoundaries_data()
    {
        const QSet<Qt::DayOfWeek> everyDay = kWeekdays + kWeekend;
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QSet<Qt::DayOfWeek>>("days");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QStringList>("warnings");
        // Builds the single expected warning for the pair I,II, which is the only visible pair in
        // these rows. The day list is passed in with its full stop.
        const auto one = [](const QString& from, const QString& to, const QString& days) {
            return QStringList{QStringLiteral("Caution! There has been conflict zones I,II period "
                                              "%1 to %2 the days of the week : %3")
                                   .arg(from, to, days)};
        };
        // All seven days are allowed, but the warning names only those that occur in the shared
        // period. That period is one day, and 1 January 2024 is a Monday.
        QTest::newRow("first day of the year") << QDate(2024, 1, 1) << QDate(2024, 1, 1) << everyDay
                                               << 2 << one("01/01", "01/01", "Monday.");
        // The 366th day of the year, so a check that covered only 365 days would miss this
        // conflict.
        QTest::newRow("last day of a leap year")
            << QDate(2024, 12, 31) << QDate(2024, 12, 31) << everyDay << 2
            << one("12/31", "12/31", "Tuesday.");
        QTest::newRow("leap day in a leap year")
            << QDate(2024, 2, 29) << QDate(2024, 2, 29) << everyDay << 2
            << one("02/29", "02/29", "Thursday.");
        // The shared period starts on Saturday the 2nd and ends on Sunday the 31st. The days are
        // still listed with Sunday first, because their order follows the locale and not the
        // calendar.
        QTest::newRow("weekends, Sunday first")
            << QDate(2024, 3, 1) << QDate(2024, 3, 31) << kWeekend << 2
            << one("03/02", "03/31", "Sunday, Saturday.");
        QTest::newRow("one visible zone")
            << QDate(2024, 3, 1) << QDate(2024, 3, 31) << everyDay << 1 << QStringList();
    }

    void conflictBoundaries()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QSet<Qt::DayOfWeek>, days);
        QFETCH(int, visible);
        QFETCH(QStringList, warnings);
        Vtl15CpcTariffMultiZone tariff;
        setMarch(tariff, days, days, days);
        setZone(tariff, Settings::ZoneType_Multi1, from, to, days);
        setZone(tariff, Settings::ZoneType_Multi2, from, to, days);
        tariff.setVisibleBillingZoneCount(visible);
        tariff.recheckZones();
        QCOMPARE(tariff.warnings(), warnings);
    }

    void assignment()
    {
        Vtl15CpcTariffMultiZone source;
        source.setName(QStringLiteral("Night"));
        source.setRate(Settings::TariffRateType_OffPeak, 0.3);
        setMarch(source, kWeekdays, kWeekdays, kWeekend);
        source.setVisibleBillingZoneCount(2);

        Vtl15CpcTariffMultiZone target;
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        // The name, a rate and the zones all change, but assignment emits no data signal. Whoever
        // assigns a tariff has to tell listeners in another way.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(target.name(), QStringLiteral("Night"));
        QCOMPARE(target.rate(Settings::TariffRateType_OffPeak), 0.3);
        QCOMPARE(target.visibleBillingZoneCount(), 2);
        QCOMPARE(target.warnings(), source.warnings());
        QCOMPARE(target.billingZones().at(1)->dateFrom(), QDate(2024, 3, 1));
        // The dates are equal but the objects are not: each tariff keeps its own zones, and
        // assignment copies their values into them.
        QVERIFY(target.billingZones().at(1) != source.billingZones().at(1));
    }

    void tariffsGroup()
    {
        Vtl15CpcTariffs tariffs;
        // Compares addresses after a cast to the base class, to show that tariff() returns the
        // member itself.
        QCOMPARE(&tariffs.tariff(1), static_cast<Vtl15IpcTariff*>(&tariffs.multiZone()));
        QCOMPARE(&tariffs.tariff(2), static_cast<Vtl15IpcTariff*>(&tariffs.annual()));
        // A kind outside 0 to 2 falls back to the single-zone tariff, so callers get a valid
        // reference for any number.
        QCOMPARE(&tariffs.tariff(7), static_cast<Vtl15IpcTariff*>(&tariffs.singleZone()));
        QCOMPARE(tariffs.currencies().size(), 10);
        // A known country starts with an empty currency; the ten entries exist before any text has
        // been set.
        QVERIFY(tariffs.currency().isEmpty());

        QSignalSpy spy(&tariffs, &Vtl15Ipg::signalDataChanged);
        // The currency is stored for the country of the default locale, here the United States.
        // Setting the same text again is not reported.
        tariffs.setCurrency(QStringLiteral("USD"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(tariffs.currency(), QStringLiteral("USD"));
        tariffs.setCurrency(QStringLiteral("USD"));
        QCOMPARE(spy.count(), 1);

        // Sets the currency of a named country and is silent, unlike setCurrency(). Poland is one
        // of the ten known countries; Turkey is not, so its value is dropped and no entry is
        // added.
        tariffs.setCurrencyFor(QLocale::Poland, QStringLiteral("PLN"));
        tariffs.setCurrencyFor(QLocale::Turkey, QStringLiteral("TRY"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(tariffs.currencies().value(QLocale::Poland), QStringLiteral("PLN"));
        QVERIFY(!tariffs.currencies().contains(QLocale::Turkey));

        // Switches the current country to one without an entry. The text differs from the empty
        // currency read there, so a signal is sent, the count going from 1 to 2, although nothing
        // is stored.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        tariffs.setCurrency(QStringLiteral("TRY"));
        QCOMPARE(spy.count(), 2);
        QVERIFY(tariffs.currency().isEmpty());
        QCOMPARE(tariffs.currencies().size(), 10);
    }

    void tariffsCopy()
    {
        // Must be declared before the groups it is the parent of. Locals are destroyed in reverse
        // order, so the groups leave the parent first; otherwise it would try to delete objects on
        // the stack.
        QObject parent;
        Vtl15CpcTariffs source(&parent);
        source.setCurrencyFor(QLocale::Germany, QStringLiteral("EUR"));
        source.annual().setRate(Settings::TariffRateType_Evening, 1.5);
        source.multiZone().setName(QStringLiteral("Work"));

        // The copy gets the source's parent as well as its values, which a QObject does not do by
        // itself.
        const Vtl15CpcTariffs copy(source);
        QCOMPARE(copy.parent(), &parent);
        QCOMPARE(copy.currencies().value(QLocale::Germany), QStringLiteral("EUR"));
        QCOMPARE(copy.annual().rate(Settings::TariffRateType_Evening), 1.5);
        QCOMPARE(copy.multiZone().name(), QStringLiteral("Work"));
    }

    // The names the tariff files give the values, and the values themselves.
    void namesInFiles()
    {
        // The casts pin the numeric values: the keys must be exactly 0 to 3, and the names below
        // are matched to them in that order.
        QCOMPARE(Settings::rateTypeNames().keys(),
                 (QList<Settings::TariffRateType>{
                     Settings::TariffRateType(0), Settings::TariffRateType(1),
                     Settings::TariffRateType(2), Settings::TariffRateType(3)}));
        QCOMPARE(Settings::rateTypeNames().values(),
                 (QStringList{"Morning", "Evening", "OffPeak", "AllDay"}));

        // The position in this list is the expected enum value: Month_1 is at 0, Month_12 at 11,
        // Multi_1 at 12 and Single at 15.
        QStringList zones;
        for (int month = 1; month <= 12; ++month)
            zones << QStringLiteral("Month_%1").arg(month);
        zones << "Multi_1"
              << "Multi_2"
              << "Multi_3"
              << "Single";
        // Without this, a name for a seventeenth value would go unnoticed, as the loop only asks
        // for 0 to 15.
        QCOMPARE(Settings::zoneTypeNames().size(), 16);
        for (int value = 0; value < 16; ++value)
            QCOMPARE(Settings::zoneTypeNames().value(Settings::ZoneType(value)), zones.at(value));

        QCOMPARE(Settings::dateTypeNames().value(Settings::DateType(0)), QStringLiteral("from"));
        QCOMPARE(Settings::dateTypeNames().value(Settings::DateType(1)), QStringLiteral("to"));
        QCOMPARE(Settings::timeTypeNames().values(),
                 (QStringList{"fromMorning", "toMorning", "fromEvening", "toEvening"}));
        QCOMPARE(Settings::timeTypeNames().firstKey(), Settings::TimeType(0));
    }

    // The static lists, by the values they hold.
    void staticLists()
    {
        QList<int> currencies;
        for (const QLocale::Country country : TariffLists::currencyCountries())
            currencies << int(country);
        // Compared as numbers and in order. Its ten entries agree with the ten currencies a new
        // tariffs group holds.
        QCOMPARE(currencies, (QList<int>{172, 224, 225, 82, 178, 222, 139, 44, 126, 151}));

        // A generic lambda, because the lists hold different enumerations; converting them to int
        // lets one kind of comparison serve them all.
        const auto values = [](const auto& list) {
            QList<int> ints;
            for (const auto value : list)
                ints << int(value);
            return ints;
        };
        QCOMPARE(values(TariffLists::tariffTypes()), (QList<int>{0, 1, 2}));
        QCOMPARE(values(Settings::timeTypes()), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(values(Settings::dateTypes()), (QList<int>{0, 1}));
        QCOMPARE(values(Settings::annualZoneTypes()),
                 (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        // The three zone lists continue one another: 0 to 11 annual, 12 to 14 multi and 15 single,
        // which gives the 16 named types without overlap.
        QCOMPARE(values(Settings::multiZoneTypes()), (QList<int>{12, 13, 14}));
        QCOMPARE(values(Settings::singleZoneTypes()), (QList<int>{15}));
        QCOMPARE(values(TariffLists::singleRateTypes()), (QList<int>{3}));
        QCOMPARE(values(TariffLists::zonedRateTypes()), (QList<int>{0, 1, 2}));
        // The flag selects the zoned rates when true and the single all-day rate when false.
        QCOMPARE(values(TariffLists::rateTypes(true)), (QList<int>{0, 1, 2}));
        QCOMPARE(values(TariffLists::rateTypes(false)), (QList<int>{3}));
        QCOMPARE(Settings::daysOfWeek(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));

        // The weights of the zones name the conflict pairs.
        QCOMPARE(int(Vtl15CpcTariffMultiZone::Warnings_Zones1And2), 3);
        QCOMPARE(int(Vtl15CpcTariffMultiZone::Warnings_Zones1And3), 5);
        QCOMPARE(int(Vtl15CpcTariffMultiZone::Warnings_Zones2And3), 6);
        QCOMPARE(Vtl15CpcTariffMultiZone::warningText(3), QStringLiteral("I,II"));
        QCOMPARE(Vtl15CpcTariffMultiZone::warningText(5), QStringLiteral("I,III"));
        QCOMPARE(Vtl15CpcTariffMultiZone::warningText(6), QStringLiteral("II,III"));
    }

    void localeOrderOfDays()
    {
        // Sunday is 7 in Qt's numbering but comes first in the United States, so the list is
        // rotated and the numbers stay the same.
        QCOMPARE(TariffLists::daysOfWeekInLocaleOrder(), (QList<int>{7, 1, 2, 3, 4, 5, 6}));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The German week starts on Monday, so the order equals the plain list of 1 to 7.
        QCOMPARE(TariffLists::daysOfWeekInLocaleOrder(), Settings::daysOfWeek());
        QCOMPARE(TariffLists::tariffTypeIndex(2), 2);
        // The kinds end at 2, and an unknown one gives -1 here, whereas Vtl15CpcTariffs::tariff()
        // falls back to the single zone.
        QCOMPARE(TariffLists::tariffTypeIndex(3), -1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpcTariffs)
#include "tst_vtl15cpctariffs.moc"
