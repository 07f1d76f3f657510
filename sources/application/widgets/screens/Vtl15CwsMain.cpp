#include "Vtl15CwsMain.h"

#include "ConfigurationActionChoiceDialog.h"
#include "ConfigurationActions.h"
#include "DeferredFileIconEngine.h"
#include "EraseDataScreens.h"
#include "EstimatedRecordingTimeWidget.h"
#include "HeuristicMask.h"
#include "ModuleLists.h"
#include "NewVersionDialog.h"
#include "NewVersionInformationGetter.h"
#include "NewVersionInstallationFailureDialog.h"
#include "NewVersionInstallationHandler.h"
#include "NormFilesMessage.h"
#include "NormTracker.h"
#include "QMenuIconSizeProxyStyle.h"
#include "ReadRemoteSettingsTelegram.h"
#include "RemoteSettingsWait.h"
#include "ScreenPictures.h"
#include "ScreensLogging.h"
#include "StandardSettingsUpdateDialog.h"
#include "StartupPictures.h"
#include "StartupUpdateCheck.h"
#include "StartupWindowDialog.h"
#include "VersionTexts.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagScreenGeometry.h"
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
#include "Vtl15CpcUpdates.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CwgBackground.h"
#include "Vtl15CwgProgress.h"
#include "Vtl15CwgStatusBar.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15CwsStartup.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15IwsScreens.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <atomic>
#include <memory>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initMainWindowPictures()
{
    Q_INIT_RESOURCE(mainwindow);
}

