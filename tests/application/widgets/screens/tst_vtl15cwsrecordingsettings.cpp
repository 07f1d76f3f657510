// ctest-labels: gui integration
// ctest-links: vtl_agents_application vtl_simulator vtl_models_catalogue
// The recording-settings screen as the user reaches it: shown once by the user-interface
// controller, the point states of both trees without an analyzer, then against a simulated
// OQT-R35 on a pseudo-terminal through the program's own modules and the real admiral: the
// settings received (state 2 on both sides, "*" in the title), saved through the file choice
// (state 0), all sent again with the main window's analyzer actions switched off meanwhile and a
// close refused while the transfer runs; the save question's answers and a cancelled save.
#include "AdmiralTasks.h"
#include "ConfigurationActions.h"
#include "ConfigurationWizard.h"
#include "ConfigurationWizardFinalPage.h"
#include "DescriptiveButton.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "RecordingSettingsActions.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimOptions.h"
#include "SimThread.h"
#include "UserFolders.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cdg.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
// A scan of the model's links, the connect and a settings exchange on a loaded machine.
constexpr int kExchangeTimeoutMs = 60000;

Vtl15CagUserInterface& ui()
{
    return *Vtl15CagUserInterface::instance();
}

Vtl15Cps& document(int side)
{
    return Vtl15CagPresenterSettings::instance()->settings(side);
}

QString settingsPath()
{
    return Vtl15CagPresenterAppState::instance()->applicationState()->settingsFilePath();
}

// The states of the four points in the menu of the side.
QList<int> states(Vtl15CwsRecordingSettings& screen, int side)
{
    Vtl15CwgConfigurationMenu* menu =
        side == 0 ? screen.twix()->localMenu() : screen.twix()->remoteMenu();
    QList<int> result;
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
        result << menu->pointIconState(number);
    return result;
}

QList<int> allPoints(int state)
{
    return {state, state, state, state};
}

} // namespace

class TstVtl15CwsRecordingSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownOnceByTheController();
    void withoutAnalyzerEveryPointIsStateFour();
    void pointStates_data();
    void pointStates();
    void selectingAnEntryShowsItsWindow();
    void receiveSaveAndSendThroughTheScreen();
    void settingsCommandOpensANewDocument();
    void askSaveAnswers_data();
    void askSaveAnswers();
    void cancelledSaveKeepsThePointsUnsaved();
    void pagesShowWholeWhereThereIsRoom();
    void generalPageFillsTheWidthOfThePages();
    void exitOffersToSaveEditedSettings_data();
    void exitOffersToSaveEditedSettings();
    void wizardRunsOnceTheScreenMayCloseAndSends();
    void closingTheScreenTakesItsSubWindow();

private:
    bool connectAnalyzer();
    Vtl15CwsRecordingSettings* screen() { return ui().recordingSettingsScreen(); }
    void markLocal(bool saved, bool synchronized);

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QString m_chosenPath;
    int m_questionAnswer = Vtl15CdqSettings::kAnswerCancel;
    int m_questions = 0;
    QStringList m_messages;
};

void TstVtl15CwsRecordingSettings::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString registry = m_folder.filePath(QStringLiteral("ports"));
    qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    options.registryFile = registry;
    options.analyzers.first().pin = kPin;
    // A firmware that every check before a send accepts.
    options.analyzers.first().firmwareVersion = QStringLiteral("1.50");
    options.cardFolder = m_folder.filePath(QStringLiteral("card"));
    m_simulator = std::make_unique<Vtl::SimThread>(options);
    QVERIFY(m_simulator->start());

    qRegisterMetaType<Vtl::RemoteSettingsSynchronizer::Operation>(
        "Vtl::RemoteSettingsSynchronizer::Operation");
    QVERIFY(installProgramModels(false));
    Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
    Vtl15CagUnitsTransfer::instance()->attach();
    RecordingSettingsActions::installForApplication();
    // The file choice and the questions answer as the test says; the messages are recorded,
    // confirmed, and the offer to start recording is declined.
    Vtl15CwsRecordingSettings::setFileChooser([this](int type) {
        return type == FileDialogType_SaveSettings ? m_chosenPath : QString();
    });
    Vtl15CwsRecordingSettings::setQuestionRunner([this](Vtl15CdqSettings&) {
        ++m_questions;
        return m_questionAnswer;
    });
    Vtl15IdgMessages::setInstalled(Vtl15CagDialogFactory::instance());
    Vtl15CagDialogFactory::setDialogRunner([this](Vtl15Cdg& dialog) {
        m_messages << dialog.html();
        return dialog.html().contains(QLatin1String("start recording")) ? 0 : 1;
    });
    ui().mainWindow()->setUp();
    ui().mainWindow()->show();
}

