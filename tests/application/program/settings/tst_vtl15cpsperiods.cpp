// ctest-variants: dst
#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsPeriods.h"

#include <QtCore/QSet>
#include <QtTest/QSignalSpy>

using namespace Vtl15;

// Period numbers start at 1. The tests rely on period returning a reference, so they write through
// it and compare addresses to see which object a number leads to.
class TstVtl15CpsPeriods : public QObject
{
    Q_OBJECT

private slots:
    // Without recording capabilities the section still gives out all four periods, each with null
    // times and both flags off.
    void defaults()
    {
        Vtl15CpsGeneral general;
        const Vtl15CpsPeriods periods(&general);
        for (int number = 1; number <= 4; ++number) {
            const Vtl15CpsSinglePeriod& period = periods.period(number);
            QVERIFY(period.startDateTime().isNull());
            QVERIFY(period.stopDateTime().isNull());
            QVERIFY(!period.isStartEnabled());
            QVERIFY(!period.isStopEnabled());
        }
    }

    // The number selects the setter in the switch of the test, so a new row needs a case there
    // too.
    void changesRelayOncePerLevel_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("start flag") << 0;
        QTest::newRow("stop flag") << 1;
        QTest::newRow("start time") << 2;
        QTest::newRow("stop time") << 3;
    }

    void changesRelayOncePerLevel()
    {
        QFETCH(int, field);
        Vtl15CpsGeneral general;
        Vtl15CpsPeriods periods(&general);
        Vtl15CpsSinglePeriod& period = periods.period(2);
        // One spy listens to the period and one to the section that owns it, so a missing relay
        // and a doubled one both show.
        QSignalSpy periodSpy(&period, &Vtl15Ipg::signalDataChanged);
        QSignalSpy sectionSpy(&periods, &Vtl15Ipg::signalDataChanged);
        // UTC keeps the value clear of local clock changes. Central Europe, for example, skips the
        // local time 02:30 on this day.
        const QDateTime when(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC);
        // The second pass writes the same value again. It must stay silent, so two writes give one
        // signal on each level.
        for (int repeat = 0; repeat < 2; ++repeat) {
            switch (field) {
            case 0: period.setStartEnabled(true); break;
            case 1: period.setStopEnabled(true); break;
            case 2: period.startDateTime().setValue(when); break;
            case 3: period.stopDateTime().setValue(when); break;
            }
        }
        QCOMPARE(periodSpy.count(), 1);
        QCOMPARE(sectionSpy.count(), 1);
    }

    // The assign methods set the times without a signal, unlike setValue on the same fields, which
    // changesRelayOncePerLevel expects to signal.
    void assignStartIsSilent()
    {
        Vtl15CpsPeriods periods(nullptr);
        QSignalSpy spy(&periods, &Vtl15Ipg::signalDataChanged);
        const QDateTime when(QDate(2026, 10, 25), QTime(2, 30), Qt::UTC);
        periods.period(1).assignStart(when);
        periods.period(1).assignStop(when.addSecs(3600));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(periods.period(1).startDateTime().value(), when);
        QCOMPARE(periods.period(1).stopDateTime().value(), when.addSecs(3600));
    }

    void unsupportedNumberGivesPlaceholder()
    {
        FakeRecordingAnalyzer analyzer;
        analyzer.periods = {1, 2};
        Vtl15CpsGeneral general;
        Vtl15CpsPeriods periods(&general);
        periods.setRecordingCapabilities(&analyzer);
        QSignalSpy spy(&periods, &Vtl15Ipg::signalDataChanged);
        // The placeholder takes the current time during the call, so the times read before and
        // after it are the limits to check against.
        const QDateTime before = QDateTime::currentDateTime();
        Vtl15CpsSinglePeriod& placeholder = periods.period(3);
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(placeholder.startDateTime().value() >= before);
        QVERIFY(placeholder.startDateTime().value() <= after);
        // Start and stop are equal to the millisecond, so the placeholder spans no time.
        QCOMPARE(placeholder.stopDateTime().value(), placeholder.startDateTime().value());
        placeholder.setStartEnabled(true);
        placeholder.setStopEnabled(true);
        QCOMPARE(spy.count(), 0);
        for (int number : {1, 2})
            QVERIFY(!periods.period(number).isStartEnabled());
        const Vtl15CpsPeriods& constPeriods = periods;
        // The const overload hands out an object other than the writable placeholder, so writing
        // to the latter does not alter what const callers read.
        QVERIFY(&constPeriods.period(4) != &placeholder);
        placeholder.setStartEnabled(false);
    }

    void fourDistinctPeriods()
    {
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsPeriods periods(nullptr);
        periods.setRecordingCapabilities(&analyzer);
        // Addresses are collected because equal contents would not tell the periods apart: four
        // new periods all hold the same defaults.
        QSet<const Vtl15CpsSinglePeriod*> seen;
        for (int number = 1; number <= 4; ++number) {
            QCOMPARE(&periods.period(number), &periods.period(number));
            seen.insert(&periods.period(number));
        }
        QCOMPARE(seen.size(), 4);
    }

    // Numbers outside the model's list, at both ends and past them, give the placeholder, whose
    // start and stop are set to the time of each call.
    void numbersOutsideTheListGiveThePlaceholder_data()
    {
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("number");
        QTest::newRow("zero") << QList<int>{1, 2, 3, 4} << 0;
        QTest::newRow("negative") << QList<int>{1, 2, 3, 4} << -1;
        QTest::newRow("one past the last") << QList<int>{1, 2, 3, 4} << 5;
        // Number 4 has a period object, but the model lists just 1 and 2, so the list decides and
        // not the number of objects.
        QTest::newRow("last of four, two supported") << QList<int>{1, 2} << 4;
    }

    void numbersOutsideTheListGiveThePlaceholder()
    {
        QFETCH(QList<int>, supported);
        QFETCH(int, number);
        FakeRecordingAnalyzer analyzer;
        analyzer.periods = supported;
        Vtl15CpsPeriods periods(nullptr);
        periods.setRecordingCapabilities(&analyzer);
        for (int real : supported)
            QVERIFY(&periods.period(number) != &periods.period(real));

        Vtl15CpsSinglePeriod& placeholder = periods.period(number);
        // Plants an old date. The next call returns the same object and must overwrite it, so a
        // date from the year 2000 would fall below the limit taken before that call.
        placeholder.assignStart(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
        const QDateTime before = QDateTime::currentDateTime();
        const Vtl15CpsSinglePeriod& again = periods.period(number);
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(&again, &placeholder);
        QVERIFY(again.startDateTime().value() >= before);
        QVERIFY(again.startDateTime().value() <= after);
        QVERIFY(again.stopDateTime().value() >= before);
        QVERIFY(again.stopDateTime().value() <= after);
    }

    // The opposite case: the model lists 5, but there is no fifth object. The call warns and falls
    // back to period 1, a real one, so changes made through it would count.
    void supportedNumberOutsideFourGivesFirst()
    {
        FakeRecordingAnalyzer analyzer;
        analyzer.periods = {1, 5};
        Vtl15CpsPeriods periods(nullptr);
        periods.setRecordingCapabilities(&analyzer);
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 5");
        QCOMPARE(&periods.period(5), &periods.period(1));
    }

    void assignmentCopiesSilently()
    {
        Vtl15CpsPeriods source(nullptr);
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC);
        source.period(4).setStartEnabled(true);
        source.period(4).startDateTime().setValue(when);
        Vtl15CpsPeriods target(nullptr);
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        QCOMPARE(spy.count(), 0);
        QVERIFY(target.period(4).isStartEnabled());
        QCOMPARE(target.period(4).startDateTime().value(), when);
        // After the copy, the target's own periods still report to the target. This change gives
        // the first signal the spy sees.
        target.period(4).setStopEnabled(true);
        QCOMPARE(spy.count(), 1);
    }

    // The offset is static and shared by all sections of the process. It accepts negative values
    // and is set back to 0 so that nothing run later starts with a shifted time.
    void periodTimeOffsetIsProcessWide()
    {
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), 0);
        Vtl15CpsPeriods::setPeriodTimeOffset(-7200);
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), -7200);
        Vtl15CpsPeriods::setPeriodTimeOffset(0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpsPeriods)
#include "tst_vtl15cpsperiods.moc"
