#include "Vtl15CwsMain.h"

#include "ConfigurationActionChoiceDialog.h"
#include "ConfigurationActions.h"
#include "EraseDataScreens.h"
#include "ModuleLists.h"
#include "NormTracker.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ScreensLogging.h"
#include "StandardSettingsUpdateDialog.h"
#include "StartupWindowDialog.h"
#include "VersionTexts.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagSettingsTracker.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdaAbout.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdeEraseData.h"
#include "Vtl15Cdg.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcAnalyzer.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CpcLanguage.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CwgBackground.h"
#include "Vtl15CwgProgress.h"
#include "Vtl15CwgStatusBar.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15IwsScreens.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

namespace Vtl15 {

namespace {

const QString kFullScreenKey = QStringLiteral("FullScreen");
const QString kTopKey = QStringLiteral("ScreenTop");
const QString kLeftKey = QStringLiteral("ScreenLeft");
const QString kWidthKey = QStringLiteral("ScreenWidth");
const QString kHeightKey = QStringLiteral("ScreenHeight");

struct LanguageEntry
{
    int language;
    const char* name;
};

// The languages of the language menu, each in its own name.
const LanguageEntry kLanguageMenu[] = {
    {0, "English (US)"},     {1, "English (UK)"}, {2, "Nederlands"},   {5, "Polski"},
    {7, "Español (México)"}, {8, "Deutsch"},      {9, "Русский"},      {12, "Українська"},
    {13, "Türkçe"},          {14, "中文 (中国)"}, {15, "中文 (澳門)"},
};

// The message of replaced default norms: button set 0 (OK) and its picture.
constexpr int kNormUpdateButtons = 0;
constexpr int kNormUpdateIcon = 0;

// The picture of the help command's notices.
constexpr char kHelpMessageIcon[] = ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png";

// The time-zone mode of no analysis: the status line shows no time basis.
constexpr int kUnknownTimeZone = 2;

// Where an action stands: the menus and the tool bar.
enum Place : unsigned {
    Place_File = 1u << 0,
    Place_Instrument = 1u << 1,
    Place_Options = 1u << 2,
    Place_ToolBar = 1u << 3,
    Place_SeparatorAfter = 1u << 4,
    Place_Help = 1u << 5,
};

struct ActionRow
{
    const char* objectName;
    const char* text;
    const char* shortcut;
    unsigned places;
    void (Vtl15CwsMain::*slot)();
};

// The commands in menu order.
const ActionRow kActions[] = {
    {"actionNew", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "New"), "Ctrl+N",
     Place_File | Place_ToolBar, &Vtl15CwsMain::slotDocumentNew},
    {"actionOpen", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Open"), "Ctrl+O",
     Place_File | Place_ToolBar, &Vtl15CwsMain::slotDocumentLoad},
    {"actionSave", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Save"), "Ctrl+S",
     Place_File | Place_ToolBar, &Vtl15CwsMain::slotDocumentSave},
    {"actionSaveAs", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Save as"), "Ctrl+Shift+S",
     Place_File, &Vtl15CwsMain::slotDocumentSaveAs},
    {"actionScreenshot", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Screenshot"), "Ctrl+Print",
     Place_File, &Vtl15CwsMain::slotScreenshot},
    {"actionErase", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Erase"), "Ctrl+N",
     Place_File | Place_SeparatorAfter, &Vtl15CwsMain::slotClearLiveMode},
    {"actionSettings", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Recording settings"), "F5",
     Place_Instrument, &Vtl15CwsMain::slotActionSettings},
    {"actionAnalyzerSettings", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Analyzer settings"), "F4",
     Place_Instrument | Place_SeparatorAfter, &Vtl15CwsMain::slotActionAnalyzerSettings},
    {"actionToolbarSettings", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Recording settings"), "",
     Place_ToolBar, &Vtl15CwsMain::slotActionSettings},
    {"actionLiveMode", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Live mode"), "F6",
     Place_Instrument | Place_ToolBar, &Vtl15CwsMain::slotActionLiveMode},
    {"actionAnalyze", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Analysis"), "F8",
     Place_Instrument | Place_ToolBar | Place_SeparatorAfter, &Vtl15CwsMain::slotActionAnalyze},
    {"actionEraseData", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Data removal"), "Ctrl+Shift+N",
     Place_Instrument | Place_SeparatorAfter, &Vtl15CwsMain::slotActionEraseData},
    {"actionStartStop", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Control"), "F7",
     Place_Instrument | Place_ToolBar | Place_SeparatorAfter, &Vtl15CwsMain::slotActionStartStop},
    {"actionDatabase", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Analyzer database"), "F3",
     Place_Options | Place_ToolBar, &Vtl15CwsMain::slotActionAnalyzersDataBase},
    {"actionConfiguration", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Program settings"), "F9",
     Place_Options | Place_ToolBar, &Vtl15CwsMain::slotActionConfiguration},
    {"actionDisconnect", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Disconnect"), "F12",
     Place_Instrument | Place_ToolBar, &Vtl15CwsMain::slotDisconnect},
    {"actionHelp_Index", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Help"), "F1", Place_Help,
     &Vtl15CwsMain::slotActionHelp},
    {"actionStartupWindow", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "Startup window"), "",
     Place_Help, &Vtl15CwsMain::slotActionStartupWindow},
    {"actionAbout", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwsMain", "About"), "F11", Place_Help,
     &Vtl15CwsMain::slotActionAbout},
};

