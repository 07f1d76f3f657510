#include "Vtl15CwiConfiguration.h"

#include "ConfigurationFileChoice.h"
#include "NormTracker.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagScreenGeometry.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CdfAnalysis.h"
#include "Vtl15CdfApplication.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CdfLiveMode.h"
#include "Vtl15CdfMedia.h"
#include "Vtl15CdfReport.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpe.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwvStandardAdditional.h"
#include "Vtl15CwvStandardBase.h"
#include "Vtl15CwvStandardEvents.h"
#include "Vtl15CwvStandardHarmonics.h"
#include "Vtl15CwvStandardInterharmonics.h"
#include "Vtl15Icc.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QToolBar>

namespace Vtl15 {

namespace {

struct PageRow
{
    const char* icon;
    const char* help;
};

// The option pages in stacked-widget order: their tool-bar icons and help pages.
const PageRow kPages[Vtl15CwiConfiguration::kPageCount] = {
    {"icon_main_settings.png", "qthelp://oqt/doc/html/application_configuration_Chapter1.html"},
    {"icon_analyzer_settings.png", "qthelp://oqt/doc/html/application_configuration_Chapter2.html"},
    {"icon_live_mode_settings.png",
     "qthelp://oqt/doc/html/application_configuration_Chapter3.html"},
    {"icon_color_settings.png", "qthelp://oqt/doc/html/application_configuration_Chapter4.html"},
    {"icon_data_analyze_settings.png",
     "qthelp://oqt/doc/html/application_configuration_Chapter5.html"},
    {"icon_raport_settings.png", "qthelp://oqt/doc/html/application_configuration_Chapter6.html"},
    {"icon_connection_settings.png",
     "qthelp://oqt/doc/html/application_configuration_Chapter7.html"},
};

constexpr int kApplicationPage = 0;
constexpr int kSettingsPage = 1;
constexpr int kLiveModePage = 2;
constexpr int kAnalysisPage = 3;
constexpr int kImportPage = 4;
constexpr int kReportPage = 5;
constexpr int kMediaPage = 6;
constexpr int kOtherLanguage = 3;
constexpr int kLargeIconPx = 48;
constexpr int kSmallIconPx = 24;

const char kIconFolder[] = ":/pixmaps/dialogs/configuration/generals/";
const char kFactoryIcon[] = "icon_restore_factory_settings.png";
const char kLoadIcon[] = "icon_load_settings.png";
const char kSaveAsIcon[] = "icon_save_settings_as.png";

Qt::ToolButtonStyle configuredToolButtonStyle()
{
    return Vtl15CagPresenterConfiguration::instance()
               ->configuration()
               ->display()
               .isTextUnderIconOnToolBar()
        ? Qt::ToolButtonTextUnderIcon
        : Qt::ToolButtonIconOnly;
}

// The norm editors of the recording defaults and norms page, editable.
QWidget* normEditor(int page, QWidget* parent)
{
    switch (page) {
    case Vtl15CdfSettings::Page_Basic: {
        // The page scrolls within itself: it fills the editor rather than stand as a small box.
        auto* basic = new Vtl15CwvStandardBase(parent);
        basic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        return basic;
    }
    case Vtl15CdfSettings::Page_Harmonics: return new Vtl15CwvStandardHarmonics(parent);
    case Vtl15CdfSettings::Page_Events: return new Vtl15CwvStandardEvents(parent);
    case Vtl15CdfSettings::Page_Additional: return new Vtl15CwvStandardAdditional(parent);
    case Vtl15CdfSettings::Page_Interharmonics: return new Vtl15CwvStandardInterharmonics(parent);
    default: return nullptr;
    }
}

} // namespace

const Vtl15CmgMap<int, int>& Vtl15CwiConfiguration::languageByCountry()
{
    // The language group's country to the translator's language number. Spain gives 6 here,
    // unlike the main window's language menu.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(QLocale::China), 14) << qMakePair(int(QLocale::Germany), 8)
        << qMakePair(int(QLocale::Hungary), 16) << qMakePair(int(QLocale::Macau), 15)
        << qMakePair(int(QLocale::Mexico), 7) << qMakePair(int(QLocale::Netherlands), 2)
        << qMakePair(int(QLocale::Poland), 5) << qMakePair(int(QLocale::RussianFederation), 9)
        << qMakePair(int(QLocale::Spain), 6) << qMakePair(int(QLocale::Turkey), 13)
        << qMakePair(int(QLocale::Ukraine), 12) << qMakePair(int(QLocale::UnitedKingdom), 1)
        << qMakePair(int(QLocale::UnitedStates), 0);
    return table;
}

int Vtl15CwiConfiguration::languageForCountry(int country, int systemCountry)
{
    if (country == QLocale::AnyCountry)
        country = systemCountry;
    return languageByCountry().value(country, kOtherLanguage);
}

Vtl15CwiConfiguration::Vtl15CwiConfiguration(QWidget* parent)
    : QMainWindow(parent)
{
    m_ui.setupUi(this);
    m_pageActions = {m_ui.actionTB1, m_ui.actionTB2, m_ui.actionTB3, m_ui.actionTB4,
                     m_ui.actionTB5, m_ui.actionTB6, m_ui.actionTB7};
    m_ui.widget_2->setEditorFactory(&normEditor);
    // Like every other page, the live-mode page edits a copy of what the program uses: a copy of
    // the user's file would undo a Load, a Factory or a Save As at the next Save.
    m_ui.widget_3->setCopySource([](Vtl15Cpl& copy) {
        copy.assignUserSettings(*Vtl15CagPresenterLiveMode::instance()->liveMode());
    });
    updateIcons();
    setContextMenuPolicy(Qt::NoContextMenu);
    m_ui.toolBar->setToolButtonStyle(configuredToolButtonStyle());

    const QList<void (Vtl15CwiConfiguration::*)()> pageSlots = {
        &Vtl15CwiConfiguration::slotClicked1, &Vtl15CwiConfiguration::slotClicked2,
        &Vtl15CwiConfiguration::slotClicked3, &Vtl15CwiConfiguration::slotClicked4,
        &Vtl15CwiConfiguration::slotClicked5, &Vtl15CwiConfiguration::slotClicked6,
        &Vtl15CwiConfiguration::slotClicked7};
    for (int index = 0; index < kPageCount; ++index)
        connect(m_pageActions[index], &QAction::triggered, this, pageSlots.at(index));
    connect(m_ui.actionFactory, &QAction::triggered, this, &Vtl15CwiConfiguration::slotFactory);
    connect(m_ui.actionLoad, &QAction::triggered, this, &Vtl15CwiConfiguration::slotLoad);
    connect(m_ui.actionSaveAs, &QAction::triggered, this, &Vtl15CwiConfiguration::slotSaveAs);
    connect(m_ui.toolButton_save, &QToolButton::clicked, this, &Vtl15CwiConfiguration::slotSave);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this,
            &Vtl15CwiConfiguration::slotCancel);