namespace Vtl15 {

namespace {

const QString kFullScreenKey = QStringLiteral("FullScreen");
const QString kTopKey = QStringLiteral("ScreenTop");
const QString kLeftKey = QStringLiteral("ScreenLeft");
const QString kWidthKey = QStringLiteral("ScreenWidth");
const QString kHeightKey = QStringLiteral("ScreenHeight");
// The placement of a window that was never stored maximized.
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;

// A language of the language menu (or of none): its action, the translator's number and the
// country whose configuration (or system locale) selects it at start. The form holds the actions,
// the menu and its exclusive group; this table the numbers and the flags of both icon sets.
struct LanguageRow
{
    const char* objectName;
    const char* flag;
    int language;
    QLocale::Country country;
};

// A number without a translation of its own: the translator warns and loads British English.
constexpr int kUnsupportedLanguage = 17;
constexpr int kBritishEnglish = 1;

const LanguageRow kLanguages[] = {
    {"actionPolish", "flag_icon_pl.png", 5, QLocale::Poland},
    {"actionEnglish", "flag_icon_en.png", kBritishEnglish, QLocale::UnitedKingdom},
    {"actionEnglish_US", "flag_icon_us.png", 0, QLocale::UnitedStates},
    {"actionGerman", "flag_icon_de.png", 8, QLocale::Germany},
    {"actionRussian", "flag_icon_ru.png", 9, QLocale::RussianFederation},
    {"actionUkrainian", "flag_icon_uk.png", 12, QLocale::Ukraine},
    {"actionTurkish", "flag_icon_tr.png", 13, QLocale::Turkey},
    {"actionSpanish_Mexico", "flag_icon_es.png", 7, QLocale::Mexico},
    {"actionChinese_Traditional", "flag_icon_cn_trad.png", 14, QLocale::China},
    {"actionChinese_Simplified", "flag_icon_cn_simp.png", 15, QLocale::Macau},
    {"actionDutch", "flag_icon_nl.png", 2, QLocale::Netherlands},
    {"actionFrench", "flag_icon_fr.png", kUnsupportedLanguage, QLocale::France},
    {"actionSpanish", "flag_icon_es.png", 7, QLocale::Spain},
    {"actionPortuguese", "flag_icon_pt.png", kUnsupportedLanguage, QLocale::Portugal},
    {"actionPortuguese_Brazil", "flag_icon_bra.png", kUnsupportedLanguage, QLocale::Brazil},
};

// The message of replaced default norms: button set 0 (OK) and its picture.
constexpr int kNormUpdateButtons = 0;
constexpr int kNormUpdateIcon = 0;

// The picture of the help command's notices.
constexpr char kHelpMessageIcon[] = ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png";

// The pictures of the on-line update's messages.
constexpr char kNoUpdateNeededIcon[] =
    "://pixmaps/dialogs/generals/graphs/dialog_no_update_needed.png";
constexpr char kUpdateFailedIcon[] = "://pixmaps/dialogs/generals/graphs/dialog_update_failed.png";
constexpr char kNotConnectedIcon[] =
    "://pixmaps/dialogs/generals/graphs/graph_warning_sign_large.png";

// The time-zone mode of no analysis: the status line shows no time basis.
constexpr int kUnknownTimeZone = 2;

// The icon folders of the two icon sets: the general tool-bar pictures (G) and the dialogs' small
// pictures (D); the high-definition set puts "hd_" before the file name.
constexpr char kGeneralIcons[] = ":/pixmaps/qssimages/general/";
constexpr char kDialogIcons[] = ":/pixmaps/dialogs/generals/icons_16x16/";
constexpr char kSmallFlags[] = ":/pixmaps/languages/small/";
constexpr char kBigFlags[] = ":/pixmaps/languages/big/";
// The pictures both sets share: the start-up window's (the large one), the language menu's and
// the window's.
constexpr char kQuickStartIcon[] = ":/pixmaps/qssimages/general/hd_icon_quick_start.png";
constexpr char kLanguageMenuIcon[] =
    ":/pixmaps/dialogs/generals/icons_16x16/icon_language_selection.png";
constexpr char kWindowIcon[] = ":/pixmaps/dialogs/generals/window_icon_application.png";

constexpr int kStandardToolBarIconPx = 20;
constexpr int kLargeToolBarIconPx = 44;

enum IconFolder {
    Icon_None,
    Icon_General,
    Icon_Dialog
};

// A command of the menus and the tool bar: the form holds the action with its text, tool tip and
// shortcut; this table its slot and its picture's file in the standard set, which the
// high-definition set takes with "hd_" before it (the form names no pictures: applyIconSet gives
// them). No shortcut reaches two enabled actions:
// "Erase" shares Ctrl+N with "New", which no document mode enables together, and "Close", which
// the window carries although no menu lists it, has none, leaving Ctrl+Q to "Exit".
struct ActionRow
{
    const char* objectName;
    IconFolder folder;
    const char* icon;
    void (Vtl15CwsMain::*slot)();
};

const ActionRow kActions[] = {
    {"actionQuickStart", Icon_None, nullptr, &Vtl15CwsMain::slotActionStartupWindow},
    {"actionNew", Icon_General, "icon_new_document.png", &Vtl15CwsMain::slotDocumentNew},
    {"actionOpen", Icon_General, "icon_file_open.png", &Vtl15CwsMain::slotDocumentLoad},
    {"actionSave", Icon_General, "icon_file_save.png", &Vtl15CwsMain::slotDocumentSave},
    {"actionSaveAs", Icon_General, "icon_file_saveas.png", &Vtl15CwsMain::slotDocumentSaveAs},
    {"actionScreenshot", Icon_General, "icon_snapshot.png", &Vtl15CwsMain::slotScreenshot},
    {"actionErase", Icon_General, "icon_clear_screen.png", &Vtl15CwsMain::slotClearLiveMode},
    {"actionExit", Icon_Dialog, "icon_exit.png", &Vtl15CwsMain::slotExit},
    {"actionClose", Icon_General, "icon_close_window.png", &Vtl15CwsMain::slotCloseActiveSubWindow},
    {"actionConnect", Icon_General, "icon_connect.png", &Vtl15CwsMain::slotActionConnect},
    {"actionDisconnect", Icon_General, "icon_disconnect.png", &Vtl15CwsMain::slotDisconnect},
    {"actionLiveMode", Icon_General, "icon_live_mode.png", &Vtl15CwsMain::slotActionLiveMode},
    {"actionAnalyze", Icon_General, "icon_analyze.png", &Vtl15CwsMain::slotActionAnalyze},
    {"actionToolbarSettings", Icon_General, "icon_config_registration.png",
     &Vtl15CwsMain::slotActionSettings},
    {"actionSettings", Icon_General, "icon_config_registration.png",
     &Vtl15CwsMain::slotActionSettings},
    {"actionAnalyzerSettings", Icon_Dialog, "icon_current_readings.png",
     &Vtl15CwsMain::slotActionAnalyzerSettings},
    {"actionEraseData", Icon_Dialog, "icon_erase_data.png", &Vtl15CwsMain::slotActionEraseData},
    {"actionStartStop", Icon_General, "icon_analyzer_control_big.png",
     &Vtl15CwsMain::slotActionStartStop},
    {"actionConfiguration", Icon_General, "icon_program_configuration_big.png",
     &Vtl15CwsMain::slotActionConfiguration},
    {"actionDatabase", Icon_General, "icon_analyser_database.png",
     &Vtl15CwsMain::slotActionAnalyzersDataBase},
    {"actionHelp_Index", Icon_Dialog, "icon_menu_help.png", &Vtl15CwsMain::slotActionHelp},
    {"actionOnlineUpdate", Icon_Dialog, "icon_update.png", &Vtl15CwsMain::slotActionOnlineUpdate},
    {"actionAbout", Icon_Dialog, "icon_about.png", &Vtl15CwsMain::slotActionAbout},
    {"actionWindowClose", Icon_Dialog, "icon_window_close.png",
     &Vtl15CwsMain::slotCloseActiveSubWindow},
    {"actionWindowCloseAll", Icon_Dialog, "icon_window_close_all.png",
     &Vtl15CwsMain::slotCloseAllSubWindows},
    {"actionWindowTile", Icon_Dialog, "icon_window_tile.png", &Vtl15CwsMain::slotTileSubWindows},
    {"actionWindowCascade", Icon_Dialog, "icon_window_cascade.png",
     &Vtl15CwsMain::slotCascadeSubWindows},
    {"actionWindowNext", Icon_Dialog, "icon_window_next.png",
     &Vtl15CwsMain::slotActivateNextSubWindow},
    {"actionWindowPrevious", Icon_Dialog, "icon_window_previous.png",
     &Vtl15CwsMain::slotActivatePreviousSubWindow},
};

// The norm settings error's mode of a settings read (1 is an import's).
constexpr quint8 kNormMessageSettings = 0;

// What a job needs of the connected analyzer: a link for on-line work, and for some jobs a model
// that takes recording settings from the program or one that reports its recording state (the
// Linux-based meters do neither: they keep their recording settings on the device).
enum class JobNeed {
    OnlineLink,
    RecordingSettings,
    RecordingState
};

// The analyzer commands that the connection state enables: with an analyzer that cannot do
// their job they are off; without an analyzer they are on (they offer the connection).
struct OnlineAction
{
    const char* objectName;
    JobNeed need;
};

const OnlineAction kOnlineActions[] = {
    {"actionLiveMode", JobNeed::OnlineLink},
    {"actionStartStop", JobNeed::RecordingState},
    {"actionAnalyzerSettings", JobNeed::OnlineLink},
    {"actionEraseData", JobNeed::OnlineLink},
    {"actionToolbarSettings", JobNeed::RecordingSettings},
    {"actionSettings", JobNeed::RecordingSettings},
};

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
// analyzer cannot do their job.
struct OnlineScreen
{
    int type;
    JobNeed need;
};

const OnlineScreen kOnlineScreens[] = {
    {ScreenType_LiveMode, JobNeed::OnlineLink},
    {ScreenType_Status, JobNeed::RecordingState},
    {ScreenType_AnalyzerSettings, JobNeed::OnlineLink},
    {ScreenType_RecordingSettings, JobNeed::RecordingSettings},
};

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

// Which jobs the connected analyzer can do, from its link's capabilities and its model's
// specification; everything without an analyzer.
class PresentJobs
{
public:
    explicit PresentJobs(bool isConnected)
    {
        if (!isConnected)
            return;
        const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
        m_online = !capabilities || capabilities->allowsOnlineWork();
        const Vtl15IcgMainModule* module =
            Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(presentUnit().medium());
        const Vtl15ImgModuleDescription* description =
            module ? module->moduleDescription() : nullptr;
        const Vtl15ImgAnalyzerFeatures* features =
            description ? description->analyzerSpecs() : nullptr;
        const bool linuxMeter = features && features->isLinuxMeter();
        m_recordingSettings =
            m_online && !linuxMeter && (!capabilities || capabilities->allowsRecordingTransfer());
        m_recordingState = m_online && !linuxMeter;
    }