void TstVtl15CwsRecordingSettings::cleanupTestCase()
{
    ui().closeRecordingSettingsScreen();
    Vtl15CagTaskAdmiral::instance()->shutdown();
    Vtl15CwsRecordingSettings::setQuestionRunner({});
    Vtl15CagDialogFactory::setDialogRunner({});
    Vtl15IdgMessages::setInstalled(nullptr);
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
    if (m_simulator)
        m_simulator->stop();
}

bool TstVtl15CwsRecordingSettings::connectAnalyzer()
{
    return VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb, int(kPin));
}

void TstVtl15CwsRecordingSettings::markLocal(bool saved, bool synchronized)
{
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        document(0).measurementPoint(number).setLocalMark(saved);
        document(0).measurementPoint(number).setRemoteMark(synchronized);
    }
}

void TstVtl15CwsRecordingSettings::shownOnceByTheController()
{
    ui().showScreen(ScreenType_RecordingSettings);
    Vtl15CwsRecordingSettings* shown = screen();
    QVERIFY(shown);
    QVERIFY(ui().isScreenOpen(ScreenType_RecordingSettings));
    ui().showScreen(ScreenType_Plot);
    ui().showScreen(ScreenType_RecordingSettings);
    QCOMPARE(screen(), shown);
    QCOMPARE(ui().activeScreenType(), int(ScreenType_RecordingSettings));
    int frames = 0;
    for (QMdiSubWindow* window : ui().mdiArea()->subWindowList())
        frames += window->widget() == shown ? 1 : 0;
    QCOMPARE(frames, 1);
    QCOMPARE(shown->stackedWidget()->currentIndex(), int(Vtl15CwsRecordingSettings::Page_Analyzer));
    // The title names the settings file in brackets, and no empty brackets without one.
    const QString title = shown->windowTitle();
    QVERIFY2(settingsPath().isEmpty()
                 ? QRegularExpression(QStringLiteral("^Advanced recording settings\\*?$"))
                       .match(title)
                       .hasMatch()
                 : title.startsWith(
                     QStringLiteral("Advanced recording settings [%1]").arg(settingsPath())),
             qPrintable(title + " / " + settingsPath()));
    ui().closeAllPlotWindows();

    // The screen's analyzer-action requests reach the main window, once however often shown.
    QAction* connect = ui().mainWindow()->connectAction();
    emit shown->enableAnalyzerActions(false);
    QVERIFY(!connect->isEnabled());
    emit shown->enableAnalyzerActions(true);
    QVERIFY(connect->isEnabled());
}

void TstVtl15CwsRecordingSettings::withoutAnalyzerEveryPointIsStateFour()
{
    ui().showScreen(ScreenType_RecordingSettings);
    markLocal(true, true);
    screen()->slotUpdateTwix();
    QCOMPARE(states(*screen(), 0), allPoints(4));
    QCOMPARE(states(*screen(), 1), allPoints(4));

    // A remote choice finds no analyzer and no wizard: nothing starts, the screen stays usable.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("wizard"));
    screen()->slotRemoteSelected(1, -1);
    QVERIFY(screen()->isEnabled());
    QVERIFY(!screen()->synchronizer()->isBusy());
}

