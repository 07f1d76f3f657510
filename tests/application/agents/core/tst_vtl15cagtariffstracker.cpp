// ctest-links: vtl_models_tariffs
// The built-in tariffs: the resource gives the three tariffs with their prices and zones (no zone
// conflict, February up to its leap day) and the currencies of the tariff countries; unreadable
// text leaves tariffs as they were; a configuration file without tariffs and the factory settings
// take the built-in ones, which the rate models then price by season and time of day.

#include "UserFolders.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagTariffsTracker.h"
#include "Vtl15CmtfTariffC11RateModel.h"
#include "Vtl15CmtfTariffRateModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15Icc.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QThread>

using namespace Vtl15;

namespace {

using Settings = Vtl15CetfTariffsSettings;

// The casts narrow the int arguments to the field types of setDateTime(), so callers must pass
// values that fit; seconds are zero.
Vtl15CmtDateTime at(int year, int month, int day, int hour, int minute)
{
    Vtl15CmtDateTime t;
    t.setDateTime(quint16(year), quint8(month), quint8(day), quint8(hour), quint8(minute), 0);
    return t;
}

// Runs from 1 January 00:00 to the next 1 January 00:00, so yearOf(2028) also spans 29 February.
Vtl15CmtDateTimeRange yearOf(int year)
{
    return Vtl15CmtDateTimeRange(at(year, 1, 1, 0, 0), at(year + 1, 1, 1, 0, 0));
}

} // namespace

// The expected names and prices are literals of the built-in resource, so a change to that
// resource has to be matched here.
class TstVtl15CagTariffsTracker : public QObject
{
    Q_OBJECT

private slots:
    void builtInTariffs()
    {
        const Vtl15CagTariffsTracker* tracker = Vtl15CagTariffsTracker::instance();
        QCOMPARE(int(tracker->loadStatus()), int(Status_Ok));
        verifyBuiltIn(tracker->tariffs());
    }

    // Decoded ahead on a worker, the tracker made afterwards holds the same tariffs, in groups
    // of its own thread.
    void tariffsDecodedAheadAreTheSame()
    {
        // Must run before the tracker below is constructed, since that tracker is the one meant to
        // take the prepared result.
        Vtl15CagTariffsTracker::prepare();
        const Vtl15CagTariffsTracker tracker;
        QCOMPARE(int(tracker.loadStatus()), int(Status_Ok));
        verifyBuiltIn(tracker.tariffs());
        const Vtl15CpcTariffMultiZone& multi = tracker.tariffs().multiZone();
        // A QObject belongs to the thread that created it unless it is moved, so groups built on a
        // worker would report another thread here. A nested zone is checked as well as its parent.
        QCOMPARE(multi.thread(), QThread::currentThread());
        QCOMPARE(multi.billingZone(Settings::ZoneType_Multi2).thread(), QThread::currentThread());
        // Prepared once: a second tracker decodes the tariffs itself.
        const Vtl15CagTariffsTracker second;
        verifyBuiltIn(second.tariffs());
    }

private:
    // Kept out of the slots section because Qt Test runs private slots as tests. A failing
    // QCOMPARE returns from this helper only; the test is marked failed, but its caller carries
    // on.
    static void verifyBuiltIn(const Vtl15CpcTariffs& tariffs)
    {
        QCOMPARE(tariffs.currencies().value(QLocale::Germany), QStringLiteral("EUR"));
        QCOMPARE(tariffs.currencies().value(QLocale::UnitedStates), QStringLiteral("USD"));
        QCOMPARE(tariffs.currencies().value(QLocale::Macau), QStringLiteral("YUAN"));
        // A country without an entry yields an empty text from value().
        QVERIFY(tariffs.currencies().value(QLocale::Ukraine).isEmpty());

        QCOMPARE(tariffs.singleZone().name(), QStringLiteral("C11"));
        QCOMPARE(tariffs.singleZone().rate(Settings::TariffRateType_AllDay), 0.3668);
        const Vtl15CpcTariffMultiZone& multi = tariffs.multiZone();
        QCOMPARE(multi.name(), QStringLiteral("C12a"));
        QCOMPARE(multi.rate(Settings::TariffRateType_OffPeak), 0.3189);
        QCOMPARE(multi.visibleBillingZoneCount(), 3);
        QCOMPARE(multi.billingZone(Settings::ZoneType_Multi2).time(Settings::TimeType_FromEvening),
                 QTime(20, 0));
        QVERIFY(multi.warnings().isEmpty());
        const Vtl15CpcTariffAnnual& annual = tariffs.annual();
        QCOMPARE(annual.name(), QStringLiteral("C22a"));
        QCOMPARE(annual.rate(Settings::TariffRateType_Morning), 0.4601);
        // The end date carries the leap year 2024, because 29 February is no valid QDate in a
        // common year.
        QCOMPARE(annual.billingZone(Settings::ZoneType_Month2).dateTo(), QDate(2024, 2, 29));
        QCOMPARE(annual.billingZone(Settings::ZoneType_Month6).time(Settings::TimeType_FromEvening),
                 QTime(20, 0));
    }

private slots:

