// ctest-labels: gui
// ctest-links: vtl_testfakes vtl_models_catalogue vtl_agents_application
// The analyzer-settings screen: its stack and tool bar, the pages and sections it enables from
// the present unit's model (the R57 family, an R35 and an R26Kx over USB, an R35 over the card,
// no analyzer), showing starts on Time and Security, and the controller shows it once,
// activates it again and closes it with its sub-window.
#include "FakeTransferCommander.h"
#include "ModelModules.h"
#include "UserFolders.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvasAdditional.h"
#include "Vtl15CwvasClamps.h"
#include "Vtl15CwvasSerial.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15CwvasWireless.h"
#include "VtlTest.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Builds the unit that a test makes present. An empty model gives a default-constructed unit,
// which stands for no analyzer, and the medium is then ignored.
Vtl15CmgAnalyzerUnit unitOf(const QString& model, Vtl15Imd::Medium medium)
{
    if (model.isEmpty())
        return Vtl15CmgAnalyzerUnit();
    const Vtl15Imd descriptor(model, QStringLiteral("PA0123"), QStringLiteral("a"),
                              QStringLiteral("1.30"), model, QStringLiteral("/dev/null"), medium);
    return Vtl15CmgAnalyzerUnit(descriptor, QVariant(123));
}

// Yields false for a child that is not found as well as for a disabled one, so a renamed widget
// reads as 0 in the section strings. A child also counts as disabled while its page is, because Qt
// passes the disabled state down to children.
bool enabled(QWidget* page, const char* name)
{
    QWidget* widget = page->findChild<QWidget*>(QLatin1String(name));
    return widget && widget->isEnabled();
}

} // namespace

