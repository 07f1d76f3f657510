// ctest-labels: gui
// The live-mode screen's form: the six tab pages in index order, each filled by one layout of its
// own name, kind and spacing without margins, holding the page's tab widget of its own name with
// its caption and help page; and which tabs are usable without an analyzer.
#include "ModelModules.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15Imd.h"
#include "Vtl15Iww.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl15;

// Keeps one live-mode screen for the whole run and checks it from outside, first its fixed
// structure and then how enabled tabs and window title follow the current measurement point. Most
// tests are driven by rows from a _data slot of the same name. The screen reads the presenters'
// singletons, so a test that changes a setting there writes a known or the earlier value back
// before it compares, because a failing comparison leaves the function at once.
class TstLiveModeScreenForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Vtl15CwsLiveMode> m_screen;

private slots:
    // The screen is built but not shown by these tests; the "built" column of the page test
    // depends on that, as the last three tabs make their forms on first show.
    void initTestCase() { m_screen = std::make_unique<Vtl15CwsLiveMode>(); }

    // Widgets must be destroyed before the application object; the reset here ensures it, whenever
    // the test object itself goes.
    void cleanupTestCase() { m_screen.reset(); }

    void topWidgetAndTabs()
    {
        QCOMPARE(m_screen->objectName(), QStringLiteral("Vtl15CwsLiveMode"));
        QCOMPARE(m_screen->minimumSize(), QSize(760, 660));
        QCOMPARE(m_screen->layout()->objectName(), QStringLiteral("verticalLayout"));
        QTabWidget* tabs = m_screen->tabWidget();
        QCOMPARE(tabs->objectName(), QStringLiteral("tabWidget"));
        // The index column of the page rows and the loop over the tabs in tabsWithoutAnalyzer()
        // both count on these six pages.
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->iconSize(), QSize(17, 17));
    }

    void everyPageHasItsLayout_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("layout");
        // True for a QVBoxLayout, which has a single spacing, so only verticalSpacing is compared;
        // false for a QGridLayout, where both spacings count.
        QTest::addColumn<bool>("box");
        QTest::addColumn<int>("horizontalSpacing");
        QTest::addColumn<int>("verticalSpacing");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("help");
        // Whether the tab's widget already holds a child named "view" although the screen was not
        // shown.
        QTest::addColumn<bool>("built");
        QTest::newRow("waveforms") << 0 << "tab_1"
                                   << "gridLayout" << false << 2 << 2 << "Waveforms"
                                   << "Waveforms"
                                   << "qthelp://oqt/doc/html/live_mode_Chapter1.html" << true;
        QTest::newRow("time plot")
            << 1 << "tab_2"
            << "gridLayout_2" << false << 2 << 2 << "TimePlot"
            << "Timeplots"
            << "qthelp://oqt/doc/html/live_mode_Chapter2.html#time_plot" << true;
        QTest::newRow("measurements")
            << 2 << "tab_3"
            << "verticalLayout_3" << true << 0 << 0 << "Measurements"
            << "Measurements"
            << "qthelp://oqt/doc/html/live_mode_Chapter3.html#measurements" << true;
        QTest::newRow("phasor") << 3 << "tab_4"
                                << "gridLayout_3" << false << 0 << 0 << "Phasor"
                                << "Phasors"
                                << "qthelp://oqt/doc/html/live_mode_Chapter4.html#phasor" << false;
        QTest::newRow("harmonics")
            << 4 << "tab_5"
            << "gridLayout_4" << false << 0 << 2 << "Harmonics"
            << "Harmonics"
            << "qthelp://oqt/doc/html/live_mode_Chapter5.html#harmonics" << false;
        QTest::newRow("interharmonics") << 5 << "tab_6"
                                        << "gridLayout_5" << false << 2 << 2 << "Interharmonics"
                                        << "Interharmonics"
                                        << "qthelp://oqt/doc/html/live_mode_Chapter6.html" << false;
    }

    void everyPageHasItsLayout()
    {
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(QString, layout);
        QFETCH(bool, box);
        QFETCH(int, horizontalSpacing);
        QFETCH(int, verticalSpacing);
        QFETCH(QString, widget);
        QFETCH(QString, caption);
        QFETCH(QString, help);
        QFETCH(bool, built);

        QCOMPARE(m_screen->tabWidget()->tabText(index), caption);
        QCOMPARE(m_screen->tabWidgetAt(index)->helpPage(), help);
        // The phasor, harmonics and interharmonics widgets build their forms on first show.
        QCOMPARE(m_screen->tabWidgetAt(index)->findChild<QWidget*>(QStringLiteral("view"))
                     != nullptr,
                 built);
        // This is the bare page inside the QTabWidget, while tabWidgetAt() gives the widget placed
        // on that page; the last comparison ties the two together.
        QWidget* tabPage = m_screen->tabWidget()->widget(index);
        QCOMPARE(tabPage->objectName(), page);
        QLayout* pageLayout = tabPage->layout();
        // QVERIFY returns on failure, so the lines below never use a null layout.
        QVERIFY(pageLayout);
        QCOMPARE(pageLayout->objectName(), layout);
        // A default QMargins is zero on all four sides.
        QCOMPARE(pageLayout->contentsMargins(), QMargins());
        if (box) {
            // The cast gives null for any other kind of layout, so the check after it also proves
            // the kind.
            auto* vertical = qobject_cast<QVBoxLayout*>(pageLayout);
            QVERIFY(vertical);
            QCOMPARE(vertical->spacing(), verticalSpacing);
        } else {
            auto* grid = qobject_cast<QGridLayout*>(pageLayout);
            QVERIFY(grid);
            QCOMPARE(grid->horizontalSpacing(), horizontalSpacing);
            QCOMPARE(grid->verticalSpacing(), verticalSpacing);
        }
        QCOMPARE(pageLayout->count(), 1);
        // Null if the single item were a spacer or a nested layout instead of a widget.
        QWidget* tabWidget = pageLayout->itemAt(0)->widget();
        QVERIFY(tabWidget);
        QCOMPARE(tabWidget->objectName(), widget);
        // Compares the pointers, not the names; the cast gives both arguments the one type that
        // QCOMPARE requires.
        QCOMPARE(tabWidget, static_cast<QWidget*>(m_screen->tabWidgetAt(index)));
    }

    // Without a connected analyzer every mask is L1, L2 and L3 and the interharmonics tab is
    // usable; a point on a DC system disables waveforms, phasors and harmonics only.
    void tabsWithoutAnalyzer_data()
    {
        // The stored code and not hertz: 0 is 50 Hz, 1 is 60 Hz and 2 is DC.
        QTest::addColumn<int>("frequency");
        // One flag for each tab in index order; in the DC row the false ones are indexes 0, 3 and
        // 4: waveforms, phasor and harmonics.
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("50 Hz") << 0 << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("60 Hz") << 1 << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("DC") << 2 << QList<bool>{false, true, true, false, false, true};
    }
    void tabsWithoutAnalyzer()
    {
        QFETCH(int, frequency);
        QFETCH(QList<bool>, enabled);
        Vtl15Cpl& live = *Vtl15CagPresenterLiveMode::instance()->liveMode();
        // A reference into the remote settings of the current point, so the value set through it
        // is the one the screen finds when it updates its tabs.
        Vtl15CpsGeneral& general = Vtl15CagPresenterSettings::instance()
                                       ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                                       .measurementPoint(live.statusData().currentPoint())
                                       .general();
        general.setNominalFrequency(quint8(frequency));
        // The waveform mask starts as N alone and the interharmonics mask as empty, both unlike
        // the expected L1, L2 and L3, so a match below shows that the slot wrote them.
        live.waveforms().setWires(Wire_N, true);
        live.interharmonics().setWires(Wires(), true);
        // Created after the masks were seeded, so the one signal counted below comes from the slot
        // and not from the seeding.
        QSignalSpy waveformWires(&live.waveforms(), &Vtl15Ipl::signalUpdateWireVisibility);
        m_screen->slotUpdateTabsVisibility();
        // Back to the 50 Hz code before the first comparison, so a failing row does not leave DC
        // behind for the next.
        general.setNominalFrequency(0);
        const Wires three = Wire_L1 | Wire_L2 | Wire_L3;
        QCOMPARE(live.waveforms().wires(), three);
        QCOMPARE(live.timePlot().wires(), three);
        QCOMPARE(live.harmonics().harmonicsWires(), three);
        QCOMPARE(live.harmonics().powerWires(), three);
        QCOMPARE(live.interharmonics().wires(), three);
        QCOMPARE(waveformWires.count(), 1);
        for (int tab = 0; tab < 6; ++tab)
            QCOMPARE(m_screen->tabWidget()->isTabEnabled(tab), enabled.at(tab));
    }

    // "Live mode", ": ", "Configuration No.", the point's number between blanks (not on a Linux
    // meter, which holds one configuration), " - " and the point's name.
    void windowTitle_data()
    {
        // Empty means that no unit is set and the present one stays.
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("title");
        QTest::newRow("R35 at point 2")
            << "OQT-R35" << 2 << "Live mode: Configuration No. 2 - Feeder";
        // Only the number and one blank drop out: "No. 2 - Feeder" becomes "No. - Feeder".
        QTest::newRow("R57") << "OQT-R57" << 1 << "Live mode: Configuration No. - Feeder";
        QTest::newRow("JMV-R91") << "JMV-R91" << 1 << "Live mode: Configuration No. - Feeder";
        QTest::newRow("no analyzer, point 4")
            << QString() << 4 << "Live mode: Configuration No. 4 - Feeder";
    }
    void windowTitle()
    {
        QFETCH(QString, module);
        QFETCH(int, point);
        installProgramModels(false);
        Vtl15Cpl& live = *Vtl15CagPresenterLiveMode::instance()->liveMode();
        // Point and unit are held by value, so they still have the old state after the setters
        // below.
        const Vtl15CmgMeasurementPointNumber previousPoint = live.statusData().currentPoint();
        const Vtl15CmgAnalyzerUnit previousUnit = Vtl15CagUnitsTransfer::instance()->presentUnit();
        if (!module.isEmpty()) {
            const Vtl15Imd medium(module, QStringLiteral("PA0001"), QStringLiteral("HWa"),
                                  QStringLiteral("1.50"), module, QString(), Vtl15Imd::Medium_Usb);
            // Checked before unit, point and name are changed, so a failure here leaves none of
            // them to put back.
            QVERIFY(medium.isValid());
            Vtl15CagUnitsTransfer::instance()->setPresentUnit(
                Vtl15CmgAnalyzerUnit(medium, QVariant(QStringLiteral("000"))));
        }
        // Must come before the settings are looked up: they are found through currentPoint(), and
        // the name would otherwise go to the earlier point.
        live.statusData().setCurrentPoint(Vtl15CmgMeasurementPointNumber::fromNumber(point));
        Vtl15CpsAdditional& additional =
            Vtl15CagPresenterSettings::instance()
                ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                .measurementPoint(live.statusData().currentPoint())
                .additional();
        const QString previousName = additional.pointName();
        additional.setPointName(QStringLiteral("Feeder"));
        m_screen->retranslate();
        // The title is copied first and compared last, so that name, point and unit are restored
        // even when the row fails.
        const QString title = m_screen->windowTitle();
        additional.setPointName(previousName);
        live.statusData().setCurrentPoint(previousPoint);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(previousUnit);
        // QTEST fetches the expected value from the "title" column itself, which is why there is
        // no QFETCH for it.
        QTEST(title, "title");
    }
};

VTL_TEST_MAIN(TstLiveModeScreenForm)
#include "tst_livemodescreenform.moc"
