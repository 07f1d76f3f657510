// ctest-labels: gui
// The memory shares of the four measurement points: the sliders stop at the free remainder, the
// labels show percent and megabytes of the card, and the card size follows the edited and the
// analyzer's settings; every point row shows the point's mark.
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgMemoryAllocation.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

using namespace Vtl15;

namespace {

// The index counts from 0, like the widget's sliders and labels, so point(0) is the first of the
// four points.
Vtl15CmgMeasurementPointNumber point(int index)
{
    return Vtl15CmgMeasurementPointNumber(index);
}

// Shares are tenths of a percent of the card: 250 is 25.0% and 1000 the whole card. Values set
// this way are taken as given, without the limit that applies to a moved slider, and the display
// is brought up to date once at the end.
void setShares(Vtl15CwgMemoryAllocation& widget, const QVector<int>& shares)
{
    for (int i = 0; i < shares.size(); ++i)
        widget.setValue(point(i), shares.at(i));
    widget.refresh();
}

} // namespace

// The widget takes the card size from the process-wide settings presenter, where source 0 holds
// the edited settings and source 1 the analyzer's. Tests hang fake analyzers into the first point
// of these settings, so the state outlives a test unless cleanup() removes it.
class TstVtl15CwgMemoryAllocation : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts use a decimal point, so the default locale is fixed and the system's
    // setting has no influence.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Runs after each test function and data row. The fakes are locals of the test and already
    // destroyed, so the settings must drop their pointers before another widget asks for the card
    // size. Clearing the loaded flag keeps a disk size set by one row from counting in the next.
    void cleanup()
    {
        for (int source : {0, 1}) {
            Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(source);
            settings.measurementPoint(point(0)).general().setAnalyzer(nullptr);
            settings.setLoaded(false);
        }
    }

    // A slider moved past what is free stops there; the others never change.
    void everyPointShowsItsMark()
    {
        Vtl15CwgMemoryAllocation widget;
        for (const char* name : {"label", "label_2", "label_3", "label_4"}) {
            const auto* picture = widget.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(picture);
            // The label's name is the failure message, which tells which of the four has no
            // picture.
            QVERIFY2(!picture->pixmap(Qt::ReturnByValue).isNull(), name);
        }
    }

    // The limit for the moved slider is 1000 less the other three shares, and at least 0. In the
    // first row 1000 - 900 leaves 100, so 500 becomes 100. In the last row 1000 - 1200 is -200,
    // which gives 0.
    void slidersStopAtTheFreeRemainder_data()
    {
        QTest::addColumn<QVector<int>>("shares");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("to");
        QTest::addColumn<QVector<int>>("after");
        QTest::newRow("past the free part")
            << QVector<int>{300, 300, 300, 0} << 3 << 500 << QVector<int>{300, 300, 300, 100};
        QTest::newRow("card full")
            << QVector<int>{500, 250, 250, 0} << 3 << 40 << QVector<int>{500, 250, 250, 0};
        QTest::newRow("exactly full")
            << QVector<int>{300, 0, 0, 0} << 1 << 700 << QVector<int>{300, 700, 0, 0};
        QTest::newRow("within") << QVector<int>{100, 0, 0, 0} << 1 << 450
                                << QVector<int>{100, 450, 0, 0};
        // Shares given above the whole card: the moved one goes to nothing, not below.
        QTest::newRow("over-full given")
            << QVector<int>{600, 600, 0, 0} << 2 << 10 << QVector<int>{600, 600, 0, 0};
    }

    void slidersStopAtTheFreeRemainder()
    {
        QFETCH(QVector<int>, shares);
        QFETCH(int, moved);
        QFETCH(int, to);
        QFETCH(QVector<int>, after);
        Vtl15CwgMemoryAllocation widget;
        setShares(widget, shares);
        widget.slider(moved)->setValue(to);
        // Both the stored share and the slider's own position are compared, so a handle left at
        // the requested place fails even if the share was limited correctly. The loop also covers
        // the sliders that were not moved.
        for (int i = 0; i < Vtl15CwgMemoryAllocation::kPointCount; ++i) {
            QCOMPARE(widget.value(point(i)), after.at(i));
            QCOMPARE(widget.slider(i)->value(), after.at(i));
        }
    }

    // With German chosen in the program (whatever the system's locale): 25 % of 1874 MB.
    void labelsFollowTheChosenLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Vtl15CwgMemoryAllocation widget;
        auto* analyzer = new FakeGeneralAnalyzer;
        analyzer->type = 0;
        // The settings receive a plain pointer and the test stays the owner. The fake is deleted
        // when the function returns, and cleanup() then clears the pointer.
        const std::unique_ptr<FakeGeneralAnalyzer> owner(analyzer);
        Vtl15CagPresenterSettings::instance()
            ->settings(0)
            .measurementPoint(point(0))
            .general()
            .setAnalyzer(analyzer);
        widget.updateTotalMemory();
        setShares(widget, {250, 300, 300, 0});
        // The texts are copied and the locale is put back before any comparison, because a failing
        // QCOMPARE returns at once and would leave German set for the following tests.
        const QString percent = widget.percentLabel(0)->text();
        const QString size = widget.sizeLabel(0)->text();
        const QString free = widget.freeLabel()->text();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(percent, QStringLiteral("25,0%"));
        QCOMPARE(size, QStringLiteral("(468,5 / 1874,0 MB)"));
        QCOMPARE(free, QStringLiteral("281,1 MB"));
    }

    void labelsShowPercentAndMegabytes()
    {
        Vtl15CwgMemoryAllocation widget;
        auto* analyzer = new FakeGeneralAnalyzer;
        analyzer->type = 0;
        const std::unique_ptr<FakeGeneralAnalyzer> owner(analyzer);
        Vtl15CagPresenterSettings::instance()
            ->settings(0)
            .measurementPoint(point(0))
            .general()
            .setAnalyzer(analyzer);
        // No analyzer settings were read, so the size is the default card of type 0.
        QCOMPARE(widget.updateTotalMemory(), 1874.0);
        // The shares add up to 850, which leaves 150, or 15% of the card: 0.15 * 1874 = 281.1 MB.
        // The first point's 25% are 468.5 MB.
        setShares(widget, {250, 300, 300, 0});
        QCOMPARE(widget.percentLabel(0)->text(), QStringLiteral("25.0%"));
        QCOMPARE(widget.sizeLabel(0)->text(), QStringLiteral("(468.5 / 1874.0 MB)"));
        QCOMPARE(widget.freeLabel()->text(), QStringLiteral("281.1 MB"));
        // Keys step by a percent, pages by ten.
        widget.slider(3)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(widget.value(point(3)), 10);
        // The page step adds 100 to the 10 already there. The resulting 110 is still below the
        // free 150, so the limit does not interfere, and the label follows without a refresh() by
        // the test.
        widget.slider(3)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(widget.value(point(3)), 110);
        QCOMPARE(widget.percentLabel(3)->text(), QStringLiteral("11.0%"));
    }

    // The analyzer's own card counts only when the edited settings are for the same kind and the
    // analyzer's settings were read.
    void cardSizeFollowsTheSettings_data()
    {
        // The disk size of 3800 differs from every default, so the expected value shows which
        // source was used: 3800 is the analyzer's card, 1874 and 7496 are defaults of the edited
        // kind, and 1024 is the size for kinds without a family.
        QTest::addColumn<int>("editedType");
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<double>("card");
        QTest::addColumn<qint64>("disk");
        QTest::newRow("same kind, read") << 5 << 5 << true << 3800.0 << qint64(3800);
        QTest::newRow("same kind, not read") << 5 << 5 << false << 7496.0 << qint64(3800);
        // The edited kind decides the default: type 2 gives 1874, although the analyzer's settings
        // were read and belong to type 5.
        QTest::newRow("other kind") << 2 << 5 << true << 1874.0 << qint64(3800);
        QTest::newRow("small kind, read") << 2 << 2 << true << 3800.0 << qint64(3800);
        QTest::newRow("unknown kind") << 20 << 20 << true << 1024.0 << qint64(3800);
        // A card reported larger than 32 bits of megabytes is taken whole.
        QTest::newRow("card past 32 bits")
            << 13 << 13 << true << 5000000000.0 << qint64(5000000000LL);
        // Every model family with its own default card, and the kinds that have none.
        for (int type : {0, 2})
            QTest::addRow("small family %d, not read", type)
                << type << type << false << 1874.0 << qint64(3800);
        for (int type : {5, 6, 8, 10, 11, 13})
            QTest::addRow("large family %d, not read", type)
                << type << type << false << 7496.0 << qint64(3800);
        // Here the kinds match and the settings were read, yet the reported 3800 is ignored.
        // Without a family the size stays 1024.
        for (int type : {1, 3, 4, 7, 9, 12})
            QTest::addRow("no family %d, read", type)
                << type << type << true << 1024.0 << qint64(3800);
    }

    void cardSizeFollowsTheSettings()
    {
        QFETCH(int, editedType);
        QFETCH(int, analyzerType);
        QFETCH(bool, loaded);
        QFETCH(double, card);
        QFETCH(qint64, disk);
        FakeGeneralAnalyzer edited;
        edited.type = editedType;
        FakeGeneralAnalyzer read;
        read.type = analyzerType;
        Vtl15CagPresenterSettings* presenter = Vtl15CagPresenterSettings::instance();
        presenter->settings(0).measurementPoint(point(0)).general().setAnalyzer(&edited);
        Vtl15Cps& analyzer = presenter->settings(1);
        analyzer.measurementPoint(point(0)).general().setAnalyzer(&read);
        analyzer.memory().setDiskSize(disk);
        analyzer.setLoaded(loaded);
        // Declared after the two fakes and therefore destroyed before them, so the widget does not
        // outlive the analyzers its settings point to.
        Vtl15CwgMemoryAllocation widget;
        QCOMPARE(widget.updateTotalMemory(), card);
    }

    // Shares given above the whole card are shown as given, and so is the overdrawn remainder.
    void overFullSharesShowAsGiven()
    {
        Vtl15CwgMemoryAllocation widget;
        // Without an analyzer the card counts as 1024 MB. The shares add up to 2201, so the
        // remainder is 1000 - 2201 = -1201, or -120.1%, which is -1229.8 MB. The third point's
        // 0.1% is 1.024 MB and shows as 1.0.
        setShares(widget, {600, 600, 1, 1000});
        QCOMPARE(widget.value(point(0)), 600);
        QCOMPARE(widget.slider(1)->value(), 600);
        QCOMPARE(widget.freeLabel()->text(), QStringLiteral("-1229.8 MB"));
        QCOMPARE(widget.percentLabel(2)->text(), QStringLiteral("0.1%"));
        QCOMPARE(widget.sizeLabel(2)->text(), QStringLiteral("(1.0 / 1024.0 MB)"));
        QCOMPARE(widget.percentLabel(3)->text(), QStringLiteral("100.0%"));
        QCOMPARE(widget.sizeLabel(3)->text(), QStringLiteral("(1024.0 / 1024.0 MB)"));
    }

    void connectionChangesAnnounceOnce()
    {
        Vtl15CwgMemoryAllocation widget;
        setShares(widget, {100, 200, 0, 0});
        // The spy starts after the shares are set, so it counts just what the two connection
        // changes cause: one announcement for connecting and one for disconnecting, with the
        // shares left as they were.
        QSignalSpy changed(&widget, &Vtl15CwgMemoryAllocation::signalChanged);
        widget.signalConnectionChanged(true);
        widget.signalConnectionChanged(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(widget.value(point(1)), 200);
    }
};

// Sliders and labels need a QApplication, which this macro creates when QtWidgets is in use.
QTEST_MAIN(TstVtl15CwgMemoryAllocation)
#include "tst_vtl15cwgmemoryallocation.moc"