    bool allows(JobNeed need) const
    {
        switch (need) {
        case JobNeed::OnlineLink: return m_online;
        case JobNeed::RecordingSettings: return m_recordingSettings;
        case JobNeed::RecordingState: return m_recordingState;
        }
        return false;
    }

private:
    bool m_online = true;
    bool m_recordingSettings = true;
    bool m_recordingState = true;
};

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
    if (m_ui.mdiArea)
        return;
    initMainWindowPictures();
    registerScreenPictures();
    m_ui.setupUi(this);
    // The work area's picture and logo show through the transparent MDI area.
    m_ui.mdiArea->setAttribute(Qt::WA_NoSystemBackground);
    m_statusLine = new Vtl15CwgStatusBar(this);
    m_progress = m_statusLine->progress();
    connect(this, &Vtl15CwsMain::activAnalysis, m_statusLine,
            &Vtl15CwgStatusBar::slotUpdateUTCInfo);
    m_ui.statusbar->addWidget(m_statusLine, 1);

    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    connectActions();
    applyIconSet();
    m_ui.MainToolBar->setToolButtonStyle(configuration->display().toolButtonStyle());
    connect(m_ui.mdiArea, &QMdiArea::subWindowActivated, this, &Vtl15CwsMain::slotUpdateWindowMenu);