void TstVtl15CwsRecordingSettings::pointStates_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("synchronized");
    QTest::addColumn<int>("state");
    QTest::newRow("saved and synchronized") << true << true << 0;
    QTest::newRow("saved only") << true << false << 1;
    QTest::newRow("synchronized only") << false << true << 2;
    QTest::newRow("neither") << false << false << 3;
}

void TstVtl15CwsRecordingSettings::pointStates()
{
    QFETCH(bool, saved);
    QFETCH(bool, synchronized);
    QFETCH(int, state);
    QCOMPARE(Vtl15CwsRecordingSettings::pointState(saved, synchronized), state);
}

void TstVtl15CwsRecordingSettings::selectingAnEntryShowsItsWindow()
{
    ui().showScreen(ScreenType_RecordingSettings);
    Vtl15CwsRecordingSettings& shown = *screen();
    shown.slotLocalSelected(2, 3);
    QCOMPARE(
        shown.stackedWidget()->currentWidget()->findChild<QWidget*>(QStringLiteral("windowPower")),
        shown.findChild<QWidget*>(QStringLiteral("windowPower")));
    QCOMPARE(document(0).currentMeasurementPointNumber().number(), 2);
    shown.slotLocalSelected(0, -1);
    QCOMPARE(shown.stackedWidget()->currentIndex(), int(Vtl15CwsRecordingSettings::Page_Analyzer));
    QTest::ignoreMessage(QtWarningMsg, "invalid point index: 6");
    shown.slotLocalSelected(6, -1);
    QCOMPARE(shown.stackedWidget()->currentIndex(), int(Vtl15CwsRecordingSettings::Page_Analyzer));
}

