// ctest-labels: gui
// The memory page: the shares of the four points in tenths of a percent and back, the card size
// written with the load, the pie following the shares, and the editor only on edited settings.
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CwgMemoryAllocation.h"
#include "Vtl15CwgSelector5Widget.h"
#include "Vtl15CwvAnalyzerMemory.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QSlider>

using namespace Vtl15;

namespace {

Vtl15CmgMeasurementPointNumber point(int index)
{
    return Vtl15CmgMeasurementPointNumber(index);
}

Vtl15CpsMemory& memoryOf(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).memory();
}

void setShares(Vtl15CpsMemory& memory, const QVector<double>& shares)
{
    for (int i = 0; i < shares.size(); ++i)
        memory.setSize(point(i), shares.at(i));
}

} // namespace

class TstVtl15CwvAnalyzerMemory : public QObject
{
    Q_OBJECT

private slots:
    void sharesGoBothWays()
    {
        Vtl15CpsMemory& memory = memoryOf(0);
        setShares(memory, {12.34, 25.0, 25.0, 25.0});
        memory.setDiskSize(3000);
        Vtl15CwvAnalyzerMemory page;
        page.setEditable(Vtl15IwvSettings::SourceType_Local);
        page.refresh();
        QCOMPARE(page.memoryAllocation()->value(point(0)), 123);
        // Without an analyzer of a known kind the card is the usual 1024 MB, written at load.
        QCOMPARE(memory.diskSize(), qint64(1024));
        QCOMPARE(page.selector()->span(0), int(12.34 * 360 / 100));

        // The user moves point 4's slider: stored at once, the others rounded to tenths.
        page.memoryAllocation()->slider(3)->setValue(100);
        QCOMPARE(memory.size(point(3)), 10.0);
        QCOMPARE(memory.size(point(0)), 12.3);
        QCOMPARE(page.selector()->percentage(3), 10.0);
    }

    void nearlyFullCardLeavesNoFreePart()
    {
        setShares(memoryOf(1), {25.0, 25.0, 25.0, 24.97});
        Vtl15CwvAnalyzerMemory page;
        page.setEditable(Vtl15IwvSettings::SourceType_Analyzer);
        page.refresh();
        QCOMPARE(page.selector()->span(Vtl15CwgSelector5Widget::kFree), 0);
    }

    // The editor shows only where the settings can be edited: the other sources show the pie.
    void editorOnlyOnEditedSettings_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editor");
        QTest::newRow("edited") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void editorOnlyOnEditedSettings()
    {
        QFETCH(int, source);
        QFETCH(bool, editor);
        Vtl15CwvAnalyzerMemory page;
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        QCOMPARE(!page.memoryAllocation()->isHidden(), editor);
        QVERIFY(!page.selector()->isHidden());
    }
};

QTEST_MAIN(TstVtl15CwvAnalyzerMemory)
#include "tst_vtl15cwvanalyzermemory.moc"
