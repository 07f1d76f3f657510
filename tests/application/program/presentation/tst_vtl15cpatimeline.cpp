/*
 * Checks how a recording's data mode is derived and named, and how the time line selector gathers
 * the state of its measurement points. The mode tests run the free functions over tables and hold
 * the selector's supportState() to the same results. The point and selector tests count change
 * signals, which a point raises for real changes and the selector passes on. The selector's
 * overall range is built from points that are both enabled and have periods.
 */
#include "DataMode.h"
#include "Vtl15CpaTimelineSelector.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// The numbers go in unscaled, so a begin of 500 here is compared with Vtl15CmtDateTime(500) later.
RecordingPeriod period(qint64 begin, qint64 end)
{
    return RecordingPeriod(begin, end);
}

} // namespace

// The import time line and the data modes of recordings.
class TstVtl15CpaTimeline : public QObject
{
    Q_OBJECT

private slots:
    void dataModeKey_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<int>("key");
        // Of the models listed, this one alone reaches 2, and it needs both flags: without
        // "standard" it drops to 0, without "supported" to 1.
        QTest::newRow("R35 standard") << "OQT-R35" << true << true << 2;
        QTest::newRow("R35 user") << "OQT-R35" << true << false << 0;
        QTest::newRow("R35 unsupported") << "OQT-R35" << false << true << 1;
        QTest::newRow("R18") << "OQT-R18" << true << true << 1;
        QTest::newRow("R57") << "OQT-R57" << true << true << 1;
        QTest::newRow("HQZ-R57") << "HQZ-R57" << true << true << 1;
        QTest::newRow("no model") << "" << true << true << 1;
        QTest::newRow("no model, user") << "" << true << false << 0;
    }

    void dataModeKey()
    {
        QFETCH(QString, model);
        QFETCH(bool, supported);
        QFETCH(bool, standard);
        QFETCH(int, key);
        QCOMPARE(Vtl15::dataModeKey(model, supported, standard), key);
        // The selector must agree with the free function for the same input, so a change to one
        // rule has to be made in both results.
        QCOMPARE(Vtl15CpaTimelineSelector::supportState(model, supported, standard), key);
    }

    void dataModeText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // 0 to 2 are the keys the dataModeKey() table expects; 3 and -1 lie outside them.
        QTest::newRow("0") << 0 << "User";
        QTest::newRow("1") << 1 << "Standard";
        QTest::newRow("2") << 2 << "Standard, User";
        QTest::newRow("3") << 3 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void dataModeText()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QCOMPARE(Vtl15::dataModeText(mode), text);
    }

    void pointDefaultsAndSignals()
    {
        Vtl15CpaTimelinePoint point;
        QVERIFY(!point.isSelected() && !point.isAvailable());
        // A new point starts with 3, a value none of the dataModeKey() rows yields, so a derived
        // mode set later counts as a change.
        QCOMPARE(point.dataMode(), 3);
        QCOMPARE(point.configurationNumber(), 0);
        QSignalSpy spy(&point, &Vtl15Ipg::signalDataChanged);
        point.setSelected(false);
        point.setDataMode(3);
        QCOMPARE(spy.count(), 0);
        point.setSelected(true);
        point.setDataMode(2);
        point.setPeriods({period(10, 20)});
        // An equal list is no change. The three signals come from the selection, the mode and the
        // first list of periods.
        point.setPeriods({period(10, 20)});
        QCOMPARE(spy.count(), 3);
    }

    void selectorRelaysAndRanges()
    {
        Vtl15CpaTimelineSelector selector;
        // Indexes count from 0 and point numbers from 1, so index 2 is point 3.
        QCOMPARE(selector.point(2).pointNumber().number(), 3);
        QSignalSpy spy(&selector, &Vtl15Ipg::signalDataChanged);
        const auto first = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        const auto third = Vtl15CmgMeasurementPointNumber::fromNumber(3);
        const auto fourth = Vtl15CmgMeasurementPointNumber::fromNumber(4);
        selector.setPeriods(first, {period(1000, 2000), period(3000, 4000)});
        selector.setEnabled(first, true);
        selector.setPeriods(third, {period(500, 900), period(1000, 5000)});
        selector.setEnabled(third, true);
        // Available but without periods, or with periods but not available: left out.
        selector.setEnabled(fourth, true);
        // Point 2 is never enabled. If it were counted, its period would stretch the range to
        // 1..9000.
        selector.setPeriods(Vtl15CmgMeasurementPointNumber::fromNumber(2), {period(1, 9000)});
        selector.setPointName(first, QStringLiteral("Main"));
        selector.setPointName(first, QStringLiteral("Main"));
        selector.setSupportState(third, 2);
        // Three calls each of setPeriods() and setEnabled(), one name change and one support state
        // make eight; the repeated name adds nothing.
        QCOMPARE(spy.count(), 8);

        QCOMPARE(selector.availableIndexes(), QList<int>({0, 2}));
        // The earliest begin and the latest end across points 1 and 3: 500 and 5000 both come from
        // point 3. Gaps between periods do not matter.
        QCOMPARE(selector.range(),
                 Vtl15CmtDateTimeRange(Vtl15CmtDateTime(500), Vtl15CmtDateTime(5000)));
        QCOMPARE(selector.point(0).name(), QStringLiteral("Main"));
        // setSupportState() ends up as the data mode of the point.
        QCOMPARE(selector.point(2).dataMode(), 2);
    }

    void selectorWithoutPeriodsAndBadPoints()
    {
        Vtl15CpaTimelineSelector selector;
        QVERIFY(selector.availableIndexes().isEmpty());
        QVERIFY(!selector.range().begin().isValid());
        // An open last period (end 0) does not extend the range.
        const auto first = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        selector.setPeriods(first, {period(100, 200), period(300, 0)});
        selector.setEnabled(first, true);
        // The end at 200 of the closed period does not step in; the range simply has no valid end.
        QVERIFY(!selector.range().end().isValid());

        QTest::ignoreMessage(QtWarningMsg, "invalid point number");
        const auto none = Vtl15CmgMeasurementPointNumber::fromNumber(0);
        // Point number 0 maps to index -1. The setter logs it and returns, so both warnings must
        // be announced ahead of the calls that raise them.
        QTest::ignoreMessage(QtWarningMsg, "invalid point -1");
        selector.setEnabled(none, false);
        QTest::ignoreMessage(QtWarningMsg, "invalid point 4");
        // Indexes run from 0 to 3. Comparing addresses shows that an index past the end yields the
        // first point itself and not a copy or a new object.
        QCOMPARE(&selector.point(4), &selector.point(0));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpaTimeline)
#include "tst_vtl15cpatimeline.moc"
