// ctest-labels: gui
// The half-hour editors of the billing zones: the time edit's rounding, stepping and typing
// rules, the switchable time range and the locale-ordered week days.
#include "Vtl15CwgTimeEditHalfHourStep.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgWeeksDays.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

class TstHalfHourEditors : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void timesRoundDownToTheHalfHour_data()
    {
        QTest::addColumn<QTime>("given");
        QTest::addColumn<QTime>("shown");
        QTest::newRow("07:44:59") << QTime(7, 44, 59) << QTime(7, 30);
        QTest::newRow("07:59") << QTime(7, 59) << QTime(7, 30);
        QTest::newRow("08:29") << QTime(8, 29) << QTime(8, 0);
        QTest::newRow("23:45 above the latest") << QTime(23, 45) << QTime(23, 30);
    }

    void timesRoundDownToTheHalfHour()
    {
        QFETCH(QTime, given);
        QFETCH(QTime, shown);
        Vtl15CwgTimeEditHalfHourStep edit;
        edit.setTime(given);
        QCOMPARE(edit.time(), shown);
    }

    // The minute section steps by half hours and carries into the hour; the hour section steps
    // as a plain time edit; always-wrap goes round midnight, otherwise steps stop at the bounds.
    void stepping_data()
    {
        QTest::addColumn<bool>("alwaysWrap");
        QTest::addColumn<int>("section");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QTime>("to");
        const int minute = QDateTimeEdit::MinuteSection;
        const int hour = QDateTimeEdit::HourSection;
        QTest::newRow("up from 10:00") << true << minute << QTime(10, 0) << 1 << QTime(10, 30);
        QTest::newRow("carry into the hour")
            << true << minute << QTime(10, 30) << 1 << QTime(11, 0);
        QTest::newRow("down") << true << minute << QTime(10, 30) << -1 << QTime(10, 0);
        QTest::newRow("two steps") << true << minute << QTime(9, 0) << 2 << QTime(10, 0);
        QTest::newRow("round midnight") << true << minute << QTime(23, 30) << 1 << QTime(0, 0);
        QTest::newRow("stops at the latest")
            << false << minute << QTime(23, 0) << 3 << QTime(23, 30);
        QTest::newRow("stops at the earliest")
            << false << minute << QTime(0, 30) << -2 << QTime(0, 0);
        QTest::newRow("hour section") << true << hour << QTime(10, 30) << 1 << QTime(11, 30);
    }

    void stepping()
    {
        QFETCH(bool, alwaysWrap);
        QFETCH(int, section);
        QFETCH(QTime, from);
        QFETCH(int, steps);
        QFETCH(QTime, to);
        Vtl15CwgTimeEditHalfHourStep edit;
        edit.setDisplayFormat(QStringLiteral("HH:mm"));
        edit.setAlwaysWrap(alwaysWrap);
        edit.setTime(from);
        edit.setCurrentSection(QDateTimeEdit::Section(section));
        QSignalSpy changed(&edit, &QTimeEdit::timeChanged);
        edit.stepBy(steps);
        QCOMPARE(edit.time(), to);
        if (section == QDateTimeEdit::MinuteSection)
            QCOMPARE(changed.count(), 1);
    }

    void typingAcceptsHalfHoursOnly_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("completed");
        QTest::newRow("10:3") << QStringLiteral("10:3") << int(QValidator::Acceptable)
                              << QStringLiteral("10:30");
        QTest::newRow("10:0") << QStringLiteral("10:0") << int(QValidator::Acceptable)
                              << QStringLiteral("10:00");
        QTest::newRow("10:4") << QStringLiteral("10:4") << int(QValidator::Invalid)
                              << QStringLiteral("10:4");
        QTest::newRow("10:1") << QStringLiteral("10:1") << int(QValidator::Invalid)
                              << QStringLiteral("10:1");
        QTest::newRow("10:30") << QStringLiteral("10:30") << int(QValidator::Acceptable)
                               << QStringLiteral("10:30");
        QTest::newRow("10:2") << QStringLiteral("10:2") << int(QValidator::Invalid)
                              << QStringLiteral("10:2");
        QTest::newRow("10:5") << QStringLiteral("10:5") << int(QValidator::Invalid)
                              << QStringLiteral("10:5");
        QTest::newRow("10:15") << QStringLiteral("10:15") << int(QValidator::Invalid)
                               << QStringLiteral("10:15");
    }

    void typingAcceptsHalfHoursOnly()
    {
        QFETCH(QString, input);
        QFETCH(int, state);
        QFETCH(QString, completed);
        Vtl15CwgTimeEditHalfHourStep edit;
        edit.setDisplayFormat(QStringLiteral("HH:mm"));
        int pos = input.size();
        QCOMPARE(int(edit.validate(input, pos)), state);
        QCOMPARE(input, completed);
    }

    void switchableRange()
    {
        Vtl15CwgTimeFromTo range;
        range.setKind(1);
        QVERIFY(!range.rangeSwitch()->isHidden());
        QVERIFY(range.findChild<QLabel*>(QStringLiteral("topMorning"))->isHidden());
        QVERIFY(!range.isRangeEnabled());
        QVERIFY(range.fromEdit()->isReadOnly() && range.toEdit()->isReadOnly());

        // A click on the switch: one change, the times editable.
        QSignalSpy changed(&range, &Vtl15CwgTimeFromTo::signalChanged);
        range.rangeSwitch()->click();
        QCOMPARE(changed.count(), 1);
        QVERIFY(range.isRangeEnabled() && !range.fromEdit()->isReadOnly());

        // Set from the program: no signal.
        range.setRangeEnabled(false);
        QCOMPARE(changed.count(), 1);
        QVERIFY(range.toEdit()->isReadOnly());

        // Back to the first range: fixed heading, times editable, one change.
        range.setKind(0);
        QCOMPARE(changed.count(), 2);
        QVERIFY(range.rangeSwitch()->isHidden());
        QVERIFY(range.isRangeEnabled() && !range.fromEdit()->isReadOnly());

        range.setTimeFrom(QTime(6, 45));
        QCOMPARE(range.timeFrom(), QTime(6, 30));
    }

    void weekFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("firstBox");
        QTest::addColumn<QString>("lastBox");
        QTest::newRow("week from Monday") << QLocale(QLocale::German, QLocale::Germany)
                                          << int(Qt::Monday) << QStringLiteral("Sunday");
        QTest::newRow("week from Sunday") << QLocale(QLocale::English, QLocale::UnitedStates)
                                          << int(Qt::Sunday) << QStringLiteral("Saturday");
        QTest::newRow("week from Saturday") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                            << int(Qt::Saturday) << QStringLiteral("Friday");
    }

    void weekFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, firstBox);
        QFETCH(QString, lastBox);
        QCOMPARE(int(locale.firstDayOfWeek()), firstBox);
        QLocale::setDefault(locale);
        Vtl15CwgWeeksDays days;
        QCOMPARE(int(Vtl15CwgWeeksDays::dayOfWeek(0)), firstBox);
        QSignalSpy changed(&days, &Vtl15CwgWeeksDays::signalChanged);
        days.dayBox(0)->setChecked(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(days.checkedDays(), QSet<Qt::DayOfWeek>{Qt::DayOfWeek(firstBox)});

        days.setCheckedDays({Qt::Saturday, Qt::Sunday});
        QCOMPARE(days.checkedDays(), (QSet<Qt::DayOfWeek>{Qt::Saturday, Qt::Sunday}));
        QCOMPARE(days.dayBox(0)->isChecked(), firstBox == Qt::Sunday || firstBox == Qt::Saturday);
        QCOMPARE(days.dayBox(6)->text(), lastBox);
    }
};

QTEST_MAIN(TstHalfHourEditors)
#include "tst_halfhoureditors.moc"
