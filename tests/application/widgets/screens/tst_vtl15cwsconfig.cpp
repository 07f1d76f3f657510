// ctest-labels: gui
// ctest-links: vtl_agents_application
#include "ConfigurationWindowLinks.h"
#include "ScreenStyleSheet.h"
#include "UserFolders.h"
#include "VersionTexts.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfApplication.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QToolBar>

using namespace Vtl15;

namespace {

// A language in which every text is marked, so that a switch shows which texts followed it.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with no catalogue loaded counts as empty, and Qt announces no language change
    // when an empty one is installed. Returning false makes the installation reach the widgets.
    bool isEmpty() const override { return false; }
    // The context and the plural count are ignored, so a source text is marked the same way
    // wherever it is used: "Program settings" becomes "<Program settings>".
    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
};

} // namespace

// The program settings screen as the controller shows it: one instance, activated again, its
// title and language, its window's working copies reachable only while it is open, and its
// sub-window closed by Save, Cancel and the screen's own close.
class TstVtl15CwsConfig : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }
    // Counts the sub-windows of every screen, not just this one, so the exact counts below hold
    // only if each test starts with an empty area.
    int subWindows() { return ui().mdiArea()->subWindowList().size(); }
    bool configOpen() { return ui().isScreenOpen(ScreenType_Config); }

private slots:
    void initTestCase()
    {
        ui().mainWindow()->setUp();
        ui().mainWindow()->show();
        ConfigurationWindowLinks::install();
    }

    // Runs after each test function, also after one that failed, so the next starts with no screen
    // open. The waits run the event loop, which a deferred deletion needs before the sub-window is
    // gone.
    void cleanup()
    {
        ui().closeConfigScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!configOpen(), VtlTest::kWaitTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 0, VtlTest::kWaitTimeoutMs);
    }

    // The screen's own style sheet reaches it once its form is built.
    void ownStyleSheetApplies()
    {
        const QByteArray sheet("QFrame { border: 3px solid #123456; }");
        // The whole text is compared, so the sheet has to arrive unchanged and with nothing added.
        QCOMPARE(
            VtlTest::styleSheetTakenBy<Vtl15CwsConfig>(QStringLiteral("Vtl15CwsConfig"), sheet),
            QString::fromLatin1(sheet));
    }

    void shownOnceAndActivatedAgain()
    {
        ui().showScreen(ScreenType_Config);
        // The report takes the activation away. The third call must then bring the first screen
        // back instead of adding another, which leaves two sub-windows: settings and report.
        ui().showScreen(ScreenType_Report);
        ui().showScreen(ScreenType_Config);
        QCOMPARE(subWindows(), 2);
        QVERIFY(configOpen());
        // QCOMPARE wants the same type on both sides, hence the cast of the enumerator to int.
        QCOMPARE(ui().activeScreenType(), int(ScreenType_Config));
        Vtl15CwsConfig* screen = ui().configScreen();
        QCOMPARE(screen->windowTitle(), QString("Program settings"));
        QCOMPARE(ui().subWindowOf(screen)->windowTitle(), QString("Program settings"));
        QCOMPARE(screen->configuration()->objectName(), QString("widget"));
        QVERIFY(screen->configuration()->isVisible());
        // cleanup() closes only the settings screen; a report left open would keep its wait for
        // zero sub-windows from ending.
        ui().closeAllReportWindows();
    }

    void workingCopiesExistOnlyWhileTheScreenIsOpen()
    {
        QVERIFY(editedConfiguration() == nullptr);
        QVERIFY(editedPresentationConfiguration() == nullptr);
        QVERIFY(!configOpen());

        ui().showScreen(ScreenType_Config);
        Vtl15CwiConfiguration* window = ui().configScreen()->configuration();
        // Addresses are compared, not contents: the free function must hand out the very object
        // that the page edits.
        QCOMPARE(editedConfiguration(), &window->applicationPage()->editedConfiguration());
        QCOMPARE(editedPresentationConfiguration(), window->editedPresentationConfiguration());
        // The working copy is an object apart from the program's configuration, so an edit does
        // not touch the latter directly.
        QVERIFY(editedConfiguration()
                != Vtl15CagPresenterConfiguration::instance()->configuration());
    }

    void closingWaysTakeTheSubWindowAlong_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("save") << "save";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("screen closed") << "close";
    }
    void closingWaysTakeTheSubWindowAlong()
    {
        QFETCH(QString, way);
        ui().showScreen(ScreenType_Config);
        // QPointer turns null when the screen is destroyed, which is how the deletion is seen
        // below; a plain pointer would dangle.
        QPointer<Vtl15CwsConfig> screen = ui().configScreen();
        QCOMPARE(subWindows(), 1);
        // Save and Cancel go through the inner window's slots, while the last way closes the outer
        // screen directly.
        if (way == "save")
            screen->configuration()->slotSave();
        else if (way == "cancel")
            screen->configuration()->slotCancel();
        else
            screen->close();
        QTRY_COMPARE_WITH_TIMEOUT(subWindows(), 0, VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), VtlTest::kWaitTimeoutMs);
        QVERIFY(!configOpen());
        QVERIFY(editedConfiguration() == nullptr);

        // Opening once more shows that nothing of the closed screen is left in the controller: a
        // new sub-window appears, and only one.
        ui().showScreen(ScreenType_Config);
        QCOMPARE(subWindows(), 1);
    }

    void saveGivesEveryToolBarTheConfiguredStyle()
    {
        ui().showScreen(ScreenType_Config);
        // The edit goes into the working copy, which exists only because the screen was opened
        // first; slotSave() then has to carry it to the tool bars.
        editedConfiguration()->display().setTextUnderIconOnToolBar(false);
        ui().configScreen()->configuration()->slotSave();
        const QList<QToolBar*> bars = ui().mainWindow()->findChildren<QToolBar*>();
        // With no tool bar found, the loop would check nothing and still pass.
        QVERIFY(!bars.isEmpty());
        for (QToolBar* bar : bars)
            QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // The configuration outlives this test, so the setting is put back in the program's own
        // object; the working copy belongs to the screen.
        Vtl15CagPresenterConfiguration::instance()
            ->configuration()
            ->display()
            .setTextUnderIconOnToolBar(true);
    }

    void languageSwitchReachesTitleAndWindow()
    {
        ui().showScreen(ScreenType_Config);
        Vtl15CwsConfig* screen = ui().configScreen();
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        // Qt posts the language change to the widgets, so the title follows only once the event
        // loop has run.
        QTRY_COMPARE_WITH_TIMEOUT(screen->windowTitle(), QString("<Program settings>"),
                                  VtlTest::kWaitTimeoutMs);
        // Read without a wait: when the screen's title has changed, the inner window's texts must
        // have changed too.
        QCOMPARE(screen->configuration()->findChild<QAction*>("actionTB1")->text(),
                 QString("<Main settings>"));
        // Removing the translator sends the same event again, and the unmarked source texts must
        // return.
        QCoreApplication::removeTranslator(&marking);
        QTRY_COMPARE_WITH_TIMEOUT(screen->windowTitle(), QString("Program settings"),
                                  VtlTest::kWaitTimeoutMs);
    }
};

VTL_TEST_MAIN(TstVtl15CwsConfig)
#include "tst_vtl15cwsconfig.moc"