void TstVtl15CwsRecordingSettings::receiveSaveAndSendThroughTheScreen()
{
    QVERIFY(connectAnalyzer());
    ui().showScreen(ScreenType_RecordingSettings);
    Vtl15CwsRecordingSettings& shown = *screen();
    markLocal(true, false);
    QSignalSpy actions(&shown, &Vtl15CwsRecordingSettings::enableAnalyzerActions);
    QSignalSpy completed(shown.synchronizer(),
                         &Vtl::RemoteSettingsSynchronizer::operationCompleted);

    // The model's defaults name a norm; the analyzer keeps none, and the receive leaves the
    // edited name as it was.
    NormTracker::instance()->initialise(m_folder.filePath(QStringLiteral("norms")));
    const QString defaultNorm = NormTracker::instance()->defaultNormName();
    QCOMPARE(defaultNorm, QStringLiteral("en50160_lv_default.xml"));
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
        document(0).measurementPoint(number).general().setNormName(defaultNorm);

    m_messages.clear();
    shown.slotReceive();
    QVERIFY(!shown.isEnabled());
    QCOMPARE(actions.size(), 1);
    QVERIFY(!ui().mainWindow()->connectAction()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(shown.isEnabled(), kExchangeTimeoutMs);
    QCOMPARE(completed.last().at(0).value<Vtl::RemoteSettingsSynchronizer::Operation>(),
             Vtl::RemoteSettingsSynchronizer::Operation_SettingsReceived);
    QVERIFY(ui().mainWindow()->connectAction()->isEnabled());
    QVERIFY(m_messages.last().contains(QLatin1String("Settings read completed")));
    QVERIFY(document(1).isLoaded());
    QCOMPARE(states(shown, 0), allPoints(2));
    QCOMPARE(states(shown, 1), allPoints(2));
    QVERIFY(shown.windowTitle().endsWith(QLatin1Char('*')));

    const Vtl15CmgMeasurementPointNumber first = Vtl15CmgMeasurementPointNumber::fromNumber(1);
    QCOMPARE(document(0).measurementPoint(first).general().normName(), defaultNorm);
    QCOMPARE(document(1).measurementPoint(first).general().normName(), QString());

    // Closing right after the read asks nothing: the settings are the analyzer's as read. A
    // change asks again, and so does the change undone only when it differs.
    m_questions = 0;
    QVERIFY(shown.askSave());
    QCOMPARE(m_questions, 0);
    Vtl15CpsGeneral& general =
        document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1)).general();
    const bool en50160 = general.isEn50160();
    general.setEn50160(!en50160);
    QVERIFY(!shown.close());
    QCOMPARE(m_questions, 1);
    general.setEn50160(en50160);
    QVERIFY(shown.askSave());
    QCOMPARE(m_questions, 1);
    // The change undone, the point is again what the analyzer holds.
    document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1)).setRemoteMark(true);

    m_chosenPath = m_folder.filePath(QStringLiteral("saved/analyzer.settings"));
    QVERIFY(shown.saveSettings(true));
    QVERIFY(QFile::exists(m_chosenPath));
    QCOMPARE(settingsPath(), m_chosenPath);
    QCOMPARE(states(shown, 0), allPoints(0));
    QCOMPARE(shown.windowTitle(),
             QStringLiteral("Advanced recording settings [%1]").arg(m_chosenPath));

    // Everything sent again: a close meanwhile is refused without a question.
    m_questions = 0;
    markLocal(true, false);
    completed.clear();
    m_messages.clear();
    shown.slotSendAll();
    QVERIFY2(shown.synchronizer()->isBusy(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QVERIFY(!shown.isEnabled());
    QVERIFY(!shown.close());
    QCOMPARE(m_questions, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.synchronizer()->isBusy() && shown.isEnabled(),
                             kExchangeTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(completed.size() >= 2, kExchangeTimeoutMs);
    QCOMPARE(completed.at(0).at(0).value<Vtl::RemoteSettingsSynchronizer::Operation>(),
             Vtl::RemoteSettingsSynchronizer::Operation_SettingsSent);
    QCOMPARE(states(shown, 0), allPoints(0));
    QVERIFY(ui().mainWindow()->connectAction()->isEnabled());
}

void TstVtl15CwsRecordingSettings::settingsCommandOpensANewDocument()
{
    QCOMPARE(Vtl::ConfigurationActions::installed(),
             static_cast<Vtl::ConfigurationActions*>(RecordingSettingsActions::instance()));
    ui().closeRecordingSettingsScreen();
    QTRY_VERIFY_WITH_TIMEOUT(!ui().isScreenOpen(ScreenType_RecordingSettings),
                             VtlTest::kWaitTimeoutMs);
    Vtl15CagPresenterConfiguration::instance()
        ->configuration()
        ->display()
        .setShowAnalyzerSettingsModesWindow(false);
    Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(
        m_folder.filePath(QStringLiteral("earlier.settings")));

    // Not open before: the screen comes with the connected model's defaults, no file yet.
    ui().mainWindow()->settingsAction()->trigger();
    QVERIFY(ui().isScreenOpen(ScreenType_RecordingSettings));
    QVERIFY(settingsPath().isEmpty());
    QCOMPARE(states(*screen(), 0), allPoints(1));
    QVERIFY(!screen()->windowTitle().endsWith(QLatin1Char('*')));
    // A point of the connected R35's configuration can be sent alone; the analyzer item cannot.
    auto* sendSelected =
        screen()->twix()->findChild<QWidget*>(QStringLiteral("toolButton_sendSelected"));
    QVERIFY(sendSelected);
    screen()->slotLocalSelected(1, 0);
    QVERIFY(sendSelected->isEnabled());
    screen()->slotLocalSelected(0, -1);
    QVERIFY(!sendSelected->isEnabled());

    // Open already: shown again, the document stays.
    m_chosenPath = m_folder.filePath(QStringLiteral("kept.settings"));
    QVERIFY(screen()->saveSettings(true));
    ui().mainWindow()->settingsAction()->trigger();
    QCOMPARE(settingsPath(), m_chosenPath);
}

void TstVtl15CwsRecordingSettings::askSaveAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << int(Vtl15CdqSettings::kAnswerSave) << true << true;
    QTest::newRow("discard") << int(Vtl15CdqSettings::kAnswerDiscard) << true << false;
    QTest::newRow("cancel") << int(Vtl15CdqSettings::kAnswerCancel) << false << false;
    QTest::newRow("unknown answer") << 9 << false << false;
}

void TstVtl15CwsRecordingSettings::askSaveAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(bool, saved);
    ui().showScreen(ScreenType_RecordingSettings);
    Vtl15CwsRecordingSettings& shown = *screen();
    m_chosenPath = m_folder.filePath(QStringLiteral("asked.settings"));
    QFile::remove(m_chosenPath);
    Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(m_chosenPath);

    markLocal(true, false);
    m_questions = 0;
    QVERIFY(shown.askSave());
    QCOMPARE(m_questions, 0);

    document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(3)).setLocalMark(false);
    m_questionAnswer = answer;
    if (answer == 9)
        QTest::ignoreMessage(QtWarningMsg, "invalid action");
    QCOMPARE(shown.askSave(), result);
    QCOMPARE(m_questions, 1);
    QCOMPARE(QFile::exists(m_chosenPath), saved);
    QCOMPARE(
        document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(3)).localMark(),
        saved);
    m_questionAnswer = Vtl15CdqSettings::kAnswerCancel;
}

