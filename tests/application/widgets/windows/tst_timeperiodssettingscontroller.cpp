// ctest-labels: gui
// The recording schedule of the current point on the date-time interval editor: the periods the
// model offers are the ones enabled, loading announces nothing, a change reaches the handler
// once and is stored back into the point's periods; the share of the card is given in bytes.
#include "FakeRecordingAnalyzer.h"
#include "TimePeriodsSettingsController.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CwgDateTimeInterval.h"
#include "Vtl15CwgToolButton.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

class TstTimePeriodsSettingsController : public QObject
{
    Q_OBJECT

private slots:
    void offeredPeriodsAndTheirStore()
    {
        FakeRecordingAnalyzer model;
        model.periods = {1, 2};
        model.offersRecordingCapabilities = true;
        Vtl15Cps document;
        Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
        point.general().setAnalyzer(&model);
        point.periods().period(1).setStartEnabled(true);

        Vtl15CwgDateTimeInterval interval;
        Vtl::TimePeriodsSettingsController controller(&interval);
        QCOMPARE(controller.widget(), &interval);
        int changes = 0;
        controller.setChangeHandler([&changes] { ++changes; });
        controller.setChangeHandler([&changes] { changes += 10; });
        controller.load(0, document);
        QCOMPARE(changes, 0);
        QVERIFY(interval.isPeriodEnabled(1) && interval.isPeriodEnabled(2));
        QVERIFY(!interval.isPeriodEnabled(3) && !interval.isPeriodEnabled(4));
        QVERIFY(interval.startButton(0)->isChecked());

        // The user switches the first period's start off: one change, to the handler set last.
        interval.startButton(0)->click();
        QCOMPARE(changes, 10);
        controller.store(document);
        QVERIFY(!point.periods().period(1).isStartEnabled());
        QVERIFY(controller.summary().isNull());
    }

    void shareOfTheCardInBytes_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<qint64>("cardMiB");
        QTest::addColumn<double>("bytes");
        QTest::newRow("a quarter of 1 GiB") << 25.0 << qint64(1024) << 268435456.0;
        QTest::newRow("all of 64 GiB, past 32 bits") << 100.0 << qint64(65536) << 68719476736.0;
    }

    void shareOfTheCardInBytes()
    {
        QFETCH(double, share);
        QFETCH(qint64, cardMiB);
        QFETCH(double, bytes);
        Vtl15Cps document;
        document.memory().setDiskSize(cardMiB);
        document.memory().setSize(document.currentMeasurementPointNumber(), share);
        QCOMPARE(document.memory().size(document.currentMeasurementPointNumber()), share);
        QCOMPARE(Vtl::TimePeriodsSettingsController::availableBytes(document), bytes);
    }
};

QTEST_MAIN(TstTimePeriodsSettingsController)
#include "tst_timeperiodssettingscontroller.moc"