// The analyzer commands that the connection state enables: with an analyzer whose medium allows
// no on-line work they are off.
const char* const kOnlineActions[] = {"actionLiveMode",         "actionStartStop",
                                      "actionAnalyzerSettings", "actionEraseData",
                                      "actionToolbarSettings",  "actionSettings"};

// The document actions and their state per document action mode (0 none, 1 live mode, 2
// recording settings, 3 analysis, 4 other): enabled, shown. Save and Save as of the analysis
// screen follow its page (see updateDocumentActions). New and Erase share Ctrl+N: no mode
// enables both.
struct DocumentActionRow
{
    const char* objectName;
    bool enabled[5];
    bool shown[5];
};

const DocumentActionRow kDocumentActions[] = {
    {"actionNew", {false, false, true, false, false}, {true, true, true, true, true}},
    {"actionErase", {false, true, false, false, false}, {false, true, false, false, false}},
    {"actionOpen", {true, false, true, true, false}, {true, true, true, true, true}},
    {"actionSave", {false, false, true, false, false}, {true, true, true, true, true}},
    {"actionSaveAs", {false, false, true, false, false}, {true, true, true, true, true}},
    {"actionScreenshot", {false, true, false, false, false}, {false, true, false, false, false}},
    {"actionClose", {false, true, true, true, true}, {true, true, true, true, true}},
};

// The analysis screen's save actions, enabled while it shows an analysis page.
const char* const kAnalysisSaveActions[] = {"actionSave", "actionSaveAs"};
constexpr int kAnalysisMode = 3;

// The single-instance screens that talk to the connected analyzer on-line, closed when the
// medium allows no on-line work.
constexpr int kOnlineScreens[] = {ScreenType_LiveMode, ScreenType_Status,
                                  ScreenType_AnalyzerSettings, ScreenType_RecordingSettings};

Vtl15IwsScreens* screens()
{
    return Vtl15IwsScreens::installed();
}

void showScreen(int type)
{
    if (Vtl15IwsScreens* installed = screens())
        installed->showScreen(type);
    else
        qWarning() << "no screen controller for screen" << type;
}

bool isScreenOpen(int type)
{
    return screens() && screens()->isScreenOpen(type);
}

Vtl15CwsLiveMode* openLiveModeScreen()
{
    return screens() ? qobject_cast<Vtl15CwsLiveMode*>(screens()->openScreen(ScreenType_LiveMode))
                     : nullptr;
}

Vtl15CwsAnalysis* openAnalysisScreen()
{
    return screens() ? qobject_cast<Vtl15CwsAnalysis*>(screens()->openScreen(ScreenType_Analysis))
                     : nullptr;
}

Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

const Vtl15ImtcCapabilities* presentCapabilities()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    return unit.medium().isValid() ? Vtl15CagTaskCommanderTransfer::capabilities(unit.medium())
                                   : nullptr;
}

Vtl15Cps& settingsDocument(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

} // namespace

void setLiveModeScreenActive(bool analyzerPresent)
{
    if (Vtl15CwsLiveMode* screen = openLiveModeScreen())
        screen->setLiveModeActive(analyzerPresent);
}

void refreshLiveModeScreen()
{
    setLiveModeScreenActive(presentUnit().isValid());
}

void updateLiveModeTabsVisibility()
{
    if (Vtl15CwsLiveMode* screen = openLiveModeScreen())
        screen->slotUpdateTabsVisibility();
}

Vtl15CwsMain::Vtl15CwsMain()
    : QMainWindow(nullptr, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("Vtl15CwsMain"));
}

