#include "Vtl15CdcConnection.h"

#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdcUpgradeAvailable.h"
#include "Vtl15CdcUpgradeFailure.h"
#include "Vtl15CdcUpgradeProgress.h"
#include "Vtl15CdcUpgradeSuccess.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>

namespace Vtl15 {

Vtl15CdcConnection::Vtl15CdcConnection(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcConnection"));
    resize(621, 525);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    grid->addWidget(m_stack, 0, 0);

    m_upgradeAvailable = new Vtl15CdcUpgradeAvailable();
    m_upgradeAvailable->setObjectName(QStringLiteral("widget_upgradeAvailable"));
    addPage(Page_UpgradeAvailable, m_upgradeAvailable, QStringLiteral("page_upgradeAvailable"),
            QStringLiteral("gridLayout_6"));
    m_upgradeProgress = new Vtl15CdcUpgradeProgress();
    m_upgradeProgress->setObjectName(QStringLiteral("widget_upgradeProgress"));
    addPage(Page_UpgradeProgress, m_upgradeProgress, QStringLiteral("page_upgradeProgress"),
            QStringLiteral("gridLayout_7"));
    m_upgradeSuccess = new Vtl15CdcUpgradeSuccess();
    m_upgradeSuccess->setObjectName(QStringLiteral("widget_upgradeSuccess"));
    addPage(Page_UpgradeSuccess, m_upgradeSuccess, QStringLiteral("page_upgradeSuccess"),
            QStringLiteral("gridLayout_8"));
    m_upgradeFailure = new Vtl15CdcUpgradeFailure();
    m_upgradeFailure->setObjectName(QStringLiteral("widget_upgradeFailure"));
    addPage(Page_UpgradeFailure, m_upgradeFailure, QStringLiteral("page_upgradeFailure"),
            QStringLiteral("gridLayout_9"));

    connect(m_upgradeAvailable, &Vtl15CdcUpgradeAvailable::signaRejected, this,
            &Vtl15CdcConnection::slotCancel);
    connect(m_upgradeSuccess, &Vtl15CdcUpgradeSuccess::signalOk, this,
            &Vtl15CdcConnection::slotAccept);
    connect(m_upgradeFailure, &Vtl15CdcUpgradeFailure::signalClose, this,
            &Vtl15CdcConnection::slotCancel);
    // The updater signals from the transfer commander's thread: the slots run queued here.
    Vtl15CagFirmwareUpdater* updater = Vtl15CagFirmwareUpdater::instance();
    connect(updater, &Vtl15CagFirmwareUpdater::signalFirmwareUpgradeAvailable, this,
            &Vtl15CdcConnection::slotFirmwareUpgradeAvailable);
    connect(updater, &Vtl15CagFirmwareUpdater::signalFirmwareUpgradeStarted, this,
            &Vtl15CdcConnection::slotFirmwareUpgradeStarted);
    connect(updater, &Vtl15CagFirmwareUpdater::signalFirmwareUpgradeFinished, this,
            &Vtl15CdcConnection::slotFirmwareUpgradeFinished);
}

void Vtl15CdcConnection::addPage(int number, QWidget* page, const QString& pageName,
                                 const QString& layoutName)
{
    auto* holder = new QWidget();
    holder->setObjectName(pageName);
    auto* layout = new QGridLayout(holder);
    layout->setObjectName(layoutName);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page, 0, 0);
    m_stack->addWidget(holder);
    m_pageNumbers.append(number);
}

int Vtl15CdcConnection::currentPage() const
{
    return m_pageNumbers.value(m_stack->currentIndex(), -1);
}

void Vtl15CdcConnection::showPage(int page)
{
    const int index = m_pageNumbers.indexOf(page);
    if (index >= 0)
        m_stack->setCurrentIndex(index);
}

void Vtl15CdcConnection::retranslate()
{
    setWindowTitle(tr("Connection"));
}

void Vtl15CdcConnection::reject()
{
    // The updater's run waits for an answer; a wizard closed over the offer rejects it.
    if (currentPage() == Page_UpgradeAvailable && m_upgradeAvailable->isAnswerPending())
        m_upgradeAvailable->withdrawOffer();
    Vtl15CwgDialog::reject();
}

void Vtl15CdcConnection::slotCancel()
{
    Vtl15CagTaskAdmiral::instance()->discardTransferTasks();
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    Vtl15CmgAnalyzerUnit unit = units->presentUnit();
    Vtl15Imd medium = unit.medium();
    medium.clear();
    unit.setMedium(medium);
    units->setPresentUnit(unit);
    reject();
}

void Vtl15CdcConnection::slotAccept()
{
    accept();
}

void Vtl15CdcConnection::slotFirmwareUpgradeAvailable(int analyzerType,
                                                      const QString& versionCurrent,
                                                      const QString& versionAvailable)
{
    m_upgradeAvailable->setAnalyzerType(analyzerType);
    m_upgradeAvailable->setVersions(versionCurrent, versionAvailable);
    showPage(Page_UpgradeAvailable);
    if (!isVisible())
        show();
}

void Vtl15CdcConnection::slotFirmwareUpgradeStarted()
{
    showPage(Page_UpgradeProgress);
}

void Vtl15CdcConnection::slotFirmwareUpgradeFinished(bool bSuccess)
{
    showPage(bSuccess ? Page_UpgradeSuccess : Page_UpgradeFailure);
}

} // namespace Vtl15
