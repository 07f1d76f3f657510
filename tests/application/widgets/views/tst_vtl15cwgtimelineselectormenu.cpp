// ctest-labels: gui
// The configurations list of the time-line selector: only the points with recordings get an
// entry, named by their configuration numbers and filled with a row per period shown with the
// point's own display shift; a click on the second visible entry selects the second line of
// the time line; the picks of a period row come out of the menu unchanged; the form's tree and
// its texts in the menu's context, translated with the tree's sorting left as it was.
#include "FormPlaces.h"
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
#include <QtWidgets/QVBoxLayout>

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
    void formAndItsTexts()
    {
        Vtl15CwgTimelineSelectorMenu menu;
        QCOMPARE(menu.objectName(), QString("Vtl15CwgTimelineSelectorMenu"));
        QCOMPARE(menu.size(), QSize(226, 225));
        auto* layout = qobject_cast<QVBoxLayout*>(menu.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QString("verticalLayout"));
        QCOMPARE(layout->spacing(), 2);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QTreeWidget* tree = menu.treeWidget();
        QCOMPARE(tree->objectName(), QString("treeWidget"));
        QCOMPARE(layout->indexOf(tree), 0);
        QCOMPARE(tree->iconSize(), QSize(24, 24));
        QVERIFY(!tree->headerItem()->icon(0).isNull());
        for (int index = 0; index < 4; ++index) {
            QVERIFY(!tree->topLevelItem(index)->icon(0).isNull());
            QCOMPARE(tree->topLevelItem(index)->childCount(), 1);
        }

        tree->setSortingEnabled(true);
        const FormPlaces::ContextTranslator translator("Vtl15CwgTimelineSelectorMenu");
        menu.retranslate();
        QVERIFY(tree->isSortingEnabled());
        QCOMPARE(tree->headerItem()->text(0), QString("[Configuration]"));
        // Sorting may have reordered the entries.
        QStringList texts;
        for (int index = 0; index < 4; ++index)
            texts << tree->topLevelItem(index)->text(0);
        texts.sort();
        QCOMPARE(texts,
                 QStringList({"[Configuration No. 1]", "[Configuration No. 2]",
                              "[Configuration No. 3]", "[Configuration No. 4]"}));
        tree->setSortingEnabled(false);
        menu.retranslate();
        QVERIFY(!tree->isSortingEnabled());
    }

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

    // Each point takes the shift listed beside its own index, wherever the index stands.
    void shiftFollowsThePointIndex()
    {
        Vtl15CwgTimelineSelectorMenu menu;
        menu.setTimeline(pointsOneAndThree(), {kHourNs, 2 * kHourNs, 3 * kHourNs, 4 * kHourNs},
                         QByteArray("\x03\x02\x01\x00", 4));
        QCOMPARE(menu.pointItem(0)->periods().first()->timeShift(), 4 * kHourNs);
        QCOMPARE(menu.pointItem(2)->periods().first()->timeShift(), 2 * kHourNs);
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
