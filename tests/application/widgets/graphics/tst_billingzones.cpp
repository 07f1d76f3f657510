// ctest-labels: gui
// The billing-zone editors: the tariff code's access to their times, evening switch and title,
// the clock that follows the ranges only when asked, one change signal for every inner editor,
// the dates kept in the editor's year and the time format after retranslation.
#include "Vtl15CwgBillingZone.h"
#include "Vtl15CwgDayAndMonthFromTo.h"
#include "Vtl15CwgOneMonthBillingZone.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgWeeksDays.h"
#include "Vtl15CwgrClock.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTimeEdit>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;
using Top = Vtl15CwgrClock::Top;

namespace {

// Looks up one of a zone's from-to editors by its object name. It is a template so that the tests
// can pass either kind of zone widget. The callers use the result at once, so the name must match
// the one set in the widget: findChild gives null for an unknown name.
template <typename Zone>
Vtl15CwgTimeFromTo* range(Zone& zone, const char* name)
{
    // The type of zone depends on the template parameter, so the word template is needed here;
    // without it the compiler would read the < as a comparison.
    return zone.template findChild<Vtl15CwgTimeFromTo*>(name);
}

} // namespace

// The inner editors are reached by object name, so renaming one in a widget breaks these tests at
// run time and not at compile time.
class TstBillingZones : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function, so texts and formats taken from the default
    // locale do not depend on the machine.
    void init() { QLocale::setDefault(QLocale::c()); }

    void baseReachesTimesByTimeType()
    {
        Vtl15CwgBillingZone zone;
        zone.setTime(Settings::TimeType_FromMorning, QTime(8, 0));
        // The end times are chosen off the half hour to show the rounding: 11:10 reads back as
        // 11:00 below, and 21:45 as 21:30.
        zone.setTime(Settings::TimeType_ToMorning, QTime(11, 10));
        zone.setTime(Settings::TimeType_FromEvening, QTime(17, 0));
        zone.setTime(Settings::TimeType_ToEvening, QTime(21, 45));
        QCOMPARE(range(zone, "timeFromToMorning")->timeFrom(), QTime(8, 0));
        QCOMPARE(range(zone, "timeFromToMorning")->timeTo(), QTime(11, 0));
        QCOMPARE(range(zone, "timeFromToEvening")->timeFrom(), QTime(17, 0));
        QCOMPARE(zone.time(Settings::TimeType_ToEvening), QTime(21, 30));
        // A number outside the four time types used above must give an invalid time and not fall
        // through to one of the editors.
        QVERIFY(!zone.time(Settings::TimeType(7)).isValid());

        zone.setTitle(QStringLiteral("Billing zone I"));
        QCOMPARE(zone.findChild<QGroupBox*>("groupBox")->title(), QStringLiteral("Billing zone I"));
        // Both ranges are of the same class; the kind, 0 for morning and 1 for evening, tells them
        // apart.
        QCOMPARE(range(zone, "timeFromToMorning")->kind(), 0);
        QCOMPARE(range(zone, "timeFromToEvening")->kind(), 1);
    }

    void baseWithoutWidgetsDoesNothing()
    {
        // The base is built directly, with no editors behind it. The setters must then do nothing,
        // and the getters answer with an invalid time, false and an empty title even after a value
        // was set, so the base holds no copy of its own.
        Vtl15CetfBillingZoneBase base;
        base.setTime(Settings::TimeType_FromMorning, QTime(8, 0));
        base.setEveningActive(true);
        base.setTitle(QStringLiteral("x"));
        QVERIFY(!base.time(Settings::TimeType_FromMorning).isValid());
        QVERIFY(!base.isEveningActive());
        QVERIFY(base.title().isEmpty());
    }

    void clockFollowsOnlyWhenPainted()
    {
        Vtl15CwgBillingZone zone;
        zone.setTime(Settings::TimeType_FromMorning, QTime(8, 0));
        zone.setTime(Settings::TimeType_ToMorning, QTime(11, 0));
        zone.setTime(Settings::TimeType_FromEvening, QTime(17, 0));
        zone.setTime(Settings::TimeType_ToEvening, QTime(21, 0));
        zone.setEveningActive(false);
        zone.slotPaintClock();
        Vtl15CwgrClock* clock = zone.clock();
        QCOMPARE(clock->zoneBegin(Top::Top_Morning), QTime(8, 0));
        // The evening times reach the clock although the evening is switched off; only the showing
        // of its zone depends on the switch.
        QCOMPARE(clock->zoneEnd(Top::Top_Evening), QTime(21, 0));
        QVERIFY(clock->isZoneShown(Top::Top_Morning));
        QVERIFY(!clock->isZoneShown(Top::Top_Evening));

        // The user switches the evening on: the zone reports it, the clock waits.
        zone.show();
        QSignalSpy changed(&zone, &Vtl15CwgBillingZone::signalChanged);
        // The evening was switched off above, so this one click turns it on, and it reports
        // through the check box as a user's click does.
        range(zone, "timeFromToEvening")->findChild<QCheckBox*>("topEvening")->click();
        QCOMPARE(changed.count(), 1);
        QVERIFY(zone.isEveningActive());
        QVERIFY(!clock->isZoneShown(Top::Top_Evening));
        zone.slotPaintClock();
        QVERIFY(clock->isZoneShown(Top::Top_Evening));
    }

    void everyInnerEditorReportsOnce()
    {
        Vtl15CwgBillingZone zone;
        zone.show();
        QSignalSpy changed(&zone, &Vtl15CwgBillingZone::signalChanged);
        // The spy is never cleared, so the counts below run on as 1, 2, 3. An editor connected
        // twice would push a count too far, and an unconnected one would leave it behind.
        zone.findChild<Vtl15CwgWeeksDays*>("weeksDays")->dayBox(0)->click();
        QCOMPARE(changed.count(), 1);
        // Setting a value from code is reported too, unlike a silent load; the same holds for the
        // times below.
        zone.setYear(2021);
        QCOMPARE(changed.count(), 2);
        range(zone, "timeFromToMorning")->setTimeTo(QTime(12, 0));
        QCOMPARE(changed.count(), 3);

        Vtl15CwgOneMonthBillingZone month;
        QSignalSpy monthChanged(&month, &Vtl15CwgOneMonthBillingZone::signalChanged);
        range(month, "timeFromToEvening")->setTimeFrom(QTime(18, 0));
        QCOMPARE(monthChanged.count(), 1);
    }

    void datesAndDaysGoToTheInnerEditors()
    {
        Vtl15CwgBillingZone zone;
        zone.setYear(2023);
        // Only day and month are taken from the date: 1 April 2019 comes back as 1 April 2023, the
        // year set before.
        zone.setDateFrom(QDate(2019, 4, 1));
        zone.setDateTo(QDate(2023, 9, 30));
        QCOMPARE(zone.dateFrom(), QDate(2023, 4, 1));
        QCOMPARE(zone.dateTo(), QDate(2023, 9, 30));
        QCOMPARE(zone.year(), 2023);
        const QSet<Qt::DayOfWeek> days{Qt::Monday, Qt::Saturday};
        zone.setCheckedDays(days);
        QCOMPARE(zone.checkedDays(), days);
        // The first and the last day of the week.
        const QSet<Qt::DayOfWeek> ends{Qt::Monday, Qt::Sunday};
        // Qt numbers the days from Monday as 1 to Sunday as 7, while the day boxes count from 0,
        // so a slip of one shows at these ends. Saturday, checked by the previous set, must be
        // cleared as well.
        zone.setCheckedDays(ends);
        QCOMPARE(zone.checkedDays(), ends);
    }

    void retranslationSetsTheTimeOfDayFormat()
    {
        Vtl15CwgBillingZone zone;
        Vtl15CwgOneMonthBillingZone month;
        QCOMPARE(month.daysRangeText(), QStringLiteral("Mon-Sun"));
        // The pattern itself is compared. Without an AM/PM mark both HH and hh show 24 hours, so
        // only the string reveals that retranslation has set the format anew.
        QCOMPARE(zone.findChild<QTimeEdit*>("timeFrom")->displayFormat(), QStringLiteral("HH:mm"));
        zone.retranslateUi();
        month.retranslateUi();
        for (QTimeEdit* edit : zone.findChildren<QTimeEdit*>())
            QCOMPARE(edit->displayFormat(), QStringLiteral("hh:mm"));
        for (QTimeEdit* edit : month.findChildren<QTimeEdit*>())
            QCOMPARE(edit->displayFormat(), QStringLiteral("hh:mm"));
        QCOMPARE(month.daysRangeText(), QStringLiteral("Mon-Sun"));
    }
};

VTL_TEST_MAIN(TstBillingZones)
#include "tst_billingzones.moc"