void Vtl15CwsMain::setUp()
{
    if (m_mdiArea)
        return;
    // The work area's picture and logo show through the transparent MDI area.
    auto* background = new Vtl15CwgBackground(this);
    background->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(background);
    grid->setContentsMargins(0, 0, 0, 0);
    m_mdiArea = new QMdiArea(background);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QBrush(Qt::transparent, Qt::SolidPattern));
    m_mdiArea->setAttribute(Qt::WA_NoSystemBackground);
    m_mdiArea->setDocumentMode(true);
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    grid->addWidget(m_mdiArea, 0, 0);
    setCentralWidget(background);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_statusLine = new Vtl15CwgStatusBar(this);
    m_progress = m_statusLine->progress();
    connect(this, &Vtl15CwsMain::activAnalysis, m_statusLine,
            &Vtl15CwgStatusBar::slotUpdateUTCInfo);
    statusBar()->addWidget(m_statusLine, 1);

    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolBar->setToolButtonStyle(configuration->display().toolButtonStyle());

    createActions();

    m_languageMenu = menuBar()->addMenu(QString());
    auto* languages = new QActionGroup(this);
    for (const LanguageEntry& entry : kLanguageMenu) {
        QAction* action = m_languageMenu->addAction(QString::fromUtf8(entry.name));
        action->setCheckable(true);
        action->setData(entry.language);
        languages->addAction(action);
        m_languageActions << action;
        connect(action, &QAction::triggered, this, [language = entry.language] {
            Vtl15CagTranslator::instance()->setLanguage(language);
        });
    }

    m_windowMenu = menuBar()->addMenu(QString());
    menuBar()->addMenu(m_helpMenu);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &Vtl15CwsMain::slotUpdateWindowMenu);

    QLocale::Country country = configuration->language().country();
    if (country == QLocale::AnyCountry)
        country = QLocale().country();
    const int language = Vtl15CagTranslator::languageOfCountry(country);
    for (QAction* action : m_languageActions)
        action->setChecked(action->data().toInt() == language);
    Vtl15CagTranslator::instance()->setLanguage(language);

    connectCommander();
    retranslate();
    updateDisconnectAction();
    slotUpdateWindowMenu();
}

void Vtl15CwsMain::createActions()
{
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("menuNew"));
    m_instrumentMenu = menuBar()->addMenu(QString());
    m_instrumentMenu->setObjectName(QStringLiteral("menuInstrument"));
    m_optionsMenu = menuBar()->addMenu(QString());
    m_optionsMenu->setObjectName(QStringLiteral("menuOptions"));
    // Added to the menu bar after the Window menu.
    m_helpMenu = new QMenu(this);
    m_helpMenu->setObjectName(QStringLiteral("menuHelp"));

    m_connectAction = new QAction(this);
    m_connectAction->setObjectName(QStringLiteral("actionConnect"));
    connect(m_connectAction, &QAction::triggered, this, &Vtl15CwsMain::slotActionConnect);
    m_instrumentMenu->addAction(m_connectAction);
    m_instrumentMenu->addSeparator();
    m_toolBar->addAction(m_connectAction);

    for (const ActionRow& row : kActions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(row.objectName));
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        connect(action, &QAction::triggered, this, row.slot);
        m_commandActions << action;
        for (QMenu* menu : {row.places & Place_File ? m_fileMenu : nullptr,
                            row.places & Place_Instrument ? m_instrumentMenu : nullptr,
                            row.places & Place_Options ? m_optionsMenu : nullptr,
                            row.places & Place_Help ? m_helpMenu : nullptr}) {
            if (!menu)
                continue;
            menu->addAction(action);
            if (row.places & Place_SeparatorAfter)
                menu->addSeparator();
        }
        if (row.places & Place_ToolBar)
            m_toolBar->addAction(action);
    }
    m_quitAction = m_fileMenu->addAction(QString(), this, &QWidget::close);
    m_quitAction->setObjectName(QStringLiteral("actionExit"));
    m_quitAction->setShortcut(QKeySequence::Quit);

    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("actionClose"));
    connect(close, &QAction::triggered, m_mdiArea, &QMdiArea::closeActiveSubWindow);
    m_commandActions << close;
}

void Vtl15CwsMain::connectCommander()
{
    auto* transfer = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    if (transfer) {
        connect(transfer, &Vtl15CagTaskCommanderTransfer::signalConnectionLost, this,
                &Vtl15CwsMain::slotConnectionLost, Qt::UniqueConnection);
        connect(transfer, &Vtl15CagTaskCommanderTransfer::signalConnectionChanged, this,
                &Vtl15CwsMain::slotConnectionChanged, Qt::UniqueConnection);
    }
    connect(Vtl15CagUnitsTransfer::instance(), &Vtl15IagUnits::signalUnitPresentChanged, this,
            &Vtl15CwsMain::slotUpdateToolBar, Qt::UniqueConnection);
}

