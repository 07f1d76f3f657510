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
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

struct PageRow
{
    const char* action;
    const char* text;
    const char* shortcut;
    const char* icon;
    const char* page;
    const char* layout;
    const char* help;
};

// The option pages in stacked-widget order.
const PageRow kPages[Vtl15CwiConfiguration::kPageCount] = {
    {"actionTB1", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiConfiguration", "Main settings"), "Ctrl+F1",
     "icon_main_settings.png", "Application_page", "gridLayout_2",
     "qthelp://oqt/doc/html/application_configuration_Chapter1.html"},
    {"actionTB2", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiConfiguration", "Recording settings"),
     "Ctrl+F2", "icon_analyzer_settings.png", "Settings_page", "gridLayout_5",
     "qthelp://oqt/doc/html/application_configuration_Chapter2.html"},
    {"actionTB3", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiConfiguration", "Live mode"), "Ctrl+F3",
     "icon_live_mode_settings.png", "Mode_page", "gridLayout",
     "qthelp://oqt/doc/html/application_configuration_Chapter3.html"},
    {"actionTB4", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiConfiguration", "Color settings"), "Ctrl+F4",
     "icon_color_settings.png", "Analysis_page", "gridLayout_4",
     "qthelp://oqt/doc/html/application_configuration_Chapter4.html"},
    {"actionTB5", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiConfiguration", "Data analysis"), "Ctrl+F5",
     "icon_data_analyze_settings.png", "Import_page", "gridLayout_7",
     "qthelp://oqt/doc/html/application_configuration_Chapter5.html"},
    {"actionTB6", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiConfiguration", "Report settings"), "Ctrl+F6",
     "icon_raport_settings.png", "Report_page", "gridLayout_6",
     "qthelp://oqt/doc/html/application_configuration_Chapter6.html"},
    {"actionTB7", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiConfiguration", "Media settings"), "Ctrl+F7",
     "icon_connection_settings.png", "Media_page", "gridLayout_8",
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
constexpr int kWindowWidthPx = 936;
constexpr int kWindowHeightPx = 619;
constexpr int kStackMinimumWidthPx = 800;
constexpr int kButtonIconPx = 24;
constexpr int kButtonMinimumWidthPx = 100;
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

QToolButton* addButton(QWidget* parent, QHBoxLayout* layout, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(kButtonIconPx, kButtonIconPx));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumWidth(kButtonMinimumWidthPx);
    layout->addWidget(button);
    return button;
}

// The norm editors of the recording defaults and norms page, editable.
QWidget* normEditor(int page, QWidget* parent)
{
    switch (page) {
    case Vtl15CdfSettings::Page_Basic: return new Vtl15CwvStandardBase(parent);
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
    buildForm();
    updateIcons();
    setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar->setToolButtonStyle(configuredToolButtonStyle());

    const QList<void (Vtl15CwiConfiguration::*)()> pageSlots = {
        &Vtl15CwiConfiguration::slotClicked1, &Vtl15CwiConfiguration::slotClicked2,
        &Vtl15CwiConfiguration::slotClicked3, &Vtl15CwiConfiguration::slotClicked4,
        &Vtl15CwiConfiguration::slotClicked5, &Vtl15CwiConfiguration::slotClicked6,
        &Vtl15CwiConfiguration::slotClicked7};
    for (int index = 0; index < kPageCount; ++index)
        connect(m_pageActions[index], &QAction::triggered, this, pageSlots.at(index));
    connect(m_actionFactory, &QAction::triggered, this, &Vtl15CwiConfiguration::slotFactory);
    connect(m_actionLoad, &QAction::triggered, this, &Vtl15CwiConfiguration::slotLoad);
    connect(m_actionSaveAs, &QAction::triggered, this, &Vtl15CwiConfiguration::slotSaveAs);
    connect(m_save, &QToolButton::clicked, this, &Vtl15CwiConfiguration::slotSave);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CwiConfiguration::slotCancel);

    m_applicationPage->setHelpPage(QString::fromLatin1(kPages[kApplicationPage].help));
    m_settingsPage->setHelpPage(QString::fromLatin1(kPages[kSettingsPage].help));
    m_liveModePage->setHelpPage(QString::fromLatin1(kPages[kLiveModePage].help));
    m_analysisPage->setHelpPage(QString::fromLatin1(kPages[kAnalysisPage].help));
    m_mediaPage->setHelpPage(QString::fromLatin1(kPages[kMediaPage].help));
    m_importPage->setHelpPage(QString::fromLatin1(kPages[kImportPage].help));
    m_reportPage->setHelpPage(QString::fromLatin1(kPages[kReportPage].help));
    connect(m_importPage, &Vtl15CdfImport::signalEnableAccept, this,
            &Vtl15CwiConfiguration::slotEnabledAccept);
    showPage(kApplicationPage);

    connect(Vtl15CagConfigurationTracker::instance(),
            &Vtl15CagConfigurationTracker::signalConfigChanged, this,
            &Vtl15CwiConfiguration::slotUpdate);
    connect(NormTracker::instance(), &NormTracker::signalPresentationChanged, this,
            &Vtl15CwiConfiguration::slotUpdate);

    setWindowFlags(Qt::Widget);
    show();
}

void Vtl15CwiConfiguration::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CwiConfiguration"));
    resize(kWindowWidthPx, kWindowHeightPx);
    setDocumentMode(false);
    for (int index = 0; index < kPageCount; ++index) {
        m_pageActions[index] = new QAction(this);
        m_pageActions[index]->setObjectName(QString::fromLatin1(kPages[index].action));
        m_pageActions[index]->setShortcut(
            QKeySequence(QString::fromLatin1(kPages[index].shortcut)));
    }
    m_actionFactory = new QAction(this);
    m_actionFactory->setObjectName(QStringLiteral("actionFactory"));
    m_actionFactory->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    m_actionLoad = new QAction(this);
    m_actionLoad->setObjectName(QStringLiteral("actionLoad"));
    m_actionLoad->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    m_actionSaveAs = new QAction(this);
    m_actionSaveAs->setObjectName(QStringLiteral("actionSaveAs"));
    m_actionSaveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(central);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setMinimumWidth(kStackMinimumWidthPx);
    for (int index = 0; index < kPageCount; ++index) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(kPages[index].page));
        auto* layout = new QGridLayout(page);
        layout->setObjectName(QString::fromLatin1(kPages[index].layout));
        layout->setContentsMargins(0, 0, 0, 0);
        m_stack->addWidget(page);
    }
    m_applicationPage = new Vtl15CdfApplication(m_stack->widget(kApplicationPage));
    m_applicationPage->setObjectName(QStringLiteral("widget_1"));
    m_stack->widget(kApplicationPage)->layout()->addWidget(m_applicationPage);
    m_settingsPage = new Vtl15CdfSettings(m_stack->widget(kSettingsPage));
    m_settingsPage->setEditorFactory(&normEditor);
    m_settingsPage->setObjectName(QStringLiteral("widget_2"));
    m_stack->widget(kSettingsPage)->layout()->addWidget(m_settingsPage);
    m_liveModePage = new Vtl15CdfLiveMode(m_stack->widget(kLiveModePage));
    // Like every other page, the live-mode page edits a copy of what the program uses: a copy of
    // the user's file would undo a Load, a Factory or a Save As at the next Save.
    m_liveModePage->setCopySource([](Vtl15Cpl& copy) {
        copy.assignUserSettings(*Vtl15CagPresenterLiveMode::instance()->liveMode());
    });
    m_liveModePage->setObjectName(QStringLiteral("widget_3"));
    m_stack->widget(kLiveModePage)->layout()->addWidget(m_liveModePage);
    m_analysisPage = new Vtl15CdfAnalysis(m_stack->widget(kAnalysisPage));
    m_analysisPage->setObjectName(QStringLiteral("widget_4"));
    m_stack->widget(kAnalysisPage)->layout()->addWidget(m_analysisPage);
    m_mediaPage = new Vtl15CdfMedia(m_stack->widget(kMediaPage));
    m_mediaPage->setObjectName(QStringLiteral("widget_7"));
    m_stack->widget(kMediaPage)->layout()->addWidget(m_mediaPage);
    m_importPage = new Vtl15CdfImport(m_stack->widget(kImportPage));
    m_importPage->setObjectName(QStringLiteral("widget_5"));
    m_stack->widget(kImportPage)->layout()->addWidget(m_importPage);
    m_reportPage = new Vtl15CdfReport(m_stack->widget(kReportPage));
    m_reportPage->setObjectName(QStringLiteral("widget_6"));
    m_stack->widget(kReportPage)->layout()->addWidget(m_reportPage);
    m_stack->setCurrentIndex(kApplicationPage);
    grid->addWidget(m_stack, 0, 0);

    auto* line = new QFrame(central);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(8);
    buttons->setContentsMargins(9, 4, 9, 4);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_save = addButton(central, buttons, "toolButton_save",
                       ":/pixmaps/qssimages/general/icon_configm_action.png");
    m_cancel = addButton(central, buttons, "toolButton_cancel",
                         ":/pixmaps/qssimages/general/icon_cancel_action.png");
    grid->addLayout(buttons, 2, 0);
    setCentralWidget(central);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    for (QAction* action : m_pageActions)
        m_toolBar->addAction(action);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actionFactory);
    m_toolBar->addAction(m_actionLoad);
    m_toolBar->addAction(m_actionSaveAs);
    retranslate();
}