    connectCommander();
    retranslate();
    updateDisconnectAction();
    selectInitialLanguage();
    updateDisconnectAction();
    slotUpdateWindowMenu();
}

void Vtl15CwsMain::connectActions()
{
    for (const ActionRow& row : kActions) {
        auto* action = findChild<QAction*>(QString::fromLatin1(row.objectName));
        connect(action, &QAction::triggered, this, row.slot);
        m_commandActions << action;
    }
    m_connectAction = m_ui.actionConnect;
    // In no menu: reachable only from code, its shortcut would never act anyway.
    addAction(m_ui.actionClose);

    for (const LanguageRow& row : kLanguages) {
        auto* entry = findChild<QAction*>(QString::fromLatin1(row.objectName));
        entry->setData(row.language);
        m_languageActions << entry;
    }
    const QList<void (Vtl15CwsMain::*)(bool)> languageSlots = {
        &Vtl15CwsMain::slotActionPolishTriggered,
        &Vtl15CwsMain::slotActionEnglishTriggered,
        &Vtl15CwsMain::slotActionEnglishUSTriggered,
        &Vtl15CwsMain::slotActionGermanTriggered,
        &Vtl15CwsMain::slotActionRussianTriggered,
        &Vtl15CwsMain::slotActionUkrainianTriggered,
        &Vtl15CwsMain::slotActionTurkishTriggered,
        &Vtl15CwsMain::slotActionSpanishMexicoTriggered,
        &Vtl15CwsMain::slotActionChineseChinaTriggered,
        &Vtl15CwsMain::slotActionChineseChina2Triggered,
        &Vtl15CwsMain::slotActionDutchTriggered,
        &Vtl15CwsMain::slotActionFrenchTriggered,
        &Vtl15CwsMain::slotActionSpanishTriggered,
        &Vtl15CwsMain::slotActionPortugueseTriggered,
        &Vtl15CwsMain::slotActionPortugueseBrazilTriggered,
    };
    for (int i = 0; i < m_languageActions.size(); ++i)
        connect(m_languageActions.at(i), &QAction::triggered, this, languageSlots.at(i));

    // The Window menu's own commands, which its rebuilding puts before the sub-windows again; a
    // separator is null (the menu deletes its own when it is cleared).
    for (QAction* entry : m_ui.menuWindow->actions())
        m_windowCommands << (entry->isSeparator() ? nullptr : entry);
}

void Vtl15CwsMain::applyIconSet()
{
    applyIconSet(Vtl15CagScreenGeometry().isHighResolution());
}

namespace {

// An icon read from its file when it is first drawn, as a form's icon of a PNG file is, without
// the form's search for an icon engine by the file's suffix (twice for each of the window's
// icons, some 0.5 ms of the start).
QIcon deferredIcon(const QString& path)
{
    QIcon icon(new DeferredFileIconEngine);
    icon.addFile(path);
    return icon;
}

} // namespace

void Vtl15CwsMain::applyIconSet(bool highDefinition)
{
    const QString prefix = highDefinition ? QStringLiteral("hd_") : QString();
    const int size = highDefinition ? kLargeToolBarIconPx : kStandardToolBarIconPx;
    const QString flags = QString::fromLatin1(highDefinition ? kBigFlags : kSmallFlags);
    if (highDefinition && !m_menuStyle) {
        m_menuStyle = new QMenuIconSizeProxyStyle;
        m_menuStyle->setParent(this);
        menuBar()->setStyle(m_menuStyle);
    }
    m_ui.MainToolBar->setIconSize(QSize(size, size));
    // The high-definition pictures are decoded on the start's picture worker; the standard ones
    // are read when drawn.
    const auto iconOf = [highDefinition](const QString& path) {
        return highDefinition ? QIcon(StartupPictures::takePixmap(path)) : deferredIcon(path);
    };
    for (const ActionRow& row : kActions) {
        if (row.folder == Icon_None)
            continue;
        const QString folder =
            QString::fromLatin1(row.folder == Icon_General ? kGeneralIcons : kDialogIcons);
        action(QString::fromLatin1(row.objectName))
            ->setIcon(iconOf(folder + prefix + QString::fromLatin1(row.icon)));
    }
    for (const LanguageRow& row : kLanguages)
        languageAction(QString::fromLatin1(row.objectName))
            ->setIcon(iconOf(flags + QString::fromLatin1(row.flag)));
    // The pictures both sets share.
    m_ui.actionQuickStart->setIcon(deferredIcon(QString::fromLatin1(kQuickStartIcon)));
    m_ui.menuLanguage->setIcon(deferredIcon(QString::fromLatin1(kLanguageMenuIcon)));
    setWindowIcon(deferredIcon(QString::fromLatin1(kWindowIcon)));
}

QStringList Vtl15CwsMain::iconPaths(bool highDefinition)
{
    QStringList paths{
        QString::fromLatin1(kQuickStartIcon),     QString::fromLatin1(kLanguageMenuIcon),
        QString::fromLatin1(kWindowIcon),         QString::fromLatin1(kHelpMessageIcon),
        QString::fromLatin1(kNoUpdateNeededIcon), QString::fromLatin1(kUpdateFailedIcon),
        QString::fromLatin1(kNotConnectedIcon)};
    paths << setUpPicturePaths(highDefinition);
    return paths;
}

QStringList Vtl15CwsMain::setUpPicturePaths(bool highDefinition)
{
    initMainWindowPictures();
    const QString prefix = highDefinition ? QStringLiteral("hd_") : QString();
    QStringList paths;
    for (const ActionRow& row : kActions) {
        if (row.folder != Icon_None)
            paths << QString::fromLatin1(row.folder == Icon_General ? kGeneralIcons : kDialogIcons)
                    + prefix + QString::fromLatin1(row.icon);
    }
    for (const LanguageRow& row : kLanguages)
        paths << QString::fromLatin1(highDefinition ? kBigFlags : kSmallFlags)
                + QString::fromLatin1(row.flag);
    return paths;
}

void Vtl15CwsMain::prepareStartupPictures()
{
    registerScreenPictures();
    const QString splash = Vtl15CwsStartup::picturePath(QLocale::system().country());
    QStringList paths{splash};
    paths << Vtl15CwgBackground::picturePaths();
    paths << Vtl::EstimatedRecordingTimeWidget::picturePath();
    // The standard set is read when drawn; only the high-definition one is taken.
    if (Vtl15CagScreenGeometry().isHighResolution())
        paths << setUpPicturePaths(true);
    StartupPictures::prepare(paths, splash, &heuristicMask);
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
        connect(transfer, &Vtl15CagTaskCommanderTransfer::signalDiskFormatAdvised, this,
                &Vtl15CwsMain::slotDiskFormatAdvised, Qt::UniqueConnection);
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
    return languageAction(objectName);
}

QAction* Vtl15CwsMain::languageAction(const QString& objectName) const
{
    for (QAction* candidate : m_languageActions) {
        if (candidate->objectName() == objectName)
            return candidate;
    }
    return nullptr;
}

QList<QAction*> Vtl15CwsMain::commandActions() const
{
    return m_commandActions + m_languageActions;
}

QList<QAction*> Vtl15CwsMain::analyzerActions() const
{
    return m_ui.menuInstrument ? m_ui.menuInstrument->actions() : QList<QAction*>();
}

void Vtl15CwsMain::retranslate()
{
    if (m_ui.mdiArea)
        m_ui.retranslateUi(this);
    setWindowTitle(applicationTitle());
}

void Vtl15CwsMain::selectInitialLanguage()
{
    QLocale::Country country =
        Vtl15CagPresenterConfiguration::instance()->configuration()->language().country();
    if (country == QLocale::AnyCountry)
        country = QLocale().country();
    const LanguageRow* chosen = nullptr;
    for (const LanguageRow& row : kLanguages) {
        if (row.country == country)
            chosen = &row;
    }
    if (!chosen) {
        qWarning() << "Selecting default language";
        chosen = &kLanguages[1];
    }
    languageAction(QString::fromLatin1(chosen->objectName))->setChecked(true);
    Vtl15CagTranslator::instance()->setLanguage(chosen->language);
}

void Vtl15CwsMain::selectLanguage(bool checked, int language)
{
    if (!checked)
        return;
    Vtl15CagTranslator::instance()->setLanguage(language);
    // The choice is kept as the options page keeps it: the country of the chosen entry in the
    // program configuration, which the next start reads.
    const auto* chosen = qobject_cast<const QAction*>(sender());
    const LanguageRow* row = nullptr;
    for (const LanguageRow& entry : kLanguages) {
        const bool named = chosen && chosen->objectName() == QLatin1String(entry.objectName);
        if (named || (!row && entry.language == language))
            row = &entry;
        if (named)
            break;
    }
    if (!row)
        return;
    Vtl15CpcLanguage& stored =
        Vtl15CagPresenterConfiguration::instance()->configuration()->language();
    if (stored.country() == row->country)
        return;
    stored.setCountry(row->country);
    Vtl15CagConfigurationTracker* tracker = Vtl15CagConfigurationTracker::instance();
    const QString path = tracker->currentFilePath();
    const Status status = path.isEmpty() ? tracker->saveUserSettings() : tracker->saveAs(path);
    if (status != Status_Ok)
        qWarning() << "couldn't save the program configuration" << statusToString(status);
}

void Vtl15CwsMain::slotActionEnglishTriggered(bool bChecked)
{
    selectLanguage(bChecked, 1);
}
void Vtl15CwsMain::slotActionEnglishUSTriggered(bool bChecked)
{
    selectLanguage(bChecked, 0);
}
void Vtl15CwsMain::slotActionPolishTriggered(bool bChecked)
{
    selectLanguage(bChecked, 5);
}
void Vtl15CwsMain::slotActionFrenchTriggered(bool bChecked)
{
    selectLanguage(bChecked, kUnsupportedLanguage);
}
void Vtl15CwsMain::slotActionGermanTriggered(bool bChecked)
{
    selectLanguage(bChecked, 8);
}
void Vtl15CwsMain::slotActionRussianTriggered(bool bChecked)
{
    selectLanguage(bChecked, 9);
}
void Vtl15CwsMain::slotActionUkrainianTriggered(bool checked)
{
    selectLanguage(checked, 12);
}
void Vtl15CwsMain::slotActionSpanishTriggered(bool bChecked)
{
    selectLanguage(bChecked, 7);
}
void Vtl15CwsMain::slotActionPortugueseTriggered(bool bChecked)
{
    selectLanguage(bChecked, kUnsupportedLanguage);
}
void Vtl15CwsMain::slotActionPortugueseBrazilTriggered(bool bChecked)
{
    selectLanguage(bChecked, kUnsupportedLanguage);
}
void Vtl15CwsMain::slotActionSpanishMexicoTriggered(bool bChecked)
{
    selectLanguage(bChecked, 7);
}
void Vtl15CwsMain::slotActionChineseChinaTriggered(bool bChecked)
{
    selectLanguage(bChecked, 14);
}
void Vtl15CwsMain::slotActionChineseChina2Triggered(bool bChecked)
{
    selectLanguage(bChecked, 15);
}
void Vtl15CwsMain::slotActionTurkishTriggered(bool bChecked)
{
    selectLanguage(bChecked, 13);
}
void Vtl15CwsMain::slotActionDutchTriggered(bool bChecked)
{
    selectLanguage(bChecked, 2);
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
    if (m_ui.mdiArea)
        disconnect(m_ui.mdiArea, nullptr, this, nullptr);
}

namespace {

// "FullScreen" holds "Yes" or "No"; a value this build wrote earlier as a boolean is read too.
bool storedFullScreen(const QSettings& settings)
{
    const QString value = settings.value(kFullScreenKey, QStringLiteral("Yes")).toString();
    return value == QLatin1String("Yes") || value == QLatin1String("true");
}

} // namespace

void Vtl15CwsMain::restoreWindowPlacement(QSettings& settings)
{
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    if (configuration->display().isFullscreen() || storedFullScreen(settings)) {
        Vtl15CagSettingsTracker::instance()->restoreToolBarState(this, settings);
        showMaximized();
        return;
    }
    setGeometry(settings.value(kLeftKey, 0).toInt(), settings.value(kTopKey, 0).toInt(),
                settings.value(kWidthKey, kDefaultWidth).toInt(),
                settings.value(kHeightKey, kDefaultHeight).toInt());
    Vtl15CagSettingsTracker::instance()->restoreToolBarState(this, settings);
    show();
}

void Vtl15CwsMain::saveWindowPlacement(QSettings& settings) const
{
    settings.setValue(kFullScreenKey, isMaximized() ? QStringLiteral("Yes") : QStringLiteral("No"));
    const QRect placement = geometry();
    settings.setValue(kTopKey, placement.top());
    settings.setValue(kLeftKey, placement.left());
    settings.setValue(kWidthKey, placement.width());
    settings.setValue(kHeightKey, placement.height());
    Vtl15CagSettingsTracker::instance()->saveToolBarState(this, settings);
}

void Vtl15CwsMain::disableClosing()
{
    m_closingEnabled = false;
}

void Vtl15CwsMain::enableClosing()
{
    m_closingEnabled = true;
}

void Vtl15CwsMain::closeEvent(QCloseEvent* event)
{
    // During the start-up (an update dialog or a download may be running) nothing closes.
    if (!m_closingEnabled) {
        event->ignore();
        return;
    }
    auto* settingsScreen = screens() && screens()->isScreenOpen(ScreenType_RecordingSettings)
        ? qobject_cast<Vtl15CwsRecordingSettings*>(
            screens()->openScreen(ScreenType_RecordingSettings))
        : nullptr;
    // The question names what the exit leaves unsaved: settings the title marks as not saved
    // to a file, also those just read from the analyzer, which the save question below lets go.
    QStringList unsaved;
    if (settingsScreen && settingsScreen->hasUnsavedPoints())
        unsaved << tr("The advanced recording settings are not saved.");
    if (Vtl15IdgMessages::exec(Message_ExitApplication, unsaved) != 1) {
        event->ignore();
        return;
    }
    // Closing the main window closes no screen on its own: the advanced recording settings
    // offer to save edited settings here, and a cancelled or failed save keeps the program open.
    if (settingsScreen && !settingsScreen->askSave()) {
        event->ignore();
        return;
    }
    if (screens()) {
        screens()->closeScreen(ScreenType_AnalyzerBase);
        screens()->closeScreen(ScreenType_Analysis);
    }
    QSettings settings;
    saveWindowPlacement(settings);
    QMainWindow::closeEvent(event);
}

void Vtl15CwsMain::mousePressEvent(QMouseEvent* event)
{
    // A click beside every sub-window leaves none active.
    if (m_ui.mdiArea)
        m_ui.mdiArea->setActiveSubWindow(nullptr);
    event->accept();
}

void Vtl15CwsMain::slotExit()
{
    close();
}

void Vtl15CwsMain::slotCloseActiveSubWindow()
{
    if (m_ui.mdiArea)
        m_ui.mdiArea->closeActiveSubWindow();
}

void Vtl15CwsMain::slotCloseAllSubWindows()
{
    if (m_ui.mdiArea)
        m_ui.mdiArea->closeAllSubWindows();
}

void Vtl15CwsMain::slotTileSubWindows()
{
    if (m_ui.mdiArea)
        m_ui.mdiArea->tileSubWindows();
}

void Vtl15CwsMain::slotCascadeSubWindows()
{
    if (m_ui.mdiArea)
        m_ui.mdiArea->cascadeSubWindows();
}

void Vtl15CwsMain::activateSubWindowAt(int step)
{
    if (!m_ui.mdiArea)
        return;
    const QList<QMdiSubWindow*> windows = m_ui.mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    const int active = windows.indexOf(m_ui.mdiArea->activeSubWindow());
    int next = 0;
    if (step > 0)
        next = active + 1 < windows.size() ? active + 1 : 0;
    else
        next = active >= 1 ? active - 1 : windows.size() - 1;
    m_ui.mdiArea->setActiveSubWindow(windows.at(next));
}

void Vtl15CwsMain::slotActivateNextSubWindow()
{
    activateSubWindowAt(1);
}

void Vtl15CwsMain::slotActivatePreviousSubWindow()
{
    activateSubWindowAt(-1);
}

void Vtl15CwsMain::slotUpdateWindowMenu()
{
    if (!m_ui.mdiArea)
        return;
    QMenu* menu = m_ui.menuWindow;
    menu->clear();
    for (QAction* command : qAsConst(m_windowCommands)) {
        if (command)
            menu->addAction(command);
        else
            menu->addSeparator();
    }
    const QList<QMdiSubWindow*> windows = m_ui.mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* window : windows) {
        QAction* entry = menu->addAction(window->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(window == m_ui.mdiArea->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, chosen = QPointer<QMdiSubWindow>(window)] {
            if (chosen)
                emit signalSubWindowChosen(chosen.data());
        });
    }
    updateDocumentActions(documentActionMode());
    emitAnalysisActivity();
}