QAction* Vtl15CwsMain::action(const QString& objectName) const
{
    for (QAction* candidate : m_commandActions) {
        if (candidate->objectName() == objectName)
            return candidate;
    }
    if (m_connectAction && m_connectAction->objectName() == objectName)
        return m_connectAction;
    if (m_quitAction && m_quitAction->objectName() == objectName)
        return m_quitAction;
    return nullptr;
}

QList<QAction*> Vtl15CwsMain::analyzerActions() const
{
    return m_instrumentMenu ? m_instrumentMenu->actions() : QList<QAction*>();
}

void Vtl15CwsMain::retranslate()
{
    setWindowTitle(applicationTitle());
    if (!m_mdiArea)
        return;
    m_toolBar->setWindowTitle(tr("Tool bar"));
    m_fileMenu->setTitle(tr("&File"));
    m_quitAction->setText(tr("&Quit"));
    m_connectAction->setText(tr("Connect"));
    m_instrumentMenu->setTitle(tr("Analyzer"));
    m_optionsMenu->setTitle(tr("Options"));
    for (const ActionRow& row : kActions)
        action(QString::fromLatin1(row.objectName))->setText(tr(row.text));
    action(QStringLiteral("actionStartStop"))->setToolTip(tr("Control"));
    action(QStringLiteral("actionClose"))->setText(tr("Close"));
    m_languageMenu->setTitle(tr("&Language"));
    m_windowMenu->setTitle(tr("&Window"));
    m_helpMenu->setTitle(tr("Help"));
}

void Vtl15CwsMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

Vtl15CwsMain::~Vtl15CwsMain()
{
    // The sub-windows close with the MDI area after this part of the window is gone; the
    // activations their closing makes must not reach the window menu any more.
    if (m_mdiArea)
        disconnect(m_mdiArea, nullptr, this, nullptr);
}

void Vtl15CwsMain::restoreWindowPlacement(QSettings& settings)
{
    if (settings.contains(kWidthKey) && settings.contains(kHeightKey)) {
        setGeometry(settings.value(kLeftKey, 0).toInt(), settings.value(kTopKey, 0).toInt(),
                    settings.value(kWidthKey).toInt(), settings.value(kHeightKey).toInt());
    }
    Vtl15CagSettingsTracker::instance()->restoreToolBarState(this, settings);
    if (settings.value(kFullScreenKey, false).toBool())
        showMaximized();
    else
        show();
}

void Vtl15CwsMain::saveWindowPlacement(QSettings& settings) const
{
    settings.setValue(kFullScreenKey, isMaximized());
    const QRect placement = normalGeometry();
    settings.setValue(kTopKey, placement.top());
    settings.setValue(kLeftKey, placement.left());
    settings.setValue(kWidthKey, placement.width());
    settings.setValue(kHeightKey, placement.height());
    Vtl15CagSettingsTracker::instance()->saveToolBarState(this, settings);
}

void Vtl15CwsMain::closeEvent(QCloseEvent* event)
{
    QSettings settings;
    saveWindowPlacement(settings);
    QMainWindow::closeEvent(event);
}

void Vtl15CwsMain::slotUpdateWindowMenu()
{
    if (!m_windowMenu || !m_mdiArea)
        return;
    m_windowMenu->clear();
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    m_windowMenu->setEnabled(!windows.isEmpty());
    for (QMdiSubWindow* window : windows) {
        QAction* action = m_windowMenu->addAction(window->windowTitle());
        action->setCheckable(true);
        action->setChecked(window == m_mdiArea->activeSubWindow());
        connect(action, &QAction::triggered, this,
                [this, chosen = QPointer<QMdiSubWindow>(window)] {
                    if (chosen)
                        emit signalSubWindowChosen(chosen.data());
                });
    }
    updateDocumentActions(documentActionMode());
    emitAnalysisActivity();
}

void Vtl15CwsMain::emitAnalysisActivity()
{
    QMdiSubWindow* active = m_mdiArea ? m_mdiArea->activeSubWindow() : nullptr;
    auto* analysis = active ? qobject_cast<Vtl15CwsAnalysis*>(active->widget()) : nullptr;
    if (analysis)
        emit activAnalysis(true, analysis->timeShift(), analysis->timeZone());
    else
        emit activAnalysis(false, 0, kUnknownTimeZone);
}

void Vtl15CwsMain::slotEnableAnalyzerActions(bool enable)
{
    for (QAction* entry : analyzerActions())
        entry->setEnabled(enable);
}

void Vtl15CwsMain::setConnectionDialog(Vtl15CdcConnection* wizard)
{
    m_connectionDialog = wizard;
}

int Vtl15CwsMain::runConnectionWizard()
{
    if (!m_connectionDialog) {
        qWarning() << "no connection wizard";
        return 0;
    }
    return m_connectionDialog->exec();
}