class TstVtl15CwsAnalyzerSettings : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    // Not owned: the task admiral receives the object in initTestCase, and this pointer is kept
    // only to emit the commander's signals from the tests.
    FakeTransferCommander* m_commander = nullptr;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        auto commander = std::make_unique<FakeTransferCommander>();
        // Taken before the move below, which leaves the unique_ptr empty.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        ui().mainWindow()->setUp();
        ui().mainWindow()->show();
    }

    // Qt Test runs this before each test function and each data row, so no model carries over from
    // the one before. It only replaces the unit and emits nothing; a test that needs the screen to
    // follow emits the connection signal itself.
    void init() { Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit()); }

    // Builds the screen directly, without the controller, so no sub-window is added to the area
    // that the last test counts.
    void form()
    {
        Vtl15CwsAnalyzerSettings screen;
        QCOMPARE(screen.objectName(), QStringLiteral("Vtl15CwsAnalyzerSettings"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Analyzer settings"));
        QCOMPARE(screen.stack()->objectName(), QStringLiteral("MainStackWidget"));
        // The order in the stack is not that of the tool bar: Additional is at index 0 and Time
        // and Security at index 3, while the tool bar starts with Time and Security. An action's
        // position therefore can't serve as a page index.
        QStringList pages;
        for (int i = 0; i < screen.stack()->count(); ++i)
            pages << screen.stack()->widget(i)->objectName();
        QCOMPARE(pages,
                 (QStringList{"Vtl15CwvasAdditional", "Vtl15CwvasClamps", "Vtl15CwvasSerial",
                              "Vtl15CwvasTimeSecurity", "Vtl15CwvasWireless"}));
        QStringList actions;
        // The separator is written as a bar, so its place before Close is checked along with the
        // texts.
        for (QAction* action : screen.findChild<QToolBar*>()->actions())
            actions << (action->isSeparator() ? QStringLiteral("|") : action->text());
        QCOMPARE(actions,
                 (QStringList{"Time and\nSecurity", "Probes\nPhase", "Wireless\nCommunication",
                              "Serial\nCommunication", "Additional\nSettings", "|", "Close"}));
        // Enabled by hand because trigger() does nothing on a disabled QAction, and no unit with
        // wireless has been announced here.
        screen.actionWireless()->setEnabled(true);
        screen.actionWireless()->trigger();
        QCOMPARE(screen.stack()->currentWidget(), static_cast<QWidget*>(screen.pageWireless()));
        QCOMPARE(screen.pageTimeSecurity()->helpPage(),
                 QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
    }

    void capabilities_data()
    {
        QTest::addColumn<QString>("model");
        // The medium travels as a plain int, which QVariant can hold without registering the enum,
        // and is cast back when the unit is built.
        QTest::addColumn<int>("medium");
        // Actions: time, clamps, wireless, serial, additional.
        QTest::addColumn<QString>("actions");
        // One flag for the whole stack: the pages are expected to be all enabled or all disabled.
        QTest::addColumn<bool>("pages");
        // Sections: anti-theft, code change, time zone, GPS, GSM, XR-9, Wi-Fi, SMS, language,
        // heater.
        QTest::addColumn<QString>("sections");
        // Without an analyzer, Time and Security and the clamps stay reachable and the pages stay
        // enabled, but all ten sections are off.
        QTest::newRow("no analyzer")
            << "" << int(Vtl15Imd::Medium_Usb) << "11000" << true << "0000000000";
        // Each digit is one entry in the order listed above. In 11101 the fourth digit turns the
        // serial action off; in 1111110111 the seventh turns only Wi-Fi off. The R64 row differs
        // in having Wi-Fi and lacking XR-9, the sixth digit.
        QTest::newRow("R35 over USB")
            << "OQT-R35" << int(Vtl15Imd::Medium_Usb) << "11101" << true << "1111110111";
        QTest::newRow("R64 over Wi-Fi")
            << "OQT-R64" << int(Vtl15Imd::Medium_WiFi) << "11101" << true << "1111101111";
        // Of the sections, just the code change (second digit) and XR-9 (sixth) are on. The fourth
        // action digit is the one that varies with the medium in the R26Kx rows: 1 for USB and the
        // serial cable, 0 for the card and the radio.
        QTest::newRow("R26Kx over USB")
            << "OQT-R26Kx" << int(Vtl15Imd::Medium_Usb) << "11110" << true << "0100010000";
        QTest::newRow("R26Kx over the card")
            << "OQT-R26Kx" << int(Vtl15Imd::Medium_SDCard) << "11100" << true << "0100010000";
        // The serial page needs the serial link of the model and a serial or USB medium.
        QTest::newRow("R26Kx over a serial cable")
            << "OQT-R26Kx" << int(Vtl15Imd::Medium_Serial) << "11110" << true << "0100010000";
        QTest::newRow("R26Kx over the radio")
            << "OQT-R26Kx" << int(Vtl15Imd::Medium_Radio) << "11100" << true << "0100010000";
        // From here on the rows expect every page and page action to be off. Their section string
        // is empty because the test returns before it reads the sections.
        QTest::newRow("DVX-R91") << "DVX-R91" << int(Vtl15Imd::Medium_Usb) << "00000" << false
                                 << "";
        QTest::newRow("JMV-R91") << "JMV-R91" << int(Vtl15Imd::Medium_Usb) << "00000" << false
                                 << "";
        QTest::newRow("R57 family")
            << "OQT-R57" << int(Vtl15Imd::Medium_Usb) << "00000" << false << "";
        QTest::newRow("HQZ-R57") << "HQZ-R57" << int(Vtl15Imd::Medium_Usb) << "00000" << false
                                 << "";
    }

    void capabilities()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        QFETCH(QString, actions);
        QFETCH(bool, pages);
        QFETCH(QString, sections);
        Vtl15CwsAnalyzerSettings screen;
        // The screen already exists, so it can receive the signal, and the unit is set first so
        // that it is in place when the signal arrives. The states are read right after the emit
        // with no event loop in between, so the screen has to update synchronously.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOf(model, Vtl15Imd::Medium(medium)));
        emit m_commander->signalConnectionChanged(!model.isEmpty());

        QString actionStates;
        for (QAction* action :
             {screen.actionTimeSecurity(), screen.actionClamps(), screen.actionWireless(),
              screen.actionSerial(), screen.actionAdditional()})
            actionStates += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(actionStates, actions);
        // Close must stay usable for every model, even where all the other actions are off.
        QVERIFY(screen.actionClose()->isEnabled());
        for (int i = 0; i < screen.stack()->count(); ++i)
            QCOMPARE(screen.stack()->widget(i)->isEnabled(), pages);
        // Going on would collect ten digits and compare them with the empty string of these rows.
        if (!pages)
            return;
        QString sectionStates;
        // Appends one digit per call, so the calls below must keep the order of the sections
        // column: four from Time and Security, four from Wireless, two from Additional.
        const auto note = [&](QWidget* page, const char* name) {
            sectionStates += enabled(page, name) ? QLatin1Char('1') : QLatin1Char('0');
        };
        note(screen.pageTimeSecurity(), "checkBox_antiTheft");
        note(screen.pageTimeSecurity(), "tb_change");
        note(screen.pageTimeSecurity(), "timeZone_comboBox");
        note(screen.pageTimeSecurity(), "groupBox_gps");
        note(screen.pageWireless(), "tb_gsm");
        note(screen.pageWireless(), "tb_xr9");
        note(screen.pageWireless(), "tb_wifi");
        note(screen.pageWireless(), "group_sms");
        note(screen.pageAdditional(), "gb_language");
        note(screen.pageAdditional(), "gb_heater");
        QCOMPARE(sectionStates, sections);
    }

    // Uses one screen for both units, which the data rows don't do, as each of them builds a new
    // one. It shows that pages disabled for one model are enabled again for the next.
    void anotherModelAfterTheR57FamilyEnablesThePagesAgain()
    {
        Vtl15CwsAnalyzerSettings screen;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R57"), Vtl15Imd::Medium_Usb));
        emit m_commander->signalConnectionChanged(true);
        QVERIFY(!screen.pageTimeSecurity()->isEnabled());
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb));
        emit m_commander->signalConnectionChanged(true);
        QVERIFY(screen.actionTimeSecurity()->isEnabled());
        QVERIFY(screen.actionClamps()->isEnabled());
        QVERIFY(screen.pageTimeSecurity()->isEnabled());
        QVERIFY(screen.pageWireless()->isEnabled());
    }

    void lostCodeCapabilityClosesTheCodeEditor()
    {
        Vtl15CwsAnalyzerSettings screen;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            unitOf(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb));
        emit m_commander->signalConnectionChanged(true);
        auto* change =
            screen.pageTimeSecurity()->findChild<QToolButton*>(QStringLiteral("tb_change"));
        // click() has an effect only on an enabled button, so the R35 unit, which allows the code
        // change, must be announced first.
        change->click();
        QVERIFY(change->isChecked());
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        emit m_commander->signalConnectionChanged(false);
        // Disabling a button leaves its checked state alone, so the screen has to uncheck it as
        // well when the analyzer goes.
        QVERIFY(!change->isChecked());
        QVERIFY(!change->isEnabled());
    }

    void controllerShowsActivatesAndCloses()
    {
        QMdiArea* area = ui().mdiArea();
        ui().showScreen(ScreenType_AnalyzerSettings);
        Vtl15CwsAnalyzerSettings* screen = ui().analyzerSettingsScreen();
        QVERIFY(screen);
        QVERIFY(ui().isScreenOpen(ScreenType_AnalyzerSettings));
        QVERIFY(ui().isAnalyzerScreenOpen());
        // Relies on an empty area: the tests before this one create their screens on the stack and
        // never ask the controller to show them.
        QCOMPARE(area->subWindowList().size(), 1);
        QMdiSubWindow* window = ui().subWindowOf(screen);
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("Vtl15CwsAnalyzerSettings"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Analyzer settings"));
        // Each showing starts on Time and Security.
        QTRY_COMPARE(screen->stack()->currentWidget(),
                     static_cast<QWidget*>(screen->pageTimeSecurity()));
        screen->slotAdditional();

        // Takes the activation away from the settings. The second request must then bring back the
        // same window and the same screen object, with the count still at two.
        ui().showScreen(ScreenType_Plot);
        QCOMPARE(area->subWindowList().size(), 2);
        ui().showScreen(ScreenType_AnalyzerSettings);
        QCOMPARE(area->subWindowList().size(), 2);
        QCOMPARE(area->activeSubWindow(), window);
        QCOMPARE(ui().analyzerSettingsScreen(), screen);

        // Close asks the controller: the sub-window goes, then the screen.
        QPointer<Vtl15CwsAnalyzerSettings> guarded(screen);
        // From here the plain screen pointer may dangle, so the wait goes through the QPointer,
        // which turns null when the screen is destroyed. The one sub-window left afterwards is the
        // plot.
        screen->actionClose()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(guarded.isNull(), VtlTest::kWaitTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(area->subWindowList().size(), 1, VtlTest::kWaitTimeoutMs);
        QVERIFY(!ui().isScreenOpen(ScreenType_AnalyzerSettings));
        ui().closeAllPlotWindows();
        QTRY_COMPARE_WITH_TIMEOUT(area->subWindowList().size(), 0, VtlTest::kWaitTimeoutMs);

        // A screen deleted otherwise takes its sub-window along; the next request builds anew.
        ui().showScreen(ScreenType_AnalyzerSettings);
        QCOMPARE(area->subWindowList().size(), 1);
        // Deletes the screen without going through the controller, which must notice this by
        // itself: it may neither keep the sub-window nor go on reporting the screen as open.
        delete ui().analyzerSettingsScreen();
        QTRY_COMPARE_WITH_TIMEOUT(area->subWindowList().size(), 0, VtlTest::kWaitTimeoutMs);
        QVERIFY(!ui().isScreenOpen(ScreenType_AnalyzerSettings));
    }
};

VTL_TEST_MAIN(TstVtl15CwsAnalyzerSettings)
#include "tst_vtl15cwsanalyzersettings.moc"