void Vtl15CwsMain::emitAnalysisActivity()
{
    QMdiSubWindow* active = m_ui.mdiArea ? m_ui.mdiArea->activeSubWindow() : nullptr;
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
    if (wizard)
        connect(wizard, &QDialog::finished, this, &Vtl15CwsMain::slotConnectionWizardFinished,
                Qt::UniqueConnection);
}

int Vtl15CwsMain::runConnectionWizard()
{
    if (!m_connectionDialog && m_connectionDialogSource)
        m_connectionDialogSource(); // hands the wizard over through setConnectionDialog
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
    QMdiSubWindow* active = m_ui.mdiArea ? m_ui.mdiArea->activeSubWindow() : nullptr;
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
    message->setContent(Vtl15Cdg::ButtonSet_Ok, tr("Help"), QLatin1String(kHelpMessageIcon),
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
        // The tracker read every built-in definition when it started.
        const Norms::NormData* builtIn = tracker->builtInData(file);
        if (!builtIn)
            continue;
        // Revisions are numbers: a user copy of revision 10 is newer than a built-in 9.
        if (tracker->normProperties(file).revision() >= builtIn->revision())
            continue;
        const Status written =
            NormTracker::writeNormFile(tracker->userNormFolder() + file, *builtIn);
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

bool Vtl15CwsMain::programUpdatesEnabled()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->updates().isEnabled();
}

bool Vtl15CwsMain::firmwareUpdatesEnabled()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->updates().isFirmware();
}

