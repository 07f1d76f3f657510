// ctest-labels: gui
// The date and time pair that edits one UTC date-time and the day-and-month range of one year:
// the locale's display patterns, the change announcements, the year's bounds and how a new year
// moves the dates.
#include "Vtl15CwgDateTimeToggle.h"
#include "Vtl15CwgDayAndMonthFromTo.h"
#include "VtlTest.h"

#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QTimeEdit>

using namespace Vtl15;

namespace {

const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);
const QLocale kBritain(QLocale::English, QLocale::UnitedKingdom);

void sendLanguageChange(QWidget* widget)
{
    QEvent event(QEvent::LanguageChange);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TstDateTimeEditors : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Built in one locale, the pair takes the patterns of another at a language change.
    void theDatePairFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("United States") << kUnitedStates << "MM/dd/yyyy"
                                       << "hh:mm:ss";
        QTest::newRow("Germany") << kGermany << "yyyy-MM-dd"
                                 << "hh:mm:ss";
        QTest::newRow("Britain") << kBritain << "yyyy-MM-dd"
                                 << "hh:mm:ss";
    }

    void theDatePairFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        Vtl15CwgDateTimeToggle toggle;
        QLocale::setDefault(locale);
        sendLanguageChange(&toggle);
        QCOMPARE(toggle.dateEdit()->displayFormat(), date);
        QCOMPARE(toggle.timeEdit()->displayFormat(), time);
    }

    // The parts of the value are taken as they are and read back as UTC.
    void theDatePairIsAlwaysUtc_data()
    {
        QTest::addColumn<QDateTime>("given");
        const QDate day(2026, 3, 29);
        const QTime time(2, 30, 15);
        QTest::newRow("UTC") << QDateTime(day, time, Qt::UTC);
        QTest::newRow("local") << QDateTime(day, time, Qt::LocalTime);
        QTest::newRow("offset +3 h") << QDateTime(day, time, Qt::OffsetFromUTC, 3 * 3600);
        QTest::newRow("zone") << QDateTime(day, time, QTimeZone("America/New_York"));
    }

    void theDatePairIsAlwaysUtc()
    {
        QFETCH(QDateTime, given);
        Vtl15CwgDateTimeToggle toggle;
        toggle.setDateTime(given);
        const QDateTime shown = toggle.dateTime();
        QCOMPARE(shown.timeSpec(), Qt::UTC);
        QCOMPARE(shown.date(), given.date());
        QCOMPARE(shown.time(), given.time());
    }

    // Each part that really changes announces itself once, after both parts are set.
    void theDatePairAnnouncesEachChangedPart_data()
    {
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<int>("announced");
        const QDateTime first(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC);
        QTest::newRow("both") << QDateTime(QDate(2026, 1, 11), QTime(9, 0), Qt::UTC) << 2;
        QTest::newRow("date only") << QDateTime(QDate(2026, 1, 11), QTime(8, 0), Qt::UTC) << 1;
        QTest::newRow("time only") << first.addSecs(1) << 1;
        QTest::newRow("same") << first << 0;
    }

    void theDatePairAnnouncesEachChangedPart()
    {
        QFETCH(QDateTime, next);
        QFETCH(int, announced);
        Vtl15CwgDateTimeToggle toggle;
        toggle.setDateTime(QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC));
        QList<QDateTime> seen;
        connect(&toggle, &Vtl15CwgDateTimeToggle::signalChanged, &toggle,
                [&] { seen << toggle.dateTime(); });
        toggle.setDateTime(next);
        QCOMPARE(seen.size(), announced);
        // Listeners never see the new date with the old time.
        for (const QDateTime& value : qAsConst(seen))
            QCOMPARE(value, next);
    }

    void theDatePairCanBeReadOnly()
    {
        Vtl15CwgDateTimeToggle toggle;
        toggle.setEditable(false);
        QVERIFY(toggle.dateEdit()->isReadOnly());
        QVERIFY(toggle.timeEdit()->isReadOnly());
        toggle.setEditable(true);
        QVERIFY(!toggle.dateEdit()->isReadOnly());
        QVERIFY(!toggle.timeEdit()->isReadOnly());
    }

    void theRangeShowsDayAndMonthOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("United States") << kUnitedStates << "MM/dd";
        QTest::newRow("Germany") << kGermany << "MM-dd";
    }

    void theRangeShowsDayAndMonthOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, pattern);
        QLocale::setDefault(locale);
        Vtl15CwgDayAndMonthFromTo range;
        QCOMPARE(range.fromEdit()->displayFormat(), pattern);
        QCOMPARE(range.toEdit()->displayFormat(), pattern);
    }

    // The editors' year is kept whatever year the date given has; a day the year lacks leaves
    // the date as it was, silently.
    void theRangeTakesDayAndMonthOnly_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("given");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("announced");
        QTest::newRow("other year") << 2000 << QDate(1999, 3, 15) << QDate(2000, 3, 15) << 1;
        QTest::newRow("leap day, leap year")
            << 2024 << QDate(2020, 2, 29) << QDate(2024, 2, 29) << 1;
        QTest::newRow("leap day, common year")
            << 2001 << QDate(2000, 2, 29) << QDate(2001, 1, 1) << 0;
        QTest::newRow("same day") << 2001 << QDate(1990, 1, 1) << QDate(2001, 1, 1) << 0;
    }

    void theRangeTakesDayAndMonthOnly()
    {
        QFETCH(int, year);
        QFETCH(QDate, given);
        QFETCH(QDate, shown);
        QFETCH(int, announced);
        Vtl15CwgDayAndMonthFromTo range;
        range.setYear(year);
        QSignalSpy spy(&range, &Vtl15CwgDayAndMonthFromTo::signalChanged);
        range.setDateFrom(given);
        range.setDateTo(given);
        QCOMPARE(range.dateFrom(), shown);
        QCOMPARE(range.dateTo(), shown);
        QCOMPARE(spy.count(), 2 * announced);
    }

    // A new year bounds both editors to it and moves the dates as a date edit clamps; it is
    // announced once, and the same year not at all.
    void aNewYearMovesTheDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("announced");
        QTest::newRow("later") << 2005 << QDate(2005, 1, 1) << QDate(2005, 1, 1) << 1;
        QTest::newRow("earlier") << 1995 << QDate(1995, 12, 31) << QDate(1995, 12, 31) << 1;
        QTest::newRow("same") << 2000 << QDate(2000, 3, 15) << QDate(2000, 10, 20) << 0;
    }

    void aNewYearMovesTheDates()
    {
        QFETCH(int, year);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, announced);
        Vtl15CwgDayAndMonthFromTo range;
        QCOMPARE(range.year(), 2000);
        range.setDateFrom(QDate(2000, 3, 15));
        range.setDateTo(QDate(2000, 10, 20));
        QSignalSpy spy(&range, &Vtl15CwgDayAndMonthFromTo::signalChanged);
        range.setYear(year);
        QCOMPARE(spy.count(), announced);
        QCOMPARE(range.year(), year);
        QCOMPARE(range.dateFrom(), from);
        QCOMPARE(range.dateTo(), to);
        for (QDateEdit* edit : {range.fromEdit(), range.toEdit()}) {
            QCOMPARE(edit->minimumDate(), QDate(year, 1, 1));
            QCOMPARE(edit->maximumDate(), QDate(year, 12, 31));
        }
    }
};

VTL_TEST_MAIN(TstDateTimeEditors)
#include "tst_datetimeeditors.moc"