void Vtl15CwsMain::slotActionSettings()
{
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    if (!configuration->display().showAnalyzerSettingsModesWindow()) {
        openRecordingSettings();
        return;
    }
    Vtl::ConfigurationActionChoiceDialog dialog(this);
    dialog.exec();
}

void Vtl15CwsMain::openRecordingSettings()
{
    if (Vtl::ConfigurationActions* actions = Vtl::ConfigurationActions::installed())
        actions->openAdvancedSettings();
    else
        qWarning() << "no recording settings actions registered";
}

void Vtl15CwsMain::slotActionConnect()
{
    runConnectionWizard();
}

int Vtl15CwsMain::documentActionMode() const
{
    QMdiSubWindow* active = m_mdiArea ? m_mdiArea->activeSubWindow() : nullptr;
    if (!active)
        return 0;
    if (qobject_cast<Vtl15CwsLiveMode*>(active->widget()))
        return 1;
    const int type = screens() ? screens()->activeScreenType() : ScreenType_None;
    if (type == ScreenType_RecordingSettings)
        return 2;
    if (type == ScreenType_Analysis)
        return 3;
    return 4;
}

void Vtl15CwsMain::updateDocumentActions(int mode)
{
    if (mode < 0 || mode > 4) {
        qWarning() << "unsupported value " << mode;
        return;
    }
    for (const DocumentActionRow& row : kDocumentActions) {
        if (QAction* entry = action(QString::fromLatin1(row.objectName))) {
            entry->setEnabled(row.enabled[mode]);
            entry->setVisible(row.shown[mode]);
        }
    }
    if (mode != kAnalysisMode)
        return;
    Vtl15CwsAnalysis* analysis = openAnalysisScreen();
    const bool analysisPage = analysis && analysis->isAnalysisPage();
    for (const char* name : kAnalysisSaveActions) {
        if (QAction* entry = action(QString::fromLatin1(name)))
            entry->setEnabled(analysisPage);
    }
}

void Vtl15CwsMain::slotDocumentNew()
{
    const int type = screens() ? screens()->activeScreenType() : ScreenType_None;
    Vtl15CwsRecordingSettings* settings = type == ScreenType_RecordingSettings
        ? qobject_cast<Vtl15CwsRecordingSettings*>(screens()->openScreen(type))
        : nullptr;
    if (!settings) {
        qWarning() << "invalid screen for new: " << type;
        return;
    }
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    const QString model = configuration ? configuration->analyzer().type() : QString();
    settings->newSettings(defaultModule(*Vtl15CagModuleFactory::instance(), model));
}

void Vtl15CwsMain::slotDocumentSave()
{
    saveDocument(false);
}

void Vtl15CwsMain::slotDocumentSaveAs()
{
    saveDocument(true);
}

void Vtl15CwsMain::saveDocument(bool saveAs)
{
    const int type = screens() ? screens()->activeScreenType() : ScreenType_None;
    QWidget* screen = type != ScreenType_None ? screens()->openScreen(type) : nullptr;
    if (auto* settings = qobject_cast<Vtl15CwsRecordingSettings*>(screen)) {
        settings->saveSettings(saveAs);
        return;
    }
    if (auto* analysis = qobject_cast<Vtl15CwsAnalysis*>(screen)) {
        analysis->save(saveAs);
        return;
    }
    qWarning() << "not implemented yet";
}

void Vtl15CwsMain::slotScreenshot()
{
    if (Vtl15CwsLiveMode* screen = openLiveModeScreen())
        screen->saveScreenshot();
    else
        qWarning() << "no live mode screen for a screenshot";
}

QUrl Vtl15CwsMain::manualUrl()
{
    // From the local path, so that the URL holds on every platform (an absolute Unix path
    // behind "file:///" would name a different file).
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/help/")
                               + tr("Vantrel-manual-GB.pdf"));
}

void Vtl15CwsMain::setUrlOpener(const UrlOpener& opener)
{
    urlOpener() = opener;
}