void Vtl15CwiConfiguration::retranslate()
{
    for (int index = 0; index < kPageCount; ++index) {
        const QString text = tr(kPages[index].text);
        m_pageActions[index]->setText(text);
        m_pageActions[index]->setToolTip(text);
    }
    m_actionFactory->setText(tr("Factory"));
    m_actionFactory->setToolTip(QString());
    m_actionLoad->setText(tr("Load"));
    m_actionSaveAs->setText(tr("SaveAs"));
    m_applicationPage->setProperty("class", tr("AppConfigScreen"));
    m_save->setText(tr("Save"));
    m_save->setShortcut(QKeySequence(tr("Ctrl+Enter")));
    m_cancel->setText(tr("Cancel"));
    m_cancel->setShortcut(QKeySequence(tr("Ctrl+W")));
    m_toolBar->setWindowTitle(tr("toolBar"));
}

void Vtl15CwiConfiguration::updateIcons()
{
    const bool large = Vtl15CagScreenGeometry().isHighResolution();
    const int size = large ? kLargeIconPx : kSmallIconPx;
    const QString prefix = QString::fromLatin1(kIconFolder) + (large ? "hd_" : "");
    m_toolBar->setIconSize(QSize(size, size));
    for (int index = 0; index < kPageCount; ++index)
        m_pageActions[index]->setIcon(QIcon(prefix + kPages[index].icon));
    m_actionFactory->setIcon(QIcon(prefix + kFactoryIcon));
    m_actionLoad->setIcon(QIcon(prefix + kLoadIcon));
    m_actionSaveAs->setIcon(QIcon(prefix + kSaveAsIcon));
}