    m_ui.widget_1->setHelpPage(QString::fromLatin1(kPages[kApplicationPage].help));
    m_ui.widget_2->setHelpPage(QString::fromLatin1(kPages[kSettingsPage].help));
    m_ui.widget_3->setHelpPage(QString::fromLatin1(kPages[kLiveModePage].help));
    m_ui.widget_4->setHelpPage(QString::fromLatin1(kPages[kAnalysisPage].help));
    m_ui.widget_7->setHelpPage(QString::fromLatin1(kPages[kMediaPage].help));
    m_ui.widget_5->setHelpPage(QString::fromLatin1(kPages[kImportPage].help));
    m_ui.widget_6->setHelpPage(QString::fromLatin1(kPages[kReportPage].help));
    connect(m_ui.widget_5, &Vtl15CdfImport::signalEnableAccept, this,
            &Vtl15CwiConfiguration::slotEnabledAccept);
    showPage(kApplicationPage);

    connect(Vtl15CagConfigurationTracker::instance(),
            &Vtl15CagConfigurationTracker::signalConfigChanged, this,
            &Vtl15CwiConfiguration::slotUpdate);
    // A norm chosen in the norm settings tree (or a change of the norm files) is shown by the
    // norm settings page itself; reloading every page for it threw away their unsaved edits.