void TstVtl15CwsRecordingSettings::cancelledSaveKeepsThePointsUnsaved()
{
    ui().showScreen(ScreenType_RecordingSettings);
    Vtl15CwsRecordingSettings& shown = *screen();
    const QString before = settingsPath();
    markLocal(true, true);
    // An edit of a section clears the point's marks and the title shows it.
    document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1)).slotDataChanged();
    QVERIFY2(shown.windowTitle().endsWith(QLatin1Char('*')), qPrintable(shown.windowTitle()));
    m_chosenPath.clear();
    QVERIFY(!shown.saveSettings(true));
    QCOMPARE(settingsPath(), before);
    QVERIFY(
        !document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1)).localMark());
    QVERIFY(shown.windowTitle().endsWith(QLatin1Char('*')));

    // A write that fails leaves them unsaved too, and says so; answered from the save question
    // (a close), it keeps the screen.
    m_chosenPath = m_folder.filePath(QStringLiteral("card"));
    m_messages.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to save settings file:"));
    QVERIFY(!shown.saveSettings(true));
    QVERIFY(
        !document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1)).localMark());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(QLatin1String("Operation error")),
             qPrintable(m_messages.first()));
    Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(m_chosenPath);
    m_questionAnswer = Vtl15CdqSettings::kAnswerSave;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to save settings file:"));
    QVERIFY(!shown.askSave());
    QCOMPARE(m_messages.size(), 2);
    m_questionAnswer = Vtl15CdqSettings::kAnswerCancel;
    Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(before);
}

// The settings choice's wizard: an open screen with unsaved settings asks first, and a
// cancelled question starts nothing; once the screen has gone the wizard runs over the edited
// settings, its Send reaches the simulated analyzer through the program's synchronizer services,
// and the exchange's end closes it and shows the screen again.
// Opened in a main window that leaves the screen the room of its menus and its widest point
// page, the screen shows every settings page of a point without a horizontal scroll bar: each
// page is as wide as it needs, not as wide as the widest page of all (the general point page).
void TstVtl15CwsRecordingSettings::pagesShowWholeWhereThereIsRoom()
{
    ui().closeRecordingSettingsScreen();
    QTRY_VERIFY(!ui().isScreenOpen(ScreenType_RecordingSettings));
    const QSize before = ui().mainWindow()->size();
    ui().mainWindow()->resize(1440, 900);
    ui().showScreen(ScreenType_RecordingSettings);
    Vtl15CwsRecordingSettings* shown = screen();
    QVERIFY(shown);
    auto* pages = shown->findChild<QScrollArea*>(QStringLiteral("pagesArea"));
    QVERIFY(pages);
    for (int entry = 0; entry < 6; ++entry) {
        shown->slotLocalSelected(1, entry);
        QTRY_VERIFY2(pages->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("entry %1: %2 of %3 px")
                                    .arg(entry)
                                    .arg(pages->widget()->width())
                                    .arg(pages->viewport()->width())));
    }
    ui().closeRecordingSettingsScreen();
    QTRY_VERIFY(!ui().isScreenOpen(ScreenType_RecordingSettings));
    ui().mainWindow()->resize(before);
}

