#include "Vtl15CwsMain.h"

#include "ConfigurationActionChoiceDialog.h"
#include "ConfigurationActions.h"
#include "VersionTexts.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagSettingsTracker.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CpcLanguage.h"
#include "Vtl15CwgProgress.h"

#include <QtCore/QDebug>
#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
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

} // namespace

Vtl15CwsMain::Vtl15CwsMain()
    : QMainWindow(nullptr, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("Vtl15CwsMain"));
}

void Vtl15CwsMain::setUp()
{
    if (m_mdiArea)
        return;
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setBackground(QBrush(QColor(0x2b, 0x33, 0x40)));
    m_mdiArea->setDocumentMode(true);
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_progress = new Vtl15CwgProgress(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    statusBar()->addPermanentWidget(m_progress);

    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolBar->setToolButtonStyle(configuration->display().toolButtonStyle());

    m_fileMenu = menuBar()->addMenu(QString());
    m_quitAction = m_fileMenu->addAction(QString(), this, &QWidget::close);
    m_quitAction->setShortcut(QKeySequence::Quit);

    m_connectAction = new QAction(this);
    m_connectAction->setObjectName(QStringLiteral("actionConnect"));
    connect(m_connectAction, &QAction::triggered, this, &Vtl15CwsMain::slotActionConnect);
    m_analyzerActions << m_connectAction;
    m_toolBar->addActions(m_analyzerActions);

    m_settingsAction = new QAction(this);
    m_settingsAction->setObjectName(QStringLiteral("actionSettings"));
    m_settingsAction->setIcon(
        QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_config_registration.png")));
    m_settingsAction->setShortcut(QKeySequence(Qt::Key_F5));
    connect(m_settingsAction, &QAction::triggered, this, &Vtl15CwsMain::slotActionSettings);
    m_fileMenu->insertAction(m_quitAction, m_settingsAction);
    m_toolBar->addAction(m_settingsAction);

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
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &Vtl15CwsMain::slotUpdateWindowMenu);

    QLocale::Country country = configuration->language().country();
    if (country == QLocale::AnyCountry)
        country = QLocale().country();
    const int language = Vtl15CagTranslator::languageOfCountry(country);
    for (QAction* action : m_languageActions)
        action->setChecked(action->data().toInt() == language);
    Vtl15CagTranslator::instance()->setLanguage(language);

    retranslate();
    slotUpdateWindowMenu();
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
    m_settingsAction->setText(tr("Recording settings"));
    m_languageMenu->setTitle(tr("&Language"));
    m_windowMenu->setTitle(tr("&Window"));
}

void Vtl15CwsMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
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
}

void Vtl15CwsMain::slotEnableAnalyzerActions(bool enable)
{
    for (QAction* action : m_analyzerActions)
        action->setEnabled(enable);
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

} // namespace Vtl15