    setWindowFlags(Qt::Widget);
    show();
}

void Vtl15CwiConfiguration::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CwiConfiguration::updateIcons()
{
    const bool large = Vtl15CagScreenGeometry().isHighResolution();
    const int size = large ? kLargeIconPx : kSmallIconPx;
    const QString prefix = QString::fromLatin1(kIconFolder) + (large ? "hd_" : "");
    m_ui.toolBar->setIconSize(QSize(size, size));
    for (int index = 0; index < kPageCount; ++index)
        m_pageActions[index]->setIcon(QIcon(prefix + kPages[index].icon));
    m_ui.actionFactory->setIcon(QIcon(prefix + kFactoryIcon));
    m_ui.actionLoad->setIcon(QIcon(prefix + kLoadIcon));
    m_ui.actionSaveAs->setIcon(QIcon(prefix + kSaveAsIcon));
}

Vtl15Cpc* Vtl15CwiConfiguration::editedConfiguration() const
{
    return m_ui.widget_1 ? &m_ui.widget_1->editedConfiguration() : nullptr;
}

Vtl15CpaConfiguration* Vtl15CwiConfiguration::editedPresentationConfiguration()
{
    return m_ui.widget_4 ? &m_ui.widget_4->configuration() : nullptr;
}

void Vtl15CwiConfiguration::showPage(int index)
{
    if (index < 0 || index >= kPageCount || !m_pageActions[index]->isEnabled())
        return;
    m_ui.stackedWidget->setCurrentIndex(index);
}

void Vtl15CwiConfiguration::slotClicked1()
{
    showPage(0);
}
void Vtl15CwiConfiguration::slotClicked2()
{
    showPage(1);
}
void Vtl15CwiConfiguration::slotClicked3()
{
    showPage(2);
}
void Vtl15CwiConfiguration::slotClicked4()
{
    showPage(3);
}
void Vtl15CwiConfiguration::slotClicked5()
{
    showPage(4);
}
void Vtl15CwiConfiguration::slotClicked6()
{
    showPage(5);
}
void Vtl15CwiConfiguration::slotClicked7()
{
    showPage(6);
}

void Vtl15CwiConfiguration::slotEnabledAccept(bool isEnabled)
{
    m_ui.toolButton_save->setEnabled(isEnabled);
    m_ui.actionSaveAs->setEnabled(isEnabled);
}

void Vtl15CwiConfiguration::reloadPages()
{
    m_ui.widget_1->reloadFromPresenter();
    m_ui.widget_3->reload();
    m_ui.widget_4->reloadFromPresenter();
    m_ui.widget_5->reloadFromPresenter();
    m_ui.widget_6->reloadFromPresenter();
    m_ui.widget_7->reloadFromPresenter();
    m_ui.widget_1->refresh();
    // The norm settings page keeps no copy of its own: it shows the norm tracker's norms and the
    // application page's configuration.
    m_ui.widget_2->refresh();
    m_ui.widget_3->refresh();
    m_ui.widget_7->refresh();
}

void Vtl15CwiConfiguration::storePages()
{
    Vtl15Cpc* committed = Vtl15CagPresenterConfiguration::instance()->configuration();
    *committed = m_ui.widget_1->editedConfiguration();
    // The data analysis page's groups win over the same groups of the application page's copy.
    committed->importConfig() = m_ui.widget_5->importConfig();
    committed->curves().curveLimits() = m_ui.widget_5->curves().curveLimits();
    committed->tariffs() = m_ui.widget_5->tariffs();
    *Vtl15CagPresenterReport::instance()->userAdditionalData() = *m_ui.widget_6->reportData();
    Vtl15CagPresenterExport::instance()->exportModel()->reportSettings() =
        m_ui.widget_6->csvSettings();
    // Only the user settings of the six views: the presenter's live data and status stay.
    Vtl15CagPresenterLiveMode::instance()->liveMode()->assignUserSettings(
        m_ui.widget_3->liveMode());
    // Before the colour settings page was ever shown it leaves the presenter's colours as they are.
    m_ui.widget_4->storeToPresenter();
    *Vtl15CagPresenterMedia::instance()->media() = m_ui.widget_7->media();
    NormTracker::instance()->commitEditedNorms();
    applyToolButtonStyle();
}