Vtl15CwsMain::UrlOpener& Vtl15CwsMain::urlOpener()
{
    static UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

void Vtl15CwsMain::slotActionHelp()
{
    const QUrl url = manualUrl();
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    // A desktop handler given a missing file may open an empty viewer or nothing at all, and
    // either way the user would not learn where the manual was looked for.
    if (!QFileInfo::exists(url.toLocalFile())) {
        qWarning().noquote() << "manual not found:" << path;
        showHelpMessage(tr("The manual was not found:"), path);
        return;
    }
    if (!urlOpener() || !urlOpener()(url)) {
        qWarning().noquote() << "unable to open the manual:" << url.toString();
        showHelpMessage(tr("The manual could not be opened:"), path);
    }
}

void Vtl15CwsMain::showHelpMessage(const QString& text, const QString& path)
{
    // Not modal to the program: the help command gives a notice, not a question.
    auto* message = new Vtl15Cdg(this);
    message->setObjectName(QStringLiteral("helpMessage"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setUp(Vtl15Cdg::ButtonSet_Ok, tr("Help"), QLatin1String(kHelpMessageIcon),
                   {text.toHtmlEscaped(), path.toHtmlEscaped()});
    message->open();
}

int Vtl15CwsMain::announceNormUpdates()
{
    NormTracker* tracker = NormTracker::instance();
    QStringList updated;
    for (const QString& file : NormTracker::normFiles(NormTracker::defaultNormFamilies())) {
        if (!tracker->hasNorm(file))
            continue;
        Norms::NormData builtIn = Norms::NormData::empty();
        if (NormTracker::loadBuiltInNorm(file, builtIn) != Status_Ok)
            continue;
        // Revisions are numbers: a user copy of revision 10 is newer than a built-in 9.
        if (tracker->normProperties(file).revision() >= builtIn.revision())
            continue;
        const Status written =
            NormTracker::writeNormFile(tracker->userNormFolder() + file, builtIn);
        if (written != Status_Ok) {
            qWarning().noquote() << "unable to update default norm settings:" << file
                                 << statusToString(written);
            continue;
        }
        tracker->restoreBuiltInNorm(file);
        updated << QStringLiteral("• ") + tracker->normTitle(file);
    }
    if (updated.isEmpty())
        return 0;
    // The temporary norm folder follows the replaced copies as the user folder already does.
    tracker->writeTemporaryNorms();
    showStandardSettingsUpdate(updated);
    return updated.size();
}

void Vtl15CwsMain::showStandardSettingsUpdate(const QStringList& names)
{
    StandardSettingsUpdateDialog dialog(
        this, kNormUpdateButtons, tr("Standard settings update"), kNormUpdateIcon,
        QStringList{tr("Updated default standard settings:"), QString()} + names);
    dialog.exec();
}

bool Vtl15CwsMain::showStartupDialogIfEnabled()
{
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    if (!configuration->display().showStartupWindow())
        return false;
    return showStartupDialog();
}

bool Vtl15CwsMain::showStartupDialog()
{
    // The main window finishes its own layout first, so the window opens centred over it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    qCDebug(lcWidgetsScreens) << "start-up window shown";
    Vtl::StartupWindowDialog dialog(this, settingsAction(),
                                    action(QStringLiteral("actionLiveMode")),
                                    action(QStringLiteral("actionAnalyze")));
    return dialog.exec() == QDialog::Accepted;
}

void Vtl15CwsMain::slotActionStartupWindow()
{
    showStartupDialog();
}

void Vtl15CwsMain::setAboutRunner(const AboutRunner& runner)
{
    m_aboutRunner = runner;
}

void Vtl15CwsMain::slotActionAbout()
{
    Vtl15CdaAbout about(this);
    if (m_aboutRunner)
        m_aboutRunner(about);
    else
        about.exec();
}

void Vtl15CwsMain::slotDocumentLoad()
{
    const int type = screens() ? screens()->activeScreenType() : ScreenType_None;
    int dialog = FileDialogType_OpenAnalysis;
    if (type == ScreenType_RecordingSettings) {
        dialog = FileDialogType_OpenSettings;
    } else if (type != ScreenType_Analysis && type != ScreenType_None) {
        qWarning() << " unknown screen for load: " << type;
        return;
    }
    if (Vtl15IwsScreens* installed = screens())
        installed->openFile(installed->chooseFile(dialog));
    // A loaded analysis may have changed the time basis the status line shows.
    emitAnalysisActivity();
}

void Vtl15CwsMain::slotActionAnalyzersDataBase()
{
    showScreen(ScreenType_AnalyzerBase);
}

void Vtl15CwsMain::slotActionConfiguration()
{
    showScreen(ScreenType_Config);
}

void Vtl15CwsMain::slotActionLiveMode()
{
    if (!prepareAnalyzer())
        return;
    const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
    if (capabilities && !capabilities->allowsOnlineWork())
        return;
    if (!isScreenOpen(ScreenType_LiveMode)) {
        showScreen(ScreenType_LiveMode);
        if (Vtl15CwsLiveMode* screen = openLiveModeScreen()) {
            // It waits for a fresh analyzer status before it shows live data.
            screen->clearStatusReceived();
            screen->slotUpdateTabsVisibility();
        }
        refreshLiveModeScreen();
    }
    if (Vtl15CwsLiveMode* screen = openLiveModeScreen())
        screen->setFocus(Qt::OtherFocusReason);
}

void Vtl15CwsMain::slotActionStartStop()
{
    if (!prepareAnalyzer())
        return;
    const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        return;
    }
    if (capabilities->allowsOnlineWork())
        showScreen(ScreenType_Status);
}

void Vtl15CwsMain::slotActionAnalyzerSettings()
{
    if (!prepareAnalyzer())
        return;
    const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
    if (capabilities && !capabilities->allowsOnlineWork())
        return;
    showScreen(ScreenType_AnalyzerSettings);
}

namespace {

// The screens the data removal dialog asks after a card format.
class EraseDataMainScreens final : public EraseDataScreens
{
public:
    bool isRecordingSettingsOpen() const override
    {
        return isScreenOpen(ScreenType_RecordingSettings);
    }
    void refreshRecordingSettings() override
    {
        if (auto* screen = screens() ? qobject_cast<Vtl15CwsRecordingSettings*>(
                               screens()->openScreen(ScreenType_RecordingSettings))
                                     : nullptr)
            screen->slotUpdate();
    }
    void updateLiveModeTabs() override
    {
        if (Vtl15CwsLiveMode* screen = openLiveModeScreen())
            screen->slotUpdateTabsVisibility();
    }
};

} // namespace

void Vtl15CwsMain::slotActionEraseData()
{
    if (!prepareAnalyzer())
        return;
    const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
    if (!capabilities || !capabilities->allowsOnlineWork())
        return;
    EraseDataMainScreens eraseScreens;
    Vtl15CdeEraseData dialog(this, &eraseScreens);
    dialog.exec();
}

void Vtl15CwsMain::slotActionAnalyze()
{
    qCDebug(lcWidgetsScreens) << "action: analyze...";
    showScreen(ScreenType_Analysis);
    Vtl15CwsAnalysis* analysis = openAnalysisScreen();
    if (analysis && !analysis->isReportIdle()) {
        Vtl15IdgMessages::exec(Message_ReportBeingGenerated);
        return;
    }
    if (!prepareAnalyzer()) {
        action(QStringLiteral("actionAnalyze"))->setEnabled(true);
        if (screens())
            screens()->closeScreen(ScreenType_Analysis);
        return;
    }
    if (!presentUnitSupportsImport()) {
        Vtl15IdgMessages::exec(Message_IncorrectConnectionType);
        return;
    }
    showScreen(ScreenType_Analysis);
    analysis = openAnalysisScreen();
    if (!analysis)
        return;
    if (analysis->isLoaded() && Vtl15IdgMessages::exec(Message_OpenAnalysis) != 1)
        return;
    analysis->startDataRetrieval();
    Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(presentUnit(), Vtl15CmoiPointSize()));
}

bool Vtl15CwsMain::presentUnitSupportsImport()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.medium().isValid()) {
        qWarning() << "invalid descriptor";
        return false;
    }
    if (!Vtl15CagTaskCommanderTransfer::capabilities(unit.medium())) {
        qWarning() << "unable to find capabilities";
        return false;
    }
    // Every medium can read recorded data.
    return true;
}

