// ctest-labels: gui
// ctest-links: vtl_models_catalogue vtl_agents_application vtl_testfakes
// The main window's commands: which screen each one asks the controller for, the live-mode
// screen opened for real, the analyzer commands enabled by the connection state, the document
// actions of the active sub-window as a table and what New, Save, Save as, Screenshot, Help and
// About do, the disk size stored from a connection, the message of a lost connection and the
// default norms replaced by newer built-in ones at start-up.
#include "ConfigurationActionChoiceDialog.h"
#include "ConfigurationWizard.h"
#include "DescriptiveButton.h"
#include "EstimatedRecordingTimeWidget.h"
#include "FakeModule.h"
#include "MainWindowScreens.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "RecordingSettingsActions.h"
#include "StandardSettingsUpdateDialog.h"
#include "UserFolders.h"
#include "VersionTexts.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdaAbout.h"
#include "Vtl15Cdg.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CwgStatusBar.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IwsScreens.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// The controller's own screens, with every showScreen request noted.
class NotingScreens final : public Vtl15IwsScreens
{
public:
    void showScreen(int type) override
    {
        shown.append(type);
        mainWindowScreens()->showScreen(type);
    }
    bool isScreenOpen(int type) const override { return mainWindowScreens()->isScreenOpen(type); }
    int activeScreenType() const override { return mainWindowScreens()->activeScreenType(); }
    QWidget* openScreen(int type) override { return mainWindowScreens()->openScreen(type); }
    void closeScreen(int type) override { mainWindowScreens()->closeScreen(type); }
    QString chooseFile(int dialogType) override
    {
        dialogs.append(dialogType);
        return chosenPath;
    }
    void openFile(const QString&) override { }

    QList<int> shown;
    QList<int> dialogs;
    QString chosenPath;
};

class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return answer;
    }
    QList<int> asked;
    int answer = 0;
};

Vtl15CmgAnalyzerUnit unitOf(const QString& model, Vtl15Imd::Medium medium,
                            const QString& serial = QStringLiteral("WA0000"))
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(model, serial, QStringLiteral("1"), QStringLiteral("1.40"),
                                         model, QString(), medium),
                                QVariant(QStringLiteral("472")));
}

// The present analyzer of a command: none; one that no scan found, so no link knows its medium
// (nothing says it cannot work on-line); one on the card link of the test's card model, which
// allows no on-line work; or a Linux-based meter, which keeps its recording settings on the
// device and reports no recording state.
enum PresentAnalyzer : int {
    Present_None = 0,
    Present_UnknownMedium = 1,
    Present_Card = 2,
    Present_Meter = 3
};

Vtl15CmgAnalyzerUnit presentAnalyzer(int present)
{
    switch (present) {
    case Present_UnknownMedium: return unitOf(QStringLiteral("OQT-R69"), Vtl15Imd::Medium_GSM);
    case Present_Card:
        return unitOf(QStringLiteral("VTL-CARD"), Vtl15Imd::Medium_SDCard,
                      QStringLiteral("VC0001"));
    case Present_Meter:
        return unitOf(QStringLiteral("HQZ-R57"), Vtl15Imd::Medium_GSM, QStringLiteral("Q70123"));
    default: return Vtl15CmgAnalyzerUnit();
    }
}

Vtl15Cps& remoteSettings()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
}

} // namespace