// At the main window's first size the general settings page, narrower than the room of the
// pages, takes all of it: its tabs reach the right edge, with no empty strip beside them, and
// show whole.
void TstVtl15CwsRecordingSettings::generalPageFillsTheWidthOfThePages()
{
    ui().closeRecordingSettingsScreen();
    QTRY_VERIFY(!ui().isScreenOpen(ScreenType_RecordingSettings));
    const QSize before = ui().mainWindow()->size();
    ui().mainWindow()->resize(1254, 767);
    ui().showScreen(ScreenType_RecordingSettings);
    Vtl15CwsRecordingSettings* shown = screen();
    QVERIFY(shown);
    shown->slotLocalSelected(0, -1);
    QCOMPARE(shown->stackedWidget()->currentIndex(), int(Vtl15CwsRecordingSettings::Page_Analyzer));
    auto* pages = shown->findChild<QScrollArea*>(QStringLiteral("pagesArea"));
    QVERIFY(pages);
    auto* tabs = shown->stackedWidget()->currentWidget()->findChild<QTabWidget*>();
    QVERIFY(tabs);
    QTRY_VERIFY2(tabs->isVisible() && pages->widget()->width() == pages->viewport()->width(),
                 qPrintable(QStringLiteral("%1 of %2 px")
                                .arg(pages->widget()->width())
                                .arg(pages->viewport()->width())));
    const QPoint right = tabs->mapTo(pages->viewport(), QPoint(tabs->width(), 0));
    QCOMPARE(right.x(), pages->viewport()->width());
    QVERIFY(tabs->tabBar()->width() >= tabs->tabBar()->sizeHint().width());
    ui().closeRecordingSettingsScreen();
    QTRY_VERIFY(!ui().isScreenOpen(ScreenType_RecordingSettings));
    ui().mainWindow()->resize(before);
}

// Exit from the main window with edited settings on the screen: after the exit question the
// save question comes; its Cancel keeps the program open, its Discard lets it close.
void TstVtl15CwsRecordingSettings::exitOffersToSaveEditedSettings_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel") << int(Vtl15CdqSettings::kAnswerCancel) << false;
    QTest::newRow("discard") << int(Vtl15CdqSettings::kAnswerDiscard) << true;
}

void TstVtl15CwsRecordingSettings::exitOffersToSaveEditedSettings()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    ui().showScreen(ScreenType_RecordingSettings);
    QVERIFY(screen());
    markLocal(true, true);
    document(0).measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1)).slotDataChanged();
    m_questions = 0;
    m_messages.clear();
    m_questionAnswer = answer;
    QCOMPARE(ui().mainWindow()->close(), closes);
    m_questionAnswer = Vtl15CdqSettings::kAnswerCancel;
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(QLatin1String("exit the application")),
             qPrintable(m_messages.first()));
    QCOMPARE(m_questions, 1);
    QCOMPARE(ui().mainWindow()->isVisible(), !closes);
    ui().mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui().mainWindow()));
    markLocal(true, true);
}