    // Tariff 0 is the single zone, 1 the multi-zone and 2 the annual one. The stamps lie in other
    // years than the 2024 of the stored February date, so zones have to match by day and month.
    void pricedByTheRateModels_data()
    {
        QTest::addColumn<int>("tariff");
        QTest::addColumn<Vtl15CmtDateTime>("stamp");
        QTest::addColumn<double>("price");

        QTest::newRow("single zone at night") << 0 << at(2026, 1, 15, 3, 0) << 0.3668;
        QTest::newRow("multi-zone winter evening") << 1 << at(2026, 1, 15, 18, 0) << 0.4475;
        // The same 18:00 costs 0.4475 in January but 0.3189 in June, so a model that ignored the
        // season would fail one of the two rows.
        QTest::newRow("multi-zone summer at six: off-peak")
            << 1 << at(2026, 6, 15, 18, 0) << 0.3189;
        QTest::newRow("multi-zone summer evening") << 1 << at(2026, 6, 15, 20, 30) << 0.4475;
        QTest::newRow("annual March at five: off-peak") << 2 << at(2026, 3, 10, 17, 0) << 0.2939;
        QTest::newRow("annual December at five") << 2 << at(2026, 12, 10, 17, 0) << 0.4601;
        QTest::newRow("annual leap day evening") << 2 << at(2028, 2, 29, 20, 0) << 0.4601;
    }

    void pricedByTheRateModels()
    {
        QFETCH(int, tariff);
        QFETCH(Vtl15CmtDateTime, stamp);
        QFETCH(double, price);

        const Vtl15CpcTariffs& tariffs = Vtl15CagTariffsTracker::instance()->tariffs();
        Vtl15CmtfTariffC11RateModel single;
        single.load(tariffs.singleZone());
        Vtl15CmtfTariffRateModel zoned;
        // The flag is true for the multi-zone tariff only. Both models are loaded in every row,
        // but just the one chosen below is priced.
        zoned.load(tariffs.tariff(tariff), tariff == 1);
        // The cast gives both branches the common interface type, so the reference binds to the
        // chosen model itself and not to a copy.
        Vtl15ImtfTariffRateModel& model =
            tariff == 0 ? static_cast<Vtl15ImtfTariffRateModel&>(single) : zoned;
        // The range is the whole year of the stamp, so the priced moment always lies inside it.
        model.setDateTimeRange(yearOf(stamp.year()));
        // An amount of 1000 costs exactly one rate: tariff 0 at 03:00 gives 0.3668.
        QCOMPARE(model.cost(stamp, 1000.0), price);
    }

    void unreadableTextKeepsTheTariffs()
    {
        Vtl15CpcTariffs tariffs;
        tariffs.singleZone().setName(QStringLiteral("Mine"));
        // Has to come before the call that warns; the test also fails if the expected warning
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("default tariffs could not be read"));
        // The text breaks off inside a tag, so the parser cannot finish it. The name set above
        // would reveal a reset or a partial load.
        QVERIFY(Vtl15CagTariffsTracker::readTariffs("<Tariffs><Currency", &tariffs) != Status_Ok);
        QCOMPARE(tariffs.singleZone().name(), QStringLiteral("Mine"));
    }

    void configurationWithoutTariffsTakesTheBuiltInOnes()
    {
        VtlTest::TemporaryUserFolders folders;
        // The reference is held across both loads, so they must refill this object in place for
        // the checks to see the new values.
        Vtl15CpcTariffs& tariffs =
            Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs();
        tariffs.singleZone().setName(QStringLiteral("Mine"));
        const QString path = folders.path() + QStringLiteral("/without.config");
        {
            // The inner scope closes the file, which flushes it, before the loader opens the same
            // path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<VantrelConfiguration><Configuration/></VantrelConfiguration>");
        }
        QCOMPARE(int(Vtl15Icc().loadSettingsFile(path)), int(Status_Ok));
        QCOMPARE(tariffs.singleZone().name(), QStringLiteral("C11"));
        QCOMPARE(tariffs.multiZone().rate(Settings::TariffRateType_Morning), 0.4475);

        // Changed again so that the factory load has something to replace; otherwise a built-in
        // name left by the first load could satisfy the last check.
        tariffs.annual().setName(QStringLiteral("Mine"));
        QCOMPARE(Vtl15Icc().loadFactorySettings(), 0);
        QCOMPARE(tariffs.annual().name(), QStringLiteral("C22a"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagTariffsTracker)
#include "tst_vtl15cagtariffstracker.moc"
