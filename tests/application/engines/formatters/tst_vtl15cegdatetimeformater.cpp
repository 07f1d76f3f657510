// ctest-variants: de_DE
#include "Vtl15CegDateTimeFormater.h"
#include "VtlTest.h"

using namespace Vtl15;

// Display patterns of dates and times per locale, time stamps in every format kind (rounding,
// cut sub-seconds, optional milliseconds, United States order), and the calibration dates.
class TstVtl15CegDateTimeFormater : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pattern");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        // The three month-day rows separate country from language: English with the United States
        // gives slashes, English with the United Kingdom gives the same dashes as Polish.
        QTest::newRow("month-day us") << 18 << us << QStringLiteral("MM/dd");
        QTest::newRow("month-day english elsewhere") << 18 << uk << QStringLiteral("MM-dd");
        QTest::newRow("month-day pl") << 18 << pl << QStringLiteral("MM-dd");
        QTest::newRow("date us") << 14 << us << QStringLiteral("MM/dd/yyyy");
        QTest::newRow("date uk") << 14 << uk << QStringLiteral("yyyy-MM-dd");
        QTest::newRow("first") << 0 << us << QStringLiteral("M/yyyy");
        // Kind 19 lies inside the table but has no pattern, as does 12 below; both give an empty
        // string just like the kinds outside, 26 and -1.
        QTest::newRow("empty kind") << 19 << pl << QString();
        QTest::newRow("milliseconds") << 23 << pl << QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
        QTest::newRow("last table row") << 24 << us << QStringLiteral("hh:mm:ss");
        QTest::newRow("date template us") << 25 << us << QStringLiteral("MM/dd/yyyy");
        QTest::newRow("date template pl") << 25 << pl << QStringLiteral("yyyy-MM-dd");
        QTest::newRow("above table") << 26 << us << QString();
        QTest::newRow("seconds caption us") << 11 << us << QStringLiteral("[second.mSecond]");
        QTest::newRow("seconds caption pl") << 11 << pl << QStringLiteral("[second,mSecond]");
        // The United Kingdom writes decimals with a point, yet the caption has a comma, so the
        // decimal sign of the locale does not decide here.
        QTest::newRow("sub-millisecond caption uk")
            << 13 << uk << QStringLiteral("[mSecond,uSecond]");
        QTest::newRow("hours without a leading zero") << 21 << pl << QStringLiteral("h:mm");
        QTest::newRow("empty twelfth") << 12 << us << QString();
        QTest::newRow("negative") << -1 << us << QString();
    }

    void patterns()
    {
        QFETCH(int, kind);
        QFETCH(QLocale, locale);
        QFETCH(QString, pattern);
        QCOMPARE(Vtl15CegDateTimeFormater::formatPattern(kind, locale), pattern);
    }

    // Without a locale argument the pattern follows the default locale at the time of the call, so
    // changing the default between two calls changes the result.
    void defaultLocaleForm()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Vtl15CegDateTimeFormater::formatPattern(18), QStringLiteral("MM/dd"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Vtl15CegDateTimeFormater::formatPattern(18), QStringLiteral("MM-dd"));
        // The default locale is shared by the whole process, so the system one is put back for the
        // tests that follow.
        QLocale::setDefault(QLocale::system());
    }

    void formats_data()
    {
        QTest::addColumn<quint64>("ns");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        Vtl15CmtDateTime minute;
        minute.setDateTime(2024, 3, 5, 7, 8, 0);
        // 9.9996 s after the minute.
        const quint64 t = minute.nanoseconds() + 9999600000ull;
        // 9.9996 s rounds to 10.000 s at millisecond precision, so the carry reaches the seconds.
        QTest::newRow("0 rounds") << t << 0 << "2024-03-05 07:08:10.000";
        // Same time stamp as above, but six digits are kept and nothing is rounded, so the seconds
        // stay at 09.
        QTest::newRow("1 cuts") << t << 1 << "2024-03-05 07:08:09.999600";
        QTest::newRow("2 cuts") << t + 7 << 2 << "2024-03-05 07:08:09.999600007";
        // The milliseconds are left out when they are zero after rounding: 9.9996 s becomes 10.000
        // and shows as 10. The next row keeps its .123.
        QTest::newRow("3 without ms") << t << 3 << "2024-03-05 07:08:10";
        QTest::newRow("3 with ms")
            << minute.nanoseconds() + 123000000ull << 3 << "2024-03-05 07:08:00.123";
        QTest::newRow("4") << t << 4 << "2024-03-05";
        QTest::newRow("5") << minute.nanoseconds() + 9123000000ull << 5 << "07:08:09.123";
        QTest::newRow("6") << t << 6 << "07:08:10";
        QTest::newRow("7") << minute.nanoseconds() + 9000000000ull << 7 << "2024-03-05 07:08:09";
        // One nanosecond already counts as a time and rounds down to the start of 1970, whereas
        // zero nanoseconds in the next row gives dashes.
        QTest::newRow("1 ns") << quint64(1) << 0 << "1970-01-01 00:00:00.000";
        QTest::newRow("no time") << quint64(0) << 9 << "---";
        Vtl15CmtDateTime lastDay;
        lastDay.setDateTime(2024, 12, 31, 23, 59, 59);
        // Exactly half a millisecond rounds up, and the carry runs through seconds, minutes,
        // hours, day and month into 2025. One nanosecond less, in the next row, rounds down to
        // .999.
        QTest::newRow("0 carries into the year")
            << lastDay.nanoseconds() + 999500000ull << 0 << "2025-01-01 00:00:00.000";
        QTest::newRow("0 just below the carry")
            << lastDay.nanoseconds() + 999499999ull << 0 << "2024-12-31 23:59:59.999";
        // Different digits in each group of three would reveal swapped or lost parts: 123
        // milliseconds, 456 microseconds, 789 nanoseconds.
        QTest::newRow("2, each part its digits")
            << minute.nanoseconds() + 9123456789ull << 2 << "2024-03-05 07:08:09.123456789";
        // The largest time stamp, 2106-02-07 06:28:15.999999999.
        const quint64 largest = 4294967295999999999ull;
        // The last three nines are cut; rounding to microseconds would need second 4294967296, one
        // past the largest.
        QTest::newRow("1, largest time stamp") << largest << 1 << "2106-02-07 06:28:15.999999";
        // Its last half millisecond rounds to no later time the type can hold: it stays on its
        // day instead of turning into 1970.
        QTest::newRow("0, largest time stamp") << largest << 0 << "2106-02-07 06:28:15.999";
        QTest::newRow("4, largest time stamp") << largest << 4 << "2106-02-07";
        // The fraction is exactly .999500000 here, the first value that would round up into a
        // second the type cannot hold, so the second stays 15.
        QTest::newRow("7, half a millisecond before the largest")
            << largest - 499999 << 7 << "2106-02-07 06:28:15";
        // The fraction is .998999999, which rounds up to .999 as usual, since that result still
        // fits.
        QTest::newRow("0, a millisecond before the largest")
            << largest - 1000000 << 0 << "2106-02-07 06:28:15.999";
    }

    void formats()
    {
        QFETCH(quint64, ns);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // The German default gives the order year, month, day. The milliseconds still follow a
        // point in the expected texts, although German writes decimals with a comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Vtl15CegDateTimeFormater::format(Vtl15CmtDateTime(ns), kind), text);
        QLocale::setDefault(QLocale::system());
    }

    void formatsOfOtherLocalesAndCodes()
    {
        Vtl15CmtDateTime t;
        t.setDateTime(2024, 3, 5, 7, 8, 9);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Vtl15CegDateTimeFormater::format(t, 7), QStringLiteral("03/05/2024 07:08:09"));
        QCOMPARE(Vtl15CegDateTimeFormater::formatPattern(14), QStringLiteral("MM/dd/yyyy"));
        // The country decides the order, whatever the language.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::UnitedStates));
        QCOMPARE(Vtl15CegDateTimeFormater::format(t, 7), QStringLiteral("03/05/2024 07:08:09"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // formatAs numbers its formats differently from format: 8 is the full time with
        // milliseconds here, while format refuses 8 below with a warning.
        QCOMPARE(Vtl15CegDateTimeFormater::formatAs(t, 8),
                 QStringLiteral("2024-03-05 07:08:09.000"));
        QCOMPARE(Vtl15CegDateTimeFormater::formatAs(t, 4), QStringLiteral("2024-03-05"));
        QVERIFY(Vtl15CegDateTimeFormater::formatAs(t, 9).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Invalid format");
        QVERIFY(Vtl15CegDateTimeFormater::format(t, 8).isEmpty());
        // The template of kind 5 has four places, matching the 07:08:09.123 that format writes for
        // the same kind.
        QCOMPARE(Vtl15CegDateTimeFormater::formatTemplate(5), QStringLiteral("%1:%2:%3.%4"));
        QVERIFY(Vtl15CegDateTimeFormater::formatTemplate(8).isEmpty());
        QLocale::setDefault(QLocale::system());
    }

    // Periods of 6, 12, 18 and 24 calendar months; a leap day runs out on the last day of the
    // month, and the time of day of the calibration does not count.
    void calibrationPeriods_data()
    {
        QTest::addColumn<QDate>("calibrated");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("due");
        // 29 February 2025 does not exist, so the due date falls back to the 28th, 365 days after
        // the calibration.
        QTest::newRow("12 months from a leap day")
            << QDate(2024, 2, 29) << 1 << 365 << QDate(2025, 2, 28);
        // Six months after 31 August would be 31 February, which is pulled back to the 28th: 181
        // days.
        QTest::newRow("6 months from a month's last day")
            << QDate(2024, 8, 31) << 0 << 181 << QDate(2025, 2, 28);
        QTest::newRow("18 months") << QDate(2024, 1, 31) << 2 << 547 << QDate(2025, 7, 31);
        QTest::newRow("24 months from a leap day")
            << QDate(2024, 2, 29) << 3 << 730 << QDate(2026, 2, 28);
    }

    void calibrationPeriods()
    {
        QFETCH(QDate, calibrated);
        QFETCH(int, period);
        QFETCH(int, days);
        QFETCH(QDate, due);
        // Counting from 15:30 to midnight of the due date would leave only 364 whole days for the
        // first row; the expected 365 needs the count to run from date to date.
        Vtl15CmtDateTime afternoon;
        afternoon.setDateTime(quint16(calibrated.year()), quint8(calibrated.month()),
                              quint8(calibrated.day()), 15, 30, 0);
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationPeriodDays(afternoon, period), days);
        // The due date is compared as a whole time stamp, so it must equal the value made from the
        // bare date, without the 15:30.
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationDueDate(afternoon, period),
                 Vtl15CmtDateTime::fromQDate(due));
        // Reminder 1 is a fixed 14 days, the same for each period in the table.
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationReminderDays(afternoon, period, 1), 14);
        // A reminder outside the table reminds on the due date.
        QTest::ignoreMessage(QtWarningMsg, "value not handled 3");
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationReminderDate(afternoon, period, 3),
                 Vtl15CmtDateTime::fromQDate(due));
    }

    // Twelve months of validity, reminded a month before: the reminder day and the expiry day
    // themselves already count.
    void calibrationStateOnTheDaysAroundItsDates_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("reminderDue");
        QTest::addColumn<bool>("expired");
        QTest::newRow("the day before the reminder") << QDate(2025, 2, 14) << false << false;
        QTest::newRow("the reminder day") << QDate(2025, 2, 15) << true << false;
        QTest::newRow("the day before the expiry") << QDate(2025, 3, 14) << true << false;
        QTest::newRow("the expiry day") << QDate(2025, 3, 15) << true << true;
    }
    void calibrationStateOnTheDaysAroundItsDates()
    {
        QFETCH(QDate, today);
        const Vtl15CmtDateTime calibration = Vtl15CmtDateTime::fromDate(2024, 3, 15);
        // Both dates are pinned down before the states, so a wrong state in a row cannot come from
        // a shifted date.
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationDueDate(calibration, 1).date(),
                 QDate(2025, 3, 15));
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationReminderDate(calibration, 1, 2).date(),
                 QDate(2025, 2, 15));
        // QTEST compares with the named column of the current row, so these two columns need no
        // QFETCH.
        QTEST(Vtl15CegDateTimeFormater::isCalibrationReminderDue(calibration, 1, 2, today),
              "reminderDue");
        QTEST(Vtl15CegDateTimeFormater::isCalibrationDue(calibration, 1, today), "expired");
    }

    void calibrationDates()
    {
        const Vtl15CmtDateTime calibration = Vtl15CmtDateTime::fromDate(2024, 1, 31);
        // From 31 January to 31 July 2024 is 182 days because the leap day lies in between.
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationPeriodDays(calibration, 0), 182);
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationDueDate(calibration, 0).date(),
                 QDate(2024, 7, 31));
        // Reminder 2 goes back one calendar month, not a fixed number of days: 31 June does not
        // exist, so the result is 30 June.
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationReminderDate(calibration, 0, 2).date(),
                 QDate(2024, 6, 30));
        // Reminder 0 is seven days: 31 July less a week is 24 July.
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationReminderDate(calibration, 0, 0).date(),
                 QDate(2024, 7, 24));
        QVERIFY(!Vtl15CegDateTimeFormater::isCalibrationDue(calibration, 0, QDate(2024, 7, 30)));
        QVERIFY(Vtl15CegDateTimeFormater::isCalibrationDue(calibration, 0, QDate(2024, 7, 31)));
        // Reminder 1 falls 14 days before 31 July, on 17 July. That day already counts, the 16th
        // does not.
        QVERIFY(Vtl15CegDateTimeFormater::isCalibrationReminderDue(calibration, 0, 1,
                                                                   QDate(2024, 7, 17)));
        QVERIFY(!Vtl15CegDateTimeFormater::isCalibrationReminderDue(calibration, 0, 1,
                                                                    QDate(2024, 7, 16)));
        // No calibration: due at once, no reminder.
        QVERIFY(Vtl15CegDateTimeFormater::isCalibrationDue(Vtl15CmtDateTime(), 0, QDate()));
        QVERIFY(!Vtl15CegDateTimeFormater::isCalibrationReminderDue(Vtl15CmtDateTime(), 0, 0,
                                                                    QDate(2030, 1, 1)));
        // A period outside the table: the due date is the calibration day itself.
        QTest::ignoreMessage(QtWarningMsg, "value not handled 7");
        // The warning comes from the unknown period, and the date returned is still usable: no
        // months are added to 31 January.
        QCOMPARE(Vtl15CegDateTimeFormater::calibrationDueDate(calibration, 7).date(),
                 QDate(2024, 1, 31));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegDateTimeFormater)
#include "tst_vtl15cegdatetimeformater.moc"