void TstVtl15CwsRecordingSettings::wizardRunsOnceTheScreenMayCloseAndSends()
{
    if (!VtlTest::presentUnit().isValid())
        QVERIFY(connectAnalyzer());
    ui().showScreen(ScreenType_RecordingSettings);
    QPointer<Vtl15CwsRecordingSettings> shown = screen();
    bool ran = false;
    // Whatever goes wrong, no wizard stays open and blocks the test.
    const auto closeAnyWizard = [&ran] {
        if (auto* wizard = qobject_cast<Vtl::wizards::ConfigurationWizard*>(
                QApplication::activeModalWidget())) {
            ran = true;
            static_cast<QDialog*>(wizard)->done(QDialog::Rejected);
        }
    };

    document(0)
        .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1))
        .additional()
        .setPointName(QStringLiteral("changed, not saved"));
    markLocal(false, false);
    m_questions = 0;
    m_questionAnswer = Vtl15CdqSettings::kAnswerCancel;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, closeAnyWizard);
    guard.start(0);
    RecordingSettingsActions::instance()->runSettingsWizard(ui().mainWindow());
    guard.stop();
    QCOMPARE(m_questions, 1);
    QVERIFY(!ran);
    QVERIFY(ui().isScreenOpen(ScreenType_RecordingSettings));

    m_questionAnswer = Vtl15CdqSettings::kAnswerDiscard;
    m_messages.clear();
    bool busy = false;
    bool screenGone = false;
    QTimer::singleShot(0, this, [&] {
        auto* wizard =
            qobject_cast<Vtl::wizards::ConfigurationWizard*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        ran = true;
        screenGone = !ui().isScreenOpen(ScreenType_RecordingSettings);
        QTimer::singleShot(kExchangeTimeoutMs, wizard,
                           [wizard] { static_cast<QDialog*>(wizard)->done(QDialog::Rejected); });
        QCOMPARE(&wizard->document(), &document(0));
        auto* models =
            wizard->page(Vtl::wizards::ConfigurationWizard::Page_Analyzer)->findChild<QComboBox*>();
        models->setCurrentIndex(models->findText(QStringLiteral("OQT-R35")));
        for (int step = 0; step < 10 && wizard->currentId() != 0; ++step)
            wizard->next();
        auto* last =
            qobject_cast<Vtl::wizards::ConfigurationWizardFinalPage*>(wizard->currentPage());
        if (!last) {
            static_cast<QDialog*>(wizard)->done(QDialog::Rejected);
            return;
        }
        // The simulated analyzer's board recognizes no probes by itself.
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            document(0).measurementPoint(number).general().setClampsType(1);
        last->sendButton()->click();
        busy = last->synchronizer() && last->synchronizer()->isBusy();
        if (!busy)
            static_cast<QDialog*>(wizard)->done(QDialog::Rejected);
    });
    RecordingSettingsActions::instance()->runSettingsWizard(ui().mainWindow());
    QVERIFY(ran);
    QVERIFY(screenGone);
    QVERIFY2(busy, qPrintable(m_messages.join(QLatin1Char('\n'))));
    QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), VtlTest::kWaitTimeoutMs);
    // The exchange ended: the wizard closed and showed a new screen.
    QVERIFY(ui().isScreenOpen(ScreenType_RecordingSettings));
    QVERIFY2(m_messages.join(QLatin1Char('\n'))
                 .contains(QLatin1String("Configuration successfully sent")),
             qPrintable(m_messages.join(QLatin1Char('\n'))));
}

void TstVtl15CwsRecordingSettings::closingTheScreenTakesItsSubWindow()
{
    ui().showScreen(ScreenType_RecordingSettings);
    QPointer<Vtl15CwsRecordingSettings> shown = screen();
    QPointer<QMdiSubWindow> frame = ui().subWindowOf(shown);
    QVERIFY(frame);
    ui().closeRecordingSettingsScreen();
    QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), VtlTest::kWaitTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(frame.isNull(), VtlTest::kWaitTimeoutMs);
    QVERIFY(!ui().isScreenOpen(ScreenType_RecordingSettings));
}

QTEST_MAIN(TstVtl15CwsRecordingSettings)
#include "tst_vtl15cwsrecordingsettings.moc"
