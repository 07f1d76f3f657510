// ctest-labels: gui
// The configurations list of the time-line selector: only the points with recordings get an
// entry, named by their configuration numbers and filled with a row per period shown with the
// point's own display shift; a click on the second visible entry selects the second line of
// the time line; the picks of a period row come out of the menu unchanged.
#include "RecordingPeriod.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CpaTimelinePoint.h"
#include "Vtl15CpaTimelineSelector.h"
#include "Vtl15CwgTimelineSelectorDate.h"
#include "Vtl15CwgTimelineSelectorItem.h"
#include "Vtl15CwgTimelineSelectorMenu.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;

namespace {

constexpr qint64 kHourNs = 3600LL * 1000 * 1000 * 1000;
// 2 March 2026 10:00 UTC.
constexpr qint64 kBegin = 1772445600LL * 1000 * 1000 * 1000;

// Points 1 and 3 recorded (configurations 7 and 9, two and one periods); point 2 is available
// without periods, point 4 has periods but cannot be read.
QSharedPointer<Vtl15CmaHistoryProjectionTimeLine> pointsOneAndThree()
{
    auto selector = QSharedPointer<Vtl15CpaTimelineSelector>::create();
    const RecordingPeriods two{RecordingPeriod(kBegin, kBegin + kHourNs),
                               RecordingPeriod(kBegin + 2 * kHourNs, kBegin + 3 * kHourNs)};
    const RecordingPeriods one{RecordingPeriod(kBegin + kHourNs, kBegin + 4 * kHourNs)};
    const int numbers[] = {7, 8, 9, 10};
    for (int index = 0; index < Vtl15CpaTimelineSelector::kPointCount; ++index) {
        Vtl15CpaTimelinePoint& point = selector->point(index);
        point.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
        point.setConfigurationNumber(numbers[index]);
        point.setAvailable(index != 3);
        point.setPeriods(index == 0 ? two : (index == 1 ? RecordingPeriods() : one));
    }
    auto projection = QSharedPointer<Vtl15CmaHistoryProjectionTimeLine>::create();
    projection->bind(selector);
    return projection;
}

} // namespace

class TstVtl15CwgTimelineSelectorMenu : public QObject
{
    Q_OBJECT

private slots:
    void entriesOfThePointsWithRecordings()
    {
        Vtl15CwgTimelineSelectorMenu menu;
        QTreeWidget* tree = menu.treeWidget();
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->headerItem()->text(0), QString("Configuration"));
        const auto projection = pointsOneAndThree();
        menu.setTimeline(projection, {kHourNs, 0, 2 * kHourNs, 0},
                         QByteArray("\x00\x01\x02\x03", 4));

        const QList<bool> hidden{false, true, false, true};
        for (int index = 0; index < 4; ++index)
            QCOMPARE(tree->topLevelItem(index)->isHidden(), hidden.at(index));
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("Configuration No. 7"));
        QCOMPARE(tree->topLevelItem(2)->text(0), QString("Configuration No. 9"));
        QCOMPARE(menu.pointItem(0)->periods().size(), 2);
        QCOMPARE(menu.pointItem(2)->periods().size(), 1);
        QCOMPARE(menu.pointItem(0)->periods().first()->timeShift(), kHourNs);
        QCOMPARE(menu.pointItem(2)->periods().first()->timeShift(), 2 * kHourNs);
        QCOMPARE(menu.pointItem(0)->minimumHeight(), 2 * 32 + 30);

        // A new time line replaces the rows rather than adding to them.
        menu.setTimeline(projection, {0}, QByteArray());
        QCOMPARE(menu.pointItem(0)->periods().size(), 2);
        QCOMPARE(menu.pointItem(2)->periods().first()->timeShift(), 0);
    }

    void clickSelectsTheLineOfTheVisibleEntry()
    {
        Vtl15CwgTimelineSelectorMenu menu;
        const auto projection = pointsOneAndThree();
        // A click before any time line has nothing to select.
        emit menu.treeWidget()->itemClicked(menu.treeWidget()->topLevelItem(0), 0);
        menu.setTimeline(projection, {0, 0, 0, 0}, QByteArray("\x00\x01\x02\x03", 4));
        QTreeWidgetItem* third = menu.treeWidget()->topLevelItem(2);
        emit menu.treeWidget()->itemClicked(third->child(0), 0);
        QCOMPARE(projection->selectedPointIndex(), 2);
        emit menu.treeWidget()->itemClicked(menu.treeWidget()->topLevelItem(0), 0);
        QCOMPARE(projection->selectedPointIndex(), 0);
    }

    void periodPicksPassThrough()
    {
        Vtl15CwgTimelineSelectorMenu menu;
        menu.setTimeline(pointsOneAndThree(), {kHourNs}, QByteArray());
        QSignalSpy begins(&menu, &Vtl15CwgTimelineSelectorMenu::signalBeginSelected);
        QSignalSpy ends(&menu, &Vtl15CwgTimelineSelectorMenu::signalEndSelected);
        Vtl15CwgTimelineSelectorDate* row = menu.pointItem(2)->periods().first();
        emit row->signalBeginSelected(row->begin());
        emit row->signalEndSelected(row->end());
        QCOMPARE(begins.count(), 1);
        QCOMPARE(begins.at(0).at(0).value<Vtl15CmtDateTime>(),
                 Vtl15CmtDateTime(quint64(kBegin + kHourNs)));
        QCOMPARE(ends.at(0).at(0).value<Vtl15CmtDateTime>(),
                 Vtl15CmtDateTime(quint64(kBegin + 4 * kHourNs)));
    }
};

VTL_TEST_MAIN(TstVtl15CwgTimelineSelectorMenu)
#include "tst_vtl15cwgtimelineselectormenu.moc"