void Vtl15CwsMain::slotDisconnect()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(unit.medium())) {
        qWarning() << "unable to find module";
        return;
    }
    Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(unit, Vtl15CmotUnitDisconnect(false)));
}

void Vtl15CwsMain::slotClearLiveMode()
{
    refreshLiveModeScreen();
}

void Vtl15CwsMain::slotConnectionChanged(bool isConnected)
{
    bool allowed = true;
    if (isConnected) {
        const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
        allowed = !capabilities || capabilities->allowsOnlineWork();
    }
    for (const char* name : kOnlineActions) {
        if (QAction* entry = action(QString::fromLatin1(name)))
            entry->setEnabled(allowed);
    }
    if (!allowed && screens()) {
        for (int type : kOnlineScreens)
            screens()->closeScreen(type);
    }
    if (isConnected) {
        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
                &Vtl15CwsMain::slotTaskDiskSizeCompleted, Qt::UniqueConnection);
        admiral->queueTask(Vtl15CmgTask(presentUnit(), Vtl15CmotDiskSize(false)));
    }
    setLiveModeScreenActive(isConnected);
    updateDisconnectAction();
}

void Vtl15CwsMain::slotTaskDiskSizeCompleted(Vtl15::Vtl15CmgTask task)
{
    const auto* operation = dynamic_cast<const Vtl15CmotDiskSize*>(task.operation());
    if (!operation)
        return;
    disconnect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
               &Vtl15CwsMain::slotTaskDiskSizeCompleted);
    if (operation->status() == Status_Ok)
        settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Remote)
            .memory()
            .setDiskSize(qint64(operation->diskSize() >> 20));
}