Vtl15Cpc* Vtl15CwiConfiguration::editedConfiguration() const
{
    return m_applicationPage ? &m_applicationPage->editedConfiguration() : nullptr;
}

Vtl15CpaConfiguration* Vtl15CwiConfiguration::editedPresentationConfiguration()
{
    return m_analysisPage ? &m_analysisPage->configuration() : nullptr;
}

void Vtl15CwiConfiguration::showPage(int index)
{
    if (index < 0 || index >= kPageCount || !m_pageActions[index]->isEnabled())
        return;
    m_stack->setCurrentIndex(index);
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
    m_save->setEnabled(isEnabled);
    m_actionSaveAs->setEnabled(isEnabled);
}

void Vtl15CwiConfiguration::reloadPages()
{
    m_applicationPage->reloadFromPresenter();
    m_liveModePage->reload();
    m_analysisPage->reloadFromPresenter();
    m_importPage->reloadFromPresenter();
    m_reportPage->reloadFromPresenter();
    m_mediaPage->reloadFromPresenter();
    m_applicationPage->refresh();
    // The norm settings page keeps no copy of its own: it shows the norm tracker's norms and the
    // application page's configuration.
    m_settingsPage->refresh();
    m_liveModePage->refresh();
    m_mediaPage->refresh();
}

void Vtl15CwiConfiguration::storePages()
{
    Vtl15Cpc* committed = Vtl15CagPresenterConfiguration::instance()->configuration();
    *committed = m_applicationPage->editedConfiguration();
    // The data analysis page's groups win over the same groups of the application page's copy.
    committed->importConfig() = m_importPage->importConfig();
    committed->curves().curveLimits() = m_importPage->curves().curveLimits();
    committed->tariffs() = m_importPage->tariffs();
    *Vtl15CagPresenterReport::instance()->userAdditionalData() = *m_reportPage->reportData();
    Vtl15CagPresenterExport::instance()->exportModel()->reportSettings() =
        m_reportPage->csvSettings();
    // Only the user settings of the six views: the presenter's live data and status stay.
    Vtl15CagPresenterLiveMode::instance()->liveMode()->assignUserSettings(
        m_liveModePage->liveMode());
    // Before the colour settings page was ever shown it leaves the presenter's colours as they are.
    m_analysisPage->storeToPresenter();
    *Vtl15CagPresenterMedia::instance()->media() = m_mediaPage->media();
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
    m_toolBar->setToolButtonStyle(style);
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

    const int country = int(m_applicationPage->editedConfiguration().language().country());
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