Vtl15CmgVersion Vtl15CwsMain::ignoredUpdateVersion()
{
    return Vtl15CmgVersion::fromString(Vtl15CagPresenterConfiguration::instance()
                                           ->configuration()
                                           ->updates()
                                           .ignoredUpdateVersion());
}

int Vtl15CwsMain::checkProgramUpdate(const Vtl15CmgVersion& ignoredVersion)
{
    const Updates::NewVersionInformationGetter offer;
    if (!offer.isValid())
        return ProgramUpdate_NotConnected;
    // Versions compare field by field as numbers: 4.10.0 is newer than 4.9.0.
    if (!(offer.version() > ignoredVersion))
        return ProgramUpdate_Skipped;
    if (!(offer.version() > applicationVersion()))
        return ProgramUpdate_NotNeeded;
    Vtl::NewVersionDialog question(this);
    if (question.exec() == 1) {
        Vtl::NewVersionInstallationHandler installer(this);
        if (installer.install(offer.installerUrl(), offer.installerMd5()))
            return ProgramUpdate_InstallerStarted;
        Vtl::NewVersionInstallationFailureDialog failure(this);
        failure.exec();
        return ProgramUpdate_Failed;
    }
    Vtl15CagPresenterConfiguration::instance()->configuration()->updates().setIgnoredUpdateVersion(
        question.isDontAskAgainChecked() ? offer.version().toString() : QStringLiteral("0.0.0"));
    Vtl15CagConfigurationTracker::instance()->saveUserSettings();
    return ProgramUpdate_Skipped;
}