void Vtl15CwsMain::slotConnectionLost(Vtl15::Status)
{
    updateDisconnectAction();
    Vtl15IdgMessages::exec(Message_ConnectionLost);
}

void Vtl15CwsMain::slotUpdateToolBar()
{
    updateDisconnectAction();
}

void Vtl15CwsMain::updateDisconnectAction()
{
    if (QAction* disconnect = action(QStringLiteral("actionDisconnect")))
        disconnect->setEnabled(presentUnit().isValid());
}

namespace {

// How often the wait for the analyzer's settings carries out the calls handed to the presenter.
constexpr int kPresenterCallsSliceMs = 20;

// Waits at most timeoutMs for the analyzer's settings document. The user waits, but the calls
// that a session hands to the settings presenter are carried out meanwhile: the R26 sessions
// fill the documents on the presenter's thread, this one, and would otherwise wait for it while
// it waits for them.
bool waitForRemoteSettings(const Vtl15Cps& remote, unsigned long timeoutMs)
{
    QObject* presenter = Vtl15CagPresenterSettings::instance();
    const QDeadlineTimer deadline{qint64(timeoutMs)};
    while (!remote.waitForLoaded(kPresenterCallsSliceMs)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::sendPostedEvents(presenter, QEvent::MetaCall);
    }
    return true;
}

} // namespace

bool Vtl15CwsMain::prepareAnalyzer()
{
    if (!presentUnit().isValid())
        runConnectionWizard();
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return false;
    Vtl15Cps& remote = settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Remote);
    if (remote.isLoaded())
        return true;
    std::list<Vtl15CmgTask> tasks;
    tasks.push_back(Vtl15CmgTask(unit, ReadRemoteSettingsTelegram()));
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(unit.medium());
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        return false;
    }
    if (capabilities->allowsOnlineWork()) {
        Vtl15IclUsage* controller = Vtl15CagTaskCommanderTransfer::presentLiveController();
        if (!controller) {
            qWarning() << "unable to obtain liveMode usage";
            return false;
        }
        controller->resetLiveMode();
        tasks.push_back(Vtl15CmgTask(unit, Vtl15CmotAnalyzerStatus()));
    }
    watchTasks();
    // A refused task would never load the settings: no 30 s wait for it.
    if (!queueTasks(tasks)) {
        qWarning() << "unable to queue task";
        unwatchTasks();
        return false;
    }
    if (!waitForRemoteSettings(remote, kRemoteSettingsTimeoutMs)) {
        qWarning() << "Remote source timeout (more than 30 seconds)";
        return false;
    }
    return presentUnit().isValid();
}

bool Vtl15CwsMain::queueTasks(const std::list<Vtl15CmgTask>& tasks)
{
    m_pendingTasks.clear();
    for (const Vtl15CmgTask& task : tasks)
        m_pendingTasks.remember(task);
    for (const Vtl15CmgTask& task : tasks) {
        if (!Vtl15CagTaskAdmiral::instance()->queueTask(task)) {
            m_pendingTasks.clear();
            return false;
        }
    }
    return true;
}

void Vtl15CwsMain::watchTasks()
{
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    disconnect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
               &Vtl15CwsMain::slotTaskCompleted);
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CwsMain::slotTaskCompleted);
    if (!m_watchingTasks)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_watchingTasks = true;
}

void Vtl15CwsMain::unwatchTasks()
{
    disconnect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
               &Vtl15CwsMain::slotTaskCompleted);
    // One override per wait: a second prepare while one is open does not stack cursors.
    if (m_watchingTasks)
        QApplication::restoreOverrideCursor();
    m_watchingTasks = false;
}

void Vtl15CwsMain::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    if (!operation)
        return;
    if (!m_pendingTasks.take(task))
        return;
    const Status status = operation->status();
    if (status != Status_Ok && status != Status_Analyzer_NormFileError) {
        qWarning().noquote() << "unable to process task. status:" << statusToString(status);
        unwatchTasks();
        return;
    }
    switch (operation->type()) {
    case Vtl15Imo::Operation_AnalyzerStatus:
        if (Vtl15IclUsage* controller = Vtl15CagTaskCommanderTransfer::presentLiveController()) {
            controller->requestAnalyzerStatus();
        } else {
            qWarning() << "unable to obtain controller";
            return;
        }
        break;
    case Vtl15Imo::Operation_SettingsReadRemote: break;
    default:
        qWarning().noquote() << "Unsupported operation: "
                             << Vtl15Imo::operationName(operation->type());
        return;
    }
    if (m_pendingTasks.isEmpty())
        unwatchTasks();
}

} // namespace Vtl15
