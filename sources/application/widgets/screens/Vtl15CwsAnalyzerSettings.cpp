#include "Vtl15CwsAnalyzerSettings.h"

#include "UnitAnalyzerQueries.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwvasAdditional.h"
#include "Vtl15CwvasClamps.h"
#include "Vtl15CwvasSerial.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15CwvasWireless.h"
#include "Vtl15IagTaskCommander.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>

namespace Vtl15 {

namespace {

// The features of the present unit's model; null without a connected, authorised unit whose
// model is installed.
const Vtl15ImgAnalyzerFeatures* presentFeatures(bool requireAuthorised)
{
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (requireAuthorised && !present.isValid())
        return nullptr;
    const Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleForAnalyzer(present.medium());
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    return description ? description->analyzerSpecs() : nullptr;
}

} // namespace

Vtl15CwsAnalyzerSettings::Vtl15CwsAnalyzerSettings(QWidget* parent)
    : Vtl15Iws(parent)
{
    if (QObject* commander = Vtl15CagTaskAdmiral::instance()->transferCommander())
        connect(commander, SIGNAL(signalConnectionChanged(bool)), this,
                SLOT(slotConnectionChanged()));

    setObjectName(QStringLiteral("Vtl15CwsAnalyzerSettings"));
    m_mainWindow = new QMainWindow();
    m_toolBar = new QToolBar(tr("Tools"), m_mainWindow);
    m_stack = new QStackedWidget(m_mainWindow);
    m_stack->setObjectName(QStringLiteral("MainStackWidget"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_mainWindow);
    m_mainWindow->setCentralWidget(m_stack);
    m_mainWindow->setParent(this);

    m_pageAdditional = new Vtl15CwvasAdditional(this);
    m_pageClamps = new Vtl15CwvasClamps(this);
    m_pageSerial = new Vtl15CwvasSerial(this);
    m_pageTimeSecurity = new Vtl15CwvasTimeSecurity(this);
    m_pageWireless = new Vtl15CwvasWireless(this);
    for (QWidget* page :
         {static_cast<QWidget*>(m_pageAdditional), static_cast<QWidget*>(m_pageClamps),
          static_cast<QWidget*>(m_pageSerial), static_cast<QWidget*>(m_pageTimeSecurity),
          static_cast<QWidget*>(m_pageWireless)})
        m_stack->addWidget(page);

    m_mainWindow->addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_actionTimeSecurity = new QAction(this);
    m_actionClamps = new QAction(this);
    m_actionWireless = new QAction(this);
    m_actionSerial = new QAction(this);
    m_actionAdditional = new QAction(this);
    m_actionClose = new QAction(this);
    m_toolBar->addAction(m_actionTimeSecurity);
    m_toolBar->addAction(m_actionClamps);
    m_toolBar->addAction(m_actionWireless);
    m_toolBar->addAction(m_actionSerial);
    m_toolBar->addAction(m_actionAdditional);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actionClose);
    connect(m_actionTimeSecurity, SIGNAL(triggered(bool)), this, SLOT(slotTimeSecurity()));
    connect(m_actionClamps, SIGNAL(triggered(bool)), this, SLOT(slotClamps()));
    connect(m_actionWireless, SIGNAL(triggered(bool)), this, SLOT(slotWireless()));
    connect(m_actionSerial, SIGNAL(triggered(bool)), this, SLOT(slotSerial()));
    connect(m_actionAdditional, SIGNAL(triggered(bool)), this, SLOT(slotAdditional()));
    connect(m_actionClose, SIGNAL(triggered(bool)), this, SLOT(slotClose()));

    m_mainWindow->setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar->setToolButtonStyle(
        Vtl15CagPresenterConfiguration::instance()->configuration()->display().toolButtonStyle());

    retranslate();
    slotConnectionChanged();
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

void Vtl15CwsAnalyzerSettings::retranslate()
{
    if (!m_actionClose)
        return;
    setWindowTitle(tr("Analyzer settings"));
    const QString icons = QStringLiteral(":/pixmaps/dialogs/generals/");
    m_actionTimeSecurity->setText(tr("Time and\nSecurity"));
    m_actionTimeSecurity->setIcon(
        QIcon(icons + QStringLiteral("icon_current_settings_time_and_security.png")));
    m_actionClamps->setText(tr("Probes\nPhase"));
    m_actionClamps->setIcon(
        QIcon(icons + QStringLiteral("icon_current_settings_clamps_phase.png")));
    m_actionWireless->setText(tr("Wireless\nCommunication"));
    m_actionWireless->setIcon(
        QIcon(icons + QStringLiteral("icon_current_settings_wireless_connection.png")));
    m_actionSerial->setText(tr("Serial\nCommunication"));
    m_actionSerial->setIcon(
        QIcon(icons + QStringLiteral("icon_current_settings_communication_serial.png")));
    m_actionAdditional->setText(tr("Additional\nSettings"));
    m_actionAdditional->setIcon(
        QIcon(icons + QStringLiteral("icon_current_settings_additional.png")));
    m_actionClose->setText(tr("Close"));
    m_actionClose->setIcon(
        QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_close_window.png")));
}

void Vtl15CwsAnalyzerSettings::slotTimeSecurity()
{
    m_stack->setCurrentWidget(m_pageTimeSecurity);
}

void Vtl15CwsAnalyzerSettings::slotClamps()
{
    m_stack->setCurrentWidget(m_pageClamps);
}

void Vtl15CwsAnalyzerSettings::slotWireless()
{
    m_stack->setCurrentWidget(m_pageWireless);
}

void Vtl15CwsAnalyzerSettings::slotSerial()
{
    m_stack->setCurrentWidget(m_pageSerial);
}

void Vtl15CwsAnalyzerSettings::slotAdditional()
{
    m_stack->setCurrentWidget(m_pageAdditional);
}

void Vtl15CwsAnalyzerSettings::slotClose()
{
    emit signalCloseRequested();
}

void Vtl15CwsAnalyzerSettings::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    slotTimeSecurity();
    QWidget::showEvent(event);
}

void Vtl15CwsAnalyzerSettings::slotConnectionChanged()
{
    if (presentUnitAnalyzerSpecsQuery()) {
        for (QAction* action : {m_actionTimeSecurity, m_actionClamps, m_actionWireless,
                                m_actionSerial, m_actionAdditional})
            action->setEnabled(false);
        for (int i = 0; i < m_stack->count(); ++i)
            m_stack->widget(i)->setEnabled(false);
        return;
    }
    // A model outside the R57 family gets back what an R57-family connection took away: the
    // two actions without capabilities and the pages as wholes.
    m_actionTimeSecurity->setEnabled(true);
    m_actionClamps->setEnabled(true);
    for (int i = 0; i < m_stack->count(); ++i)
        m_stack->widget(i)->setEnabled(true);
    // Without a connected unit of an installed model every capability is off.
    static const Vtl15ImgAnalyzerFeatures kNone;
    const Vtl15ImgAnalyzerFeatures* found = presentFeatures(true);
    const Vtl15ImgAnalyzerFeatures& features = found ? *found : kNone;
    const Vtl15Imd::Medium medium =
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().medium();
    m_actionSerial->setEnabled(
        features.isPhysicalAnalyzer() && features.hasRs232Port()
        && (medium == Vtl15Imd::Medium_Usb || medium == Vtl15Imd::Medium_Serial));
    m_pageTimeSecurity->setAntiTheftAvailable(features.hasAntiTheftMode());
    m_pageTimeSecurity->setKeyboardCodeAvailable(features.hasKeyboardLockCode());
    m_pageTimeSecurity->setTimeZoneAvailable(features.hasTimeZoneSetting());
    m_pageTimeSecurity->setGpsAvailable(features.hasGps());
    m_pageWireless->setGsmModuleSupported(features.hasGsmModem());
    m_pageWireless->setXr9ModuleSupported(features.hasXr9Module());
    m_pageWireless->setWiFiModuleSupported(features.hasWiFiModule());
    m_pageWireless->setSmsAlarmSupported(features.hasSmsAlarm());
    m_pageAdditional->setLanguageSupported(features.hasLanguageSetting());
    m_pageAdditional->setSettingsSupported(features.hasHeater());
    m_actionWireless->setEnabled(features.hasGsmModem() || features.hasXr9Module()
                                 || features.hasWiFiModule() || features.hasSmsAlarm());
    m_actionAdditional->setEnabled(features.hasLanguageSetting() || features.hasHeater());
}

} // namespace Vtl15