bool Vtl15CwsMain::checkFirmwareUpdates()
{
    if (!firmwareUpdatesEnabled())
        return false;
    if (!Vtl::StartupUpdateCheck::checkFirmware(this)) {
        // Nothing of the check could be kept; the user is told rather than left believing the
        // firmware is up to date.
        showOnlineUpdateMessage(QString::fromLatin1(kNotConnectedIcon),
                                tr("Cannot access firmware directory"));
        return false;
    }
    return true;
}

void Vtl15CwsMain::showOnlineUpdateMessage(const QString& iconPath, const QString& text)
{
    Vtl15Cdg message(this);
    message.setObjectName(QStringLiteral("onlineUpdateMessage"));
    message.setContent(Vtl15Cdg::ButtonSet_Ok, tr("ONLINE_UPDATES"), iconPath,
                       {text.toHtmlEscaped()});
    message.exec();
}

void Vtl15CwsMain::slotActionOnlineUpdate()
{
    // This check offers what the server lists now; the start-up's, still asking or with its
    // answer on the way, offers nothing besides it.
    for (Vtl::StartupUpdateCheck* check : findChildren<Vtl::StartupUpdateCheck*>())
        check->withdrawOffer();
    // The command offers every newer version, also one the user asked not to be offered again.
    const int result = checkProgramUpdate(Vtl15CmgVersion());
    switch (result) {
    case ProgramUpdate_InstallerStarted: QCoreApplication::quit(); break;
    case ProgramUpdate_NotNeeded:
        showOnlineUpdateMessage(QString::fromLatin1(kNoUpdateNeededIcon), tr("UPDATE_NOT_NEEDED"));
        checkFirmwareUpdates();
        break;
    case ProgramUpdate_Skipped: checkFirmwareUpdates(); break;
    case ProgramUpdate_Failed:
        showOnlineUpdateMessage(QString::fromLatin1(kUpdateFailedIcon), tr("UPDATE_FAILED"));
        break;
    case ProgramUpdate_NotConnected:
        showOnlineUpdateMessage(QString::fromLatin1(kNotConnectedIcon), tr("UPDATE_NOT_CONNECTED"));
        break;
    default: qWarning() << "unsupported value " << result; break;
    }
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
    // Centred over the work area rather than the whole window, which would put it over the
    // tool bar beside the area (as wide as the longer languages' texts).
    if (const QWidget* workArea = centralWidget())
        dialog.placeWithin(QRect(workArea->mapToGlobal(QPoint(0, 0)), workArea->size()));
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
    runEraseData(false);
}

void Vtl15CwsMain::runEraseData(bool formatAtOnce)
{
    const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
    if (!capabilities || !capabilities->allowsOnlineWork())
        return;
    EraseDataMainScreens eraseScreens;
    Vtl15CdeEraseData dialog(this, &eraseScreens);
    if (formatAtOnce)
        QTimer::singleShot(0, &dialog, &Vtl15CdeEraseData::slotButtonFormat);
    dialog.exec();
}

void Vtl15CwsMain::slotDiskFormatAdvised(Vtl15::Vtl15CmgAnalyzerUnit unit)
{
    const QString serial = unit.medium().serial();
    if (m_connectionDialog && m_connectionDialog->isVisible()) {
        m_formatAdvisedSerial = serial;
        return;
    }
    offerDiskFormat(serial);
}

void Vtl15CwsMain::slotConnectionWizardFinished()
{
    if (m_formatAdvisedSerial.isEmpty())
        return;
    const QString serial = m_formatAdvisedSerial;
    m_formatAdvisedSerial.clear();
    // After the wizard's exec has returned, not inside it.
    QTimer::singleShot(0, this, [this, serial] { offerDiskFormat(serial); });
}