class TstVtl15CwsMain : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_files;
    NotingScreens m_screens;
    ScriptedMessages m_messages;
    // The card model: its analyzers are reached through a card link without on-line work.
    VtlTest::FakeModule m_cardModel{QStringLiteral("VTL-CARD"), QStringLiteral("VC")};

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }
    Vtl15CwsMain& window() { return *ui().mainWindow(); }
    QAction* action(const char* name) { return window().action(QString::fromLatin1(name)); }

    // A connected, authorised analyzer whose settings were read (prepareAnalyzer has nothing
    // to read), or none.
    void setPresent(const Vtl15CmgAnalyzerUnit& unit)
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unit);
        remoteSettings().setLoaded(unit.isValid());
    }

    // The help command's notice is shown with the text and the path; it goes when answered.
    void expectHelpMessage(const QString& text, const QString& path)
    {
        auto* message = window().findChild<Vtl15Cdg*>("helpMessage");
        QVERIFY(message);
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->windowTitle(), QStringLiteral("Help"));
        QVERIFY2(message->html().contains(text), qPrintable(message->html()));
        QVERIFY2(message->html().contains(path), qPrintable(message->html()));
        QCOMPARE(message->buttonTexts(), QStringList{"OK"});
        message->accept();
        QTRY_VERIFY(!window().findChild<Vtl15Cdg*>("helpMessage"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        VtlTest::FakeTransport* card =
            m_cardModel.store().addTransport(QStringLiteral("card"), Vtl15Imd::Medium_SDCard);
        card->setAllowsOnlineWork(false);
        card->acceptSerial(QStringLiteral("VC0001"));
        Vtl15CagModuleFactory::instance()->installModule(&m_cardModel);
        Vtl15IdgMessages::setInstalled(&m_messages);
        window().setUp();
        RecordingSettingsActions::installForApplication();
        Vtl15IwsScreens::setInstalled(&m_screens);
        window().show();
        QApplication::setActiveWindow(&window());
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    void cleanupTestCase()
    {
        ui().closeLiveModeScreen();
        setPresent(Vtl15CmgAnalyzerUnit());
        Vtl15IwsScreens::setInstalled(nullptr);
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15CwsMain::setUrlOpener({});
        Vtl15CwsRecordingSettings::setFileChooser({});
        Vtl15CagModuleFactory::instance()->removeModule(&m_cardModel);
    }

    void init()
    {
        m_screens.shown.clear();
        m_screens.dialogs.clear();
        m_screens.chosenPath.clear();
        m_messages.asked.clear();
        // Opening the analyzer database hands the program's connection wizard to the window;
        // the commands here must not run it.
        window().setConnectionDialog(nullptr);
    }

    void commandsAskForTheirScreen_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<int>("present");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("messages");
        // A screen that must be open afterwards, when the command opens it through the program's
        // recording-settings actions rather than through the window's own request; 0 for none.
        QTest::addColumn<int>("opened");
        const QList<int> none;
        QTest::newRow("database") << "actionDatabase" << int(Present_None)
                                  << QList<int>{ScreenType_AnalyzerBase} << none << 0;
        QTest::newRow("program settings") << "actionConfiguration" << int(Present_None)
                                          << QList<int>{ScreenType_Config} << none << 0;
        QTest::newRow("recording settings") << "actionSettings" << int(Present_None) << none << none
                                            << int(ScreenType_RecordingSettings);
        QTest::newRow("tool-bar recording settings")
            << "actionToolbarSettings" << int(Present_None) << none << none
            << int(ScreenType_RecordingSettings);
        // The analyzer here was never found by a scan: no link knows its medium, so nothing
        // says it cannot work on-line.
        QTest::newRow("analyzer settings") << "actionAnalyzerSettings" << int(Present_UnknownMedium)
                                           << QList<int>{ScreenType_AnalyzerSettings} << none << 0;
        // Control needs to know the medium allows on-line work.
        QTest::newRow("control, unknown medium")
            << "actionStartStop" << int(Present_UnknownMedium) << none << none << 0;
        // Shown first; a medium that cannot be asked whether it imports gets the incorrect
        // connection message.
        QTest::newRow("analysis, unknown medium")
            << "actionAnalyze" << int(Present_UnknownMedium) << QList<int>{ScreenType_Analysis}
            << QList<int>{Message_IncorrectConnectionType} << 0;
        // Without an analyzer the wizard is offered (none here) and nothing opens.
        QTest::newRow("analyzer settings, no analyzer")
            << "actionAnalyzerSettings" << int(Present_None) << none << none << 0;
        QTest::newRow("control, no analyzer")
            << "actionStartStop" << int(Present_None) << none << none << 0;
        // Data removal runs its dialog only for a medium known to work on-line.
        QTest::newRow("data removal, unknown medium")
            << "actionEraseData" << int(Present_UnknownMedium) << none << none << 0;
        QTest::newRow("data removal, no analyzer")
            << "actionEraseData" << int(Present_None) << none << none << 0;
        QTest::newRow("live mode, no analyzer")
            << "actionLiveMode" << int(Present_None) << none << none << 0;
        // The analysis screen opened for the command is closed again.
        QTest::newRow("analysis, no analyzer")
            << "actionAnalyze" << int(Present_None) << QList<int>{ScreenType_Analysis} << none << 0;
        // A card allows no on-line work, so the on-line commands do nothing; its recorded data
        // can be analysed: the analysis screen starts its data retrieval.
        QTest::newRow("live mode, memory card")
            << "actionLiveMode" << int(Present_Card) << none << none << 0;
        QTest::newRow("control, memory card")
            << "actionStartStop" << int(Present_Card) << none << none << 0;
        QTest::newRow("analyzer settings, memory card")
            << "actionAnalyzerSettings" << int(Present_Card) << none << none << 0;
        QTest::newRow("data removal, memory card")
            << "actionEraseData" << int(Present_Card) << none << none << 0;
        QTest::newRow("analysis, memory card")
            << "actionAnalyze" << int(Present_Card)
            << QList<int>{ScreenType_Analysis, ScreenType_Analysis} << none << 0;
    }

    void commandsAskForTheirScreen()
    {
        QFETCH(QString, actionName);
        QFETCH(int, present);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, messages);
        QFETCH(int, opened);
        Vtl15CagPresenterConfiguration::instance()
            ->configuration()
            ->display()
            .setShowAnalyzerSettingsModesWindow(false);
        setPresent(presentAnalyzer(present));
        QAction* command = window().action(actionName);
        QVERIFY(command);
        command->setEnabled(true);
        command->trigger();
        QCOMPARE(m_screens.shown, shown);
        QCOMPARE(m_messages.asked, messages);
        if (opened) {
            QVERIFY(ui().isScreenOpen(opened));
            ui().closeRecordingSettingsScreen();
            QTRY_VERIFY(!ui().isScreenOpen(opened));
        }
        setPresent(Vtl15CmgAnalyzerUnit());
    }

    void liveModeOpensOnceAndIsActivatedAgain()
    {
        setPresent(unitOf(QStringLiteral("OQT-R69"), Vtl15Imd::Medium_GSM));
        action("actionLiveMode")->trigger();
        QVERIFY(ui().isScreenOpen(ScreenType_LiveMode));
        Vtl15CwsLiveMode* screen = ui().liveModeScreen();
        QVERIFY(!screen->isStatusReceived());
        // The live views (the tariff calculator) reach the open screen through the controller.
        QCOMPARE(mainWindowScreens()->openLiveModeScreen(), static_cast<QObject*>(screen));
        QMdiArea* area = window().mdiArea();
        QVERIFY(ui().subWindowOf(screen));
        QCOMPARE(area->activeSubWindow(), ui().subWindowOf(screen));
        QCOMPARE(ui().activeScreenType(), int(ScreenType_LiveMode));

        // Live mode active: Erase and not Open.
        QVERIFY(action("actionErase")->isEnabled() && action("actionErase")->isVisible());
        QVERIFY(!action("actionOpen")->isEnabled());

        area->setActiveSubWindow(nullptr);
        QVERIFY(!action("actionErase")->isVisible());
        QVERIFY(action("actionOpen")->isEnabled());
        const int subWindows = area->subWindowList().size();
        action("actionLiveMode")->trigger();
        QCOMPARE(area->subWindowList().size(), subWindows);
        QCOMPARE(area->activeSubWindow(), ui().subWindowOf(screen));
        // The open screen only gets the focus, which activates its sub-window.
        QCOMPARE(m_screens.shown, QList<int>{ScreenType_LiveMode});

        // Opening a file with no screen active asks for the analysis file dialog.
        area->setActiveSubWindow(nullptr);
        action("actionOpen")->trigger();
        QCOMPARE(m_screens.dialogs, QList<int>{ScreenType_AnalyzerBase});

        // A screen that deletes itself takes its sub-window along.
        QPointer<QMdiSubWindow> sub = ui().subWindowOf(screen);
        ui().closeLiveModeScreen();
        QTRY_VERIFY(sub.isNull());
        QVERIFY(!ui().isScreenOpen(ScreenType_LiveMode));
        QVERIFY(!mainWindowScreens()->openLiveModeScreen());
        setPresent(Vtl15CmgAnalyzerUnit());
    }

    void connectionStateEnablesTheAnalyzerCommands_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<bool>("enabled");
        // Recording settings and Control.
        QTest::addColumn<bool>("recordingEnabled");
        // Without an analyzer the commands stay available and offer the wizard.
        QTest::newRow("disconnected") << int(Present_None) << true << true;
        QTest::newRow("GSM") << int(Present_UnknownMedium) << true << true;
        // A card's link allows no on-line work: the on-line commands go off and their screens
        // close.
        QTest::newRow("memory card") << int(Present_Card) << false << false;
        // A Linux-based meter works on-line, but neither takes recording settings nor reports
        // its recording state: those two commands go off and their screens close.
        QTest::newRow("Linux-based meter") << int(Present_Meter) << true << false;
    }

    void connectionStateEnablesTheAnalyzerCommands()
    {
        QFETCH(int, present);
        QFETCH(bool, enabled);
        QFETCH(bool, recordingEnabled);
        const bool connected = present != Present_None;
        // The on-line screens open before the change.
        setPresent(unitOf(QStringLiteral("OQT-R69"), Vtl15Imd::Medium_GSM));
        action("actionLiveMode")->trigger();
        const int onlineScreens[] = {ScreenType_LiveMode, ScreenType_Status,
                                     ScreenType_AnalyzerSettings, ScreenType_RecordingSettings};
        for (int type : onlineScreens) {
            ui().showScreen(type);
            QVERIFY2(ui().isScreenOpen(type), qPrintable(QString::number(type)));
        }

        setPresent(presentAnalyzer(present));
        window().slotConnectionChanged(connected);
        for (const char* name : {"actionLiveMode", "actionAnalyzerSettings", "actionEraseData"})
            QVERIFY2(action(name)->isEnabled() == enabled, name);
        for (const char* name : {"actionStartStop", "actionSettings", "actionToolbarSettings"})
            QVERIFY2(action(name)->isEnabled() == recordingEnabled, name);
        QCOMPARE(action("actionDisconnect")->isEnabled(), connected);
        for (int type : {ScreenType_LiveMode, ScreenType_AnalyzerSettings})
            QTRY_VERIFY2(ui().isScreenOpen(type) == enabled, qPrintable(QString::number(type)));
        for (int type : {ScreenType_Status, ScreenType_RecordingSettings})
            QTRY_VERIFY2(ui().isScreenOpen(type) == recordingEnabled,
                         qPrintable(QString::number(type)));

        ui().closeLiveModeScreen();
        ui().closeStatusScreen();
        ui().closeAnalyzerSettingsScreen();
        ui().closeRecordingSettingsScreen();
        for (int type : onlineScreens)
            QTRY_VERIFY2(!ui().isScreenOpen(type), qPrintable(QString::number(type)));
        setPresent(Vtl15CmgAnalyzerUnit());
        window().slotConnectionChanged(false);
    }

    void recordingSettingsDisablesTheAnalyzerMenu()
    {
        window().slotEnableAnalyzerActions(false);
        for (QAction* entry : window().analyzerActions())
            QVERIFY2(!entry->isEnabled(), qPrintable(entry->objectName()));
        QVERIFY(!window().analyzerActions().isEmpty());
        window().slotEnableAnalyzerActions(true);
        QVERIFY(action("actionLiveMode")->isEnabled());
    }

    // The document actions New, Erase, Open, Save, Save as, Screenshot and Close, each as
    // enabled ("E"), shown but disabled ("s") or hidden ("-").
    void documentActionsFollowTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("states");
        QTest::newRow("none") << 0 << "s-Ess-s";
        QTest::newRow("live mode") << 1 << "sEsssEE";
        QTest::newRow("recording settings") << 2 << "E-EEE-E";
        // Without an analysis page the analysis screen has nothing to save.
        QTest::newRow("analysis, no analysis page") << 3 << "s-Ess-E";
        QTest::newRow("other") << 4 << "s-sss-E";
    }

    void documentActionsFollowTheMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, states);
        const char* const names[] = {"actionNew",    "actionErase",      "actionOpen", "actionSave",
                                     "actionSaveAs", "actionScreenshot", "actionClose"};
        window().updateDocumentActions(mode);
        for (int i = 0; i < 7; ++i) {
            QAction* entry = action(names[i]);
            QVERIFY2(entry, names[i]);
            const QChar expected = states.at(i);
            QVERIFY2(entry->isEnabled() == (expected == QLatin1Char('E')), names[i]);
            QVERIFY2(entry->isVisible() == (expected != QLatin1Char('-')), names[i]);
        }
        // New and Erase share their shortcut: never both enabled.
        QVERIFY(!(action("actionNew")->isEnabled() && action("actionErase")->isEnabled()));

        // An unknown mode changes nothing.
        QTest::ignoreMessage(QtWarningMsg, "unsupported value  5");
        window().updateDocumentActions(5);
        QCOMPARE(action("actionOpen")->isEnabled(), states.at(2) == QLatin1Char('E'));
        window().updateDocumentActions(window().documentActionMode());
    }

    void newAndSaveActOnTheRecordingSettingsScreen()
    {
        QVERIFY(m_files.isValid());
        const QString path = m_files.filePath(QStringLiteral("points.settings"));
        Vtl15CwsRecordingSettings::setFileChooser(
            [path](int type) { return type == FileDialogType_SaveSettings ? path : QString(); });
        // Unsaved points are given up without a question.
        Vtl15CwsRecordingSettings::setQuestionRunner(
            [](Vtl15CdqSettings&) { return Vtl15CdqSettings::kAnswerDiscard; });
        Vtl15CagPresenterConfiguration::instance()
            ->configuration()
            ->display()
            .setShowAnalyzerSettingsModesWindow(false);
        action("actionSettings")->trigger();
        QVERIFY(ui().isScreenOpen(ScreenType_RecordingSettings));
        QCOMPARE(window().documentActionMode(), 2);
        QVERIFY(action("actionSaveAs")->isEnabled());
        // The status line shows the estimated recording time while the screen exists.
        QVERIFY(window().statusLine()->estimatedTime()->isVisible());

        action("actionSaveAs")->trigger();
        QVERIFY(QFile::exists(path));
        Vtl15CpgApplicationState* state = Vtl15CagPresenterAppState::instance()->applicationState();
        QCOMPARE(state->settingsFilePath(), path);

        // Save writes the same file again without asking.
        QFile::remove(path);
        action("actionSave")->trigger();
        QVERIFY(QFile::exists(path));

        // New starts an unsaved document: no file any more.
        action("actionNew")->trigger();
        QVERIFY(state->settingsFilePath().isEmpty());

        // Forgotten at once; the estimate goes with the screen itself.
        ui().closeRecordingSettingsScreen();
        QVERIFY(!ui().isScreenOpen(ScreenType_RecordingSettings));
        QTRY_VERIFY(!window().statusLine()->estimatedTime()->isVisible());
        Vtl15CwsRecordingSettings::setFileChooser({});
        Vtl15CwsRecordingSettings::setQuestionRunner({});
        QVERIFY(QFile::remove(path));
    }

    // The estimate in the status line follows the point the user picks in the settings tree.
    void estimateFollowsThePickedPoint()
    {
        Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
            Vtl15CagPresenterSettings::SettingsSource_Local);
        const Vtl15IpsAnalyzerCapabilities* r35 =
            Vtl15CmgModelCatalogue::instance().analyzerByName(QStringLiteral("OQT-R35"));
        QVERIFY(r35);
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            local.measurementPoint(number).general().setAnalyzer(r35);
        Vtl15CagPresenterConfiguration::instance()
            ->configuration()
            ->display()
            .setShowAnalyzerSettingsModesWindow(false);
        action("actionSettings")->trigger();
        QVERIFY(ui().isScreenOpen(ScreenType_RecordingSettings));
        auto* twix = ui().existingScreen(ScreenType_RecordingSettings)->findChild<Vtl15CwgTwix*>();
        QVERIFY(twix);
        auto* point =
            window().statusLine()->estimatedTime()->findChild<QLabel*>(QStringLiteral("point"));
        QVERIFY(point);
        emit twix->signalLocalSelected(1, -1);
        QTRY_COMPARE(point->text(), QStringLiteral("P1"));
        emit twix->signalLocalSelected(2, -1);
        QTRY_COMPARE(point->text(), QStringLiteral("P2"));
        ui().closeRecordingSettingsScreen();
        QVERIFY(!ui().isScreenOpen(ScreenType_RecordingSettings));
    }

    void documentCommandsWithoutTheirScreenOnlyWarn()
    {
        window().mdiArea()->setActiveSubWindow(nullptr);
        QTest::ignoreMessage(QtWarningMsg, "invalid screen for new:  0");
        window().slotDocumentNew();
        QTest::ignoreMessage(QtWarningMsg, "not implemented yet");
        window().slotDocumentSave();
        QTest::ignoreMessage(QtWarningMsg, "not implemented yet");
        window().slotDocumentSaveAs();
        QVERIFY(m_screens.dialogs.isEmpty());
    }

    void screenshotSavesTheLiveModeScreen_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "live.png" << QByteArray("png");
        QTest::newRow("jpeg") << "live.jpg" << QByteArray("jpeg");
        QTest::newRow("bmp") << "live.bmp" << QByteArray("bmp");
        // A suffix without an image format: the picture is still kept, as PNG.
        QTest::newRow("unknown suffix") << "live.picture" << QByteArray("png");
        QTest::newRow("cancelled") << "" << QByteArray();
    }

    void screenshotSavesTheLiveModeScreen()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, format);
        QVERIFY(m_files.isValid());
        setPresent(unitOf(QStringLiteral("OQT-R69"), Vtl15Imd::Medium_GSM));
        action("actionLiveMode")->trigger();
        Vtl15CwsLiveMode* screen = ui().liveModeScreen();
        QVERIFY(screen);
        QCOMPARE(window().documentActionMode(), 1);
        QVERIFY(action("actionScreenshot")->isEnabled());
        m_screens.chosenPath = fileName.isEmpty() ? QString() : m_files.filePath(fileName);

        // The user shows the measurements tab, which is no plot tab: the screenshot dialog.
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        action("actionScreenshot")->trigger();
        QCOMPARE(screen->tabWidget()->currentIndex(), int(Vtl15CwsLiveMode::Tab_Measurements));
        QCOMPARE(m_screens.dialogs, QList<int>{FileDialogType_SaveScreenshot});
        if (format.isEmpty()) {
            QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList());
        } else {
            QImageReader reader(m_screens.chosenPath);
            QCOMPARE(reader.format(), format);
            const QImage picture = reader.read();
            QCOMPARE(picture.size(), screen->size());
            QVERIFY(QFile::remove(m_screens.chosenPath));
        }
        // The plot tabs ask for the plot-image dialog.
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Timeplots);
        QCOMPARE(screen->screenshotDialogType(), FileDialogType_SavePlotImage);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);

        ui().closeLiveModeScreen();
        QTRY_VERIFY(!ui().isScreenOpen(ScreenType_LiveMode));
        setPresent(Vtl15CmgAnalyzerUnit());
    }

    // With the question on, the settings command asks how to configure the recording; the
    // wizard is offered, and chosen it runs modally over the edited settings with the choice as
    // its parent: a declined Cancel keeps it, a confirmed one closes it.
    void settingsChoiceRunsTheWizard()
    {
        Vtl15CpcDisplay& display =
            Vtl15CagPresenterConfiguration::instance()->configuration()->display();
        const bool asked = display.showAnalyzerSettingsModesWindow();
        display.setShowAnalyzerSettingsModesWindow(true);
        bool seen = false;
        bool ran = false;
        QTimer::singleShot(0, this, [this, &seen, &ran] {
            auto* choice = qobject_cast<Vtl::ConfigurationActionChoiceDialog*>(
                QApplication::activeModalWidget());
            if (!choice)
                return;
            seen = true;
            QVERIFY(choice->wizardButton()->isEnabled());
            QVERIFY(choice->wizardButton()->toolTip().isEmpty());
            QTimer::singleShot(0, this, [this, choice, &ran] {
                auto* wizard = qobject_cast<Vtl::wizards::ConfigurationWizard*>(
                    QApplication::activeModalWidget());
                if (!wizard)
                    return;
                ran = true;
                QCOMPARE(&wizard->document(),
                         &Vtl15CagPresenterSettings::instance()->settings(
                             Vtl15CagPresenterSettings::SettingsSource_Local));
                QCOMPARE(wizard->parentWidget(), static_cast<QWidget*>(choice));
                QCOMPARE(wizard->size(), QSize(920, 700));
                m_messages.asked.clear();
                wizard->reject();
                QVERIFY(wizard->isVisible());
                QCOMPARE(m_messages.asked, QList<int>{Message_ExitWizard});
                m_messages.answer = 1;
                wizard->reject();
                m_messages.answer = 0;
            });
            choice->wizardButton()->click();
        });
        action("actionSettings")->trigger();
        QVERIFY(seen);
        QVERIFY(ran);
        QVERIFY(!QApplication::activeModalWidget());
        display.setShowAnalyzerSettingsModesWindow(asked);
    }

    // The manual beside the program is opened with the desktop's handler; a missing manual, or
    // one the handler does not open, is told to the user with the path where it was looked for.
    void helpOpensTheManualBesideTheProgram()
    {
        const QString manual =
            QCoreApplication::applicationDirPath() + "/help/Vantrel-manual-GB.pdf";
        QVERIFY(!QFileInfo::exists(manual));
        QList<QUrl> opened;
        Vtl15CwsMain::setUrlOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^manual not found: .*"));
        action("actionHelp_Index")->trigger();
        QVERIFY(opened.isEmpty());
        expectHelpMessage("The manual was not found:", manual);

        QVERIFY(QDir().mkpath(QFileInfo(manual).path()));
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        action("actionHelp_Index")->trigger();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().isLocalFile());
        QCOMPARE(opened.first().toLocalFile(), manual);
        QVERIFY(!window().findChild<Vtl15Cdg*>("helpMessage"));

        Vtl15CwsMain::setUrlOpener([](const QUrl&) { return false; });
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^unable to open the manual: file:///.*"));
        window().slotActionHelp();
        expectHelpMessage("The manual could not be opened:", manual);
        Vtl15CwsMain::setUrlOpener({});
        QVERIFY(QDir(QFileInfo(manual).path()).removeRecursively());
    }

    void aboutShowsVersionBuildAndYear()
    {
        int runs = 0;
        window().setAboutRunner([this, &runs](Vtl15CdaAbout& about) {
            ++runs;
            QCOMPARE(about.parentWidget(), static_cast<QWidget*>(ui().mainWindow()));
            QCOMPARE(about.size(), QSize(380, 212));
            QCOMPARE(about.minimumSize(), about.maximumSize());
            const QString version = about.versionText()->toPlainText();
            QCOMPARE(version, QStringLiteral("Version ") + applicationVersionText());
            QCOMPARE(about.versionText()->toolTip(), applicationBuildInfo());
            QVERIFY(about.copyright()->text().endsWith(applicationBuildYear()));
            QCOMPARE(applicationBuildYear().size(), 5);
            // No catalogue here gives the maker's details: no placeholder is shown.
            QLabel* website = about.contactLabel(QStringLiteral("label_WEBSITE"));
            QVERIFY(website);
            QVERIFY(!website->isVisibleTo(&about));
            // The texts stay through a language change.
            const QString copyright = about.copyright()->text();
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&about, &change);
            QCoreApplication::processEvents();
            QCOMPARE(about.versionText()->toPlainText(), version);
            QCOMPARE(about.copyright()->text(), copyright);
            QCOMPARE(about.size(), QSize(380, 212));
        });
        action("actionAbout")->trigger();
        QCOMPARE(runs, 1);
        window().setAboutRunner({});
    }

    void diskSizeIsStoredInMebibytes()
    {
        Vtl15CmotDiskSize operation(false);
        operation.setBlockSize(512);
        operation.setBlockCount(16u * 1024u * 1024u);
        operation.setStatus(Status_Ok);
        // Another task is ignored; the first disk-size task is taken.
        window().slotTaskDiskSizeCompleted(Vtl15CmgTask());
        window().slotTaskDiskSizeCompleted(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(), operation));
        QCOMPARE(remoteSettings().memory().diskSize(), qint64(8192));
    }

    // At start-up the built-in default norms replace the user's copies of a lower revision, in
    // the user and temporary norm folders and in the tracker, and the notice lists their titles
    // in family order. A copy of the same or a higher revision stays; revisions compare as
    // numbers. A second run finds nothing and shows nothing.
    void olderNormCopiesAreReplacedAndListed()
    {
        QTemporaryDir storage;
        QVERIFY(storage.isValid());
        NormTracker* tracker = NormTracker::instance();
        tracker->initialise(storage.path());
        const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
        QVERIFY(files.size() > 3);
        // Every built-in norm is of revision 1 or above: a copy of revision 0 is older.
        const QString same = files.at(1);
        const QString newer = files.at(2);
        QStringList replaced;
        for (const QString& file : files) {
            Norms::NormData data = NormTracker::builtInNorm(file).data();
            QVERIFY2(data.revision() >= 1, qPrintable(file));
            if (file == newer)
                QVERIFY(data.setRevision(data.revision() + 9));
            else if (file != same)
                QVERIFY(data.setRevision(0));
            if (file != same && file != newer)
                replaced << file;
            QCOMPARE(int(NormTracker::writeNormFile(tracker->userNormFolder() + file, data)),
                     int(Status_Ok));
        }
        tracker->initialise(storage.path());
        QCOMPARE(tracker->normProperties(newer).revision(),
                 NormTracker::builtInNorm(newer).revision() + 9);

        QStringList shownLines;
        QString shownTitle;
        bool accepted = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog =
                qobject_cast<StandardSettingsUpdateDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shownTitle = dialog->windowTitle();
            shownLines = dialog->findChild<QTextEdit*>("textEdit")
                             ->toPlainText()
                             .trimmed()
                             .split(QLatin1Char('\n'));
            dialog->findChild<QToolButton*>()->click();
            accepted = true;
        });
        poll.start(10);
        QCOMPARE(window().announceNormUpdates(), replaced.size());
        QVERIFY(accepted);
        QCOMPARE(shownTitle, QStringLiteral("Standard settings update"));

        QStringList expected{"Updated default standard settings:", ""};
        for (const QString& file : replaced) {
            const Norm builtIn = NormTracker::builtInNorm(file);
            QVERIFY2(tracker->normProperties(file) == builtIn, qPrintable(file));
            QVERIFY2(!tracker->isModified(file), qPrintable(file));
            for (const QString& folder :
                 {tracker->userNormFolder(), tracker->temporaryNormFolder()}) {
                Norms::NormData written = Norms::NormData::empty();
                QCOMPARE(int(NormTracker::readNormFile(folder + file, written)), int(Status_Ok));
                QCOMPARE(written.revision(), builtIn.revision());
            }
            expected << QStringLiteral("• ") + tracker->normTitle(file);
        }
        QCOMPARE(shownLines, expected);
        QCOMPARE(tracker->normProperties(newer).revision(),
                 NormTracker::builtInNorm(newer).revision() + 9);
        Norms::NormData kept = Norms::NormData::empty();
        QCOMPARE(int(NormTracker::readNormFile(tracker->userNormFolder() + newer, kept)),
                 int(Status_Ok));
        QCOMPARE(kept.revision(), NormTracker::builtInNorm(newer).revision() + 9);

        accepted = false;
        QCOMPARE(window().announceNormUpdates(), 0);
        // A check that nothing happens (no notice opens): a short watch.
        QTest::qWait(30);
        QVERIFY(!accepted);
        poll.stop();
    }

    // A lost link is told as a lost connection; a memory card's own failure (the commander
    // gives its status) as a card that cannot be read.
    void lostConnectionIsTold_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("message");
        QTest::newRow("no cause given") << int(Status_Ok) << int(Message_ConnectionLost);
        QTest::newRow("link lost") << int(Status_NotConnected) << int(Message_ConnectionLost);
        QTest::newRow("card file with a wrong CRC")
            << int(Status_CrcInvalid) << int(Message_CardMissing);
        QTest::newRow("card file of no layout")
            << int(Status_SizeInvalid) << int(Message_CardMissing);
        QTest::newRow("card file gone") << int(Status_ReadError) << int(Message_CardMissing);
    }
    void lostConnectionIsTold()
    {
        QFETCH(int, status);
        QFETCH(int, message);
        m_messages.asked.clear();
        window().slotConnectionLost(Status(status));
        QCOMPARE(m_messages.asked, QList<int>{message});
    }
};

QTEST_MAIN(TstVtl15CwsMain)
#include "tst_vtl15cwsmain.moc"