void Vtl15CwiConfiguration::applyToolButtonStyle()
{
    const Qt::ToolButtonStyle style = configuredToolButtonStyle();
    QWidget* top = window();
    const QList<QToolBar*> bars = top->findChildren<QToolBar*>();
    for (QToolBar* bar : bars)
        bar->setToolButtonStyle(style);
    m_ui.toolBar->setToolButtonStyle(style);
}

void Vtl15CwiConfiguration::slotUpdate()
{
    reloadPages();
    update();
}

void Vtl15CwiConfiguration::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    slotUpdate();
}

void Vtl15CwiConfiguration::slotSave()
{
    Vtl15CagConfigurationTracker* tracker = Vtl15CagConfigurationTracker::instance();
    storePages();
    const QString path = tracker->currentFilePath();
    const Status status = path.isEmpty() ? tracker->saveUserSettings() : tracker->saveAs(path);
    if (status != Status_Ok)
        qWarning() << "couldn't save the program configuration" << statusToString(status);
    NormTracker* norms = NormTracker::instance();
    norms->commitEditedNorms();
    norms->writeUserNorms();

    const int country = int(m_ui.widget_1->editedConfiguration().language().country());
    Vtl15CagTranslator::instance()->setLanguage(
        languageForCountry(country, int(QLocale::system().country())));
    // The program uses the edits already, but they are not in the file: the window stays open
    // instead of closing as if they were kept.
    if (status != Status_Ok) {
        Vtl15IdgMessages::exec(Message_OperationError);
        return;
    }
    closeScreenWindow();
}

void Vtl15CwiConfiguration::slotSaveAs()
{
    ConfigurationFileChoice* choice = ConfigurationFileChoice::installed();
    const QString path = choice ? choice->chooseFile(FileDialogType_SaveConfiguration) : QString();
    if (path.isEmpty())
        return;
    // What the pages show goes into the file: their edits are taken over first, as Save does.
    storePages();
    const Status status = Vtl15CagConfigurationTracker::instance()->saveAs(path);
    if (status != Status_Ok) {
        qWarning() << "couldn't save the program configuration" << statusToString(status);
        Vtl15IdgMessages::exec(Message_OperationError);
    }
}

void Vtl15CwiConfiguration::slotLoad()
{
    ConfigurationFileChoice* choice = ConfigurationFileChoice::installed();
    const QString path = choice ? choice->chooseFile(FileDialogType_OpenConfiguration) : QString();
    if (path.isEmpty())
        return;
    Vtl15CagConfigurationTracker::instance()->slotFileChanged(path);
    slotUpdate();
}

void Vtl15CwiConfiguration::slotFactory()
{
    if (Vtl15IdgMessages::exec(Message_FactoryConfiguration) != 1)
        return;
    NormTracker::instance()->restoreUserNorms();
    Vtl15Icc().loadFactorySettings();
    slotUpdate();
}

void Vtl15CwiConfiguration::slotCancel()
{
    // The norm editors change the tracker's edited copies at once: Cancel drops those edits as
    // it drops the other pages' working copies, or the next Save would store them.
    NormTracker::instance()->writeTemporaryNorms();
    reloadPages();
    closeScreenWindow();
}

void Vtl15CwiConfiguration::closeScreenWindow()
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* subWindow = qobject_cast<QMdiSubWindow*>(widget)) {
            subWindow->close();
            return;
        }
    }
}

} // namespace Vtl15