void Vtl15CwsMain::offerDiskFormat(const QString& serial)
{
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    // The analyzer went away meanwhile: there is no card to format.
    if (!present.isValid() || present.medium().serial() != serial)
        return;
    runEraseData(true);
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
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(unit.medium());
    if (!capabilities) {
        qWarning() << "unable to find capabilities";
        return false;
    }
    return capabilities->supportsDataAnalysis();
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
    const PresentJobs jobs(isConnected);
    for (const OnlineAction& row : kOnlineActions) {
        if (QAction* entry = action(QString::fromLatin1(row.objectName)))
            entry->setEnabled(jobs.allows(row.need));
    }
    if (screens()) {
        for (const OnlineScreen& row : kOnlineScreens) {
            if (!jobs.allows(row.need))
                screens()->closeScreen(row.type);
        }
    }
    if (isConnected) {
        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
                &Vtl15CwsMain::slotTaskDiskSizeCompleted, Qt::UniqueConnection);
        admiral->queueTask(Vtl15CmgTask(presentUnit(), Vtl15CmotDiskSize(false)));
    }
    setLiveModeScreenActive(isConnected);
    if (isConnected)
        resumeLiveModeScreen();
    updateDisconnectAction();
}

void Vtl15CwsMain::resumeLiveModeScreen()
{
    Vtl15CwsLiveMode* screen = openLiveModeScreen();
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    const Vtl15ImtcCapabilities* capabilities = presentCapabilities();
    // A read already under way (Live mode pressed meanwhile) brings the same.
    if (!screen || !unit.isValid() || !capabilities || !capabilities->allowsOnlineWork()
        || m_watchingTasks)
        return;
    Vtl15IclUsage* controller = Vtl15CagTaskCommanderTransfer::presentLiveController();
    if (!controller)
        return;
    std::list<Vtl15CmgTask> tasks;
    const bool readSettings =
        !settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Remote).isLoaded();
    if (readSettings)
        tasks.push_back(Vtl15CmgTask(unit, ReadRemoteSettingsTelegram()));
    controller->resetLiveMode();
    tasks.push_back(Vtl15CmgTask(unit, Vtl15CmotAnalyzerStatus()));
    // It waits for the fresh status before it shows live data again.
    screen->clearStatusReceived();
    watchTasks();
    if (readSettings)
        settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Local).setReadFromAnalyzer(true);
    if (!queueTasks(tasks)) {
        settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Local)
            .setReadFromAnalyzer(false);
        unwatchTasks();
    }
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

void Vtl15CwsMain::slotConnectionLost(Vtl15::Status eStatus)
{
    updateDisconnectAction();
    // A link that went away is a lost connection. The transfer commander gives another failure
    // only for a memory card, whose files could not be read (or which was taken out): the user
    // is told that, not of a connection that a card does not have.
    const bool cardFailed = eStatus != Status_Ok && eStatus != Status_NotConnected;
    Vtl15IdgMessages::exec(cardFailed ? Message_CardMissing : Message_ConnectionLost);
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
    // The edited settings are being replaced by the analyzer's until the read has completed.
    settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Local).setReadFromAnalyzer(true);
    // The read's completion is watched on the transfer commander's thread too: this thread
    // waits (the admiral relays completions through it), and a read that failed at once would
    // otherwise keep it waiting the whole 30 s.
    const auto failed = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::Connection failure;
    if (Vtl15IagTaskCommander* commander = Vtl15CagTaskAdmiral::instance()->transferCommander())
        failure = connect(
            commander, &Vtl15IagTaskCommander::signalTaskCompleted, this,
            [read = tasks.front(), failed](const Vtl15CmgTask& task) {
                const Vtl15Imo* operation = task.operation();
                if (operation && task.isSameTask(read) && operation->status() != Status_Ok
                    && operation->status() != Status_Analyzer_NormFileError)
                    failed->store(true);
            },
            Qt::DirectConnection);
    // A refused task would never load the settings: no 30 s wait for it.
    if (!queueTasks(tasks)) {
        disconnect(failure);
        qWarning() << "unable to queue task";
        settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Local)
            .setReadFromAnalyzer(false);
        unwatchTasks();
        return false;
    }
    const bool loaded = waitForRemoteSettings(remote, kRemoteSettingsTimeoutMs, *failed);
    disconnect(failure);
    if (!loaded) {
        if (failed->load())
            qWarning() << "analyzer settings not read";
        else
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
        settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Local)
            .setReadFromAnalyzer(false);
        unwatchTasks();
        return;
    }
    switch (operation->type()) {
    case Vtl15Imo::Operation_AnalyzerStatus:
        // Without a live controller (the connection moved on meanwhile) there is no one to ask,
        // and the wait still ends with the last task.
        if (Vtl15IclUsage* controller = Vtl15CagTaskCommanderTransfer::presentLiveController())
            controller->requestAnalyzerStatus();
        else
            qWarning() << "unable to obtain controller";
        break;
    case Vtl15Imo::Operation_SettingsReadRemote:
        settingsDocument(Vtl15CagPresenterSettings::SettingsSource_Local)
            .setReadFromAnalyzer(false);
        // Read, but some points' norm files are missing on the analyzer: they are named.
        if (status == Status_Analyzer_NormFileError)
            showMissingNormFilesMessage(task.unit(), kNormMessageSettings);
        break;
    default:
        qWarning().noquote() << "Unsupported operation: "
                             << Vtl15Imo::operationName(operation->type());
        return;
    }
    if (m_pendingTasks.isEmpty())
        unwatchTasks();
}

} // namespace Vtl15
