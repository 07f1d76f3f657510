#include "Vtl15CdcConnection.h"

#include "AnalyzerUnitChecks.h"
#include "ConnectionTasks.h"
#include "DialogPictures.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdcAccessDenied.h"
#include "Vtl15CdcDeviceLocked.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcEstablishmentProgress.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStateError.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CdcUpgradeAvailable.h"
#include "Vtl15CdcUpgradeFailure.h"
#include "Vtl15CdcUpgradeProgress.h"
#include "Vtl15CdcUpgradeSuccess.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>

namespace Vtl15 {

namespace {

constexpr uint kScanDonePercent = 100;

// A copy of the connected analyzer, taken under the registry's lock.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

// Clears the scans' connection filter when the run for one analyzer ends, on every path.
class ConnectionFilterScope
{
public:
    explicit ConnectionFilterScope(const QString& serialNumber)
    {
        Vtl15CagRegisteredDevices::setConnectionFilter(serialNumber);
    }
    ~ConnectionFilterScope() { Vtl15CagRegisteredDevices::setConnectionFilter(QString()); }
    ConnectionFilterScope(const ConnectionFilterScope&) = delete;
    ConnectionFilterScope& operator=(const ConnectionFilterScope&) = delete;
};

} // namespace

Vtl15CdcConnection::Vtl15CdcConnection(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    registerDialogPictures();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcConnection"));
    resize(621, 525);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    grid->addWidget(m_stack, 0, 0);

    m_scanList = new Vtl15CdcScanList();
    m_scanList->setObjectName(QStringLiteral("widget_scanList"));
    addPage(Page_ScanList, m_scanList, QStringLiteral("page_scanList"),
            QStringLiteral("gridLayout"));
    m_statusOk = new Vtl15CdcStatusOk();
    m_statusOk->setObjectName(QStringLiteral("widget_statusOk"));
    addPage(Page_StatusOk, m_statusOk, QStringLiteral("page_statusOk"),
            QStringLiteral("verticalLayout_3"));
    m_enterPin = new Vtl15CdcEnterPin();
    m_enterPin->setObjectName(QStringLiteral("widget_enterPin"));
    addPage(Page_EnterPin, m_enterPin, QStringLiteral("page_enterPin"),
            QStringLiteral("verticalLayout_2"));
    m_stateError = new Vtl15CdcStateError();
    m_stateError->setObjectName(QStringLiteral("widget_stateError"));
    addPage(Page_StateError, m_stateError, QStringLiteral("page_stateError"),
            QStringLiteral("gridLayout_5"));
    m_accessDenied = new Vtl15CdcAccessDenied();
    m_accessDenied->setObjectName(QStringLiteral("widget_accessDenied"));
    addPage(Page_AccessDenied, m_accessDenied, QStringLiteral("page_denied"),
            QStringLiteral("gridLayout_10"));
    m_deviceLocked = new Vtl15CdcDeviceLocked();
    m_deviceLocked->setObjectName(QStringLiteral("widget_deviceLocked"));
    addPage(Page_DeviceLocked, m_deviceLocked, QStringLiteral("page_locked"),
            QStringLiteral("gridLayout_3"));
    m_establishmentProgress = new Vtl15CdcEstablishmentProgress();
    m_establishmentProgress->setObjectName(QStringLiteral("widget_establishmentProgress"));
    addPage(Page_EstablishmentProgress, m_establishmentProgress,
            QStringLiteral("page_establishmentProgress"), QStringLiteral("gridLayout_2"));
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

    connect(Vtl15CagUnitsTransfer::instance(), &Vtl15CagUnitsTransfer::signalAnalyzerListChanged,
            this, &Vtl15CdcConnection::slotAnalyzerListChanged);
    connect(m_scanList, &Vtl15CdcScanList::signalAnalyzerState, this,
            &Vtl15CdcConnection::slotSwitchToStatePage);
    connect(m_scanList, &Vtl15CdcScanList::signalEnterPin, this, &Vtl15CdcConnection::slotEnterPin);
    connect(m_scanList, &Vtl15CdcScanList::signalTryConnect, m_enterPin,
            &Vtl15CdcEnterPin::slotTryConnect);
    connect(m_scanList, &Vtl15CdcScanList::signalCancel, this, &Vtl15CdcConnection::slotCancel);
    connect(m_scanList, &Vtl15CdcScanList::signalEstablishmentProgress, this,
            &Vtl15CdcConnection::slotSwitchToEstablishmentProgress);
    connect(m_statusOk, &Vtl15CdcStatusOk::signalAccept, this, &Vtl15CdcConnection::slotAccept);
    connect(m_enterPin, &Vtl15CdcEnterPin::signalAnalyzerState, this,
            &Vtl15CdcConnection::slotSwitchToStatePage);
    connect(m_enterPin, &Vtl15CdcEnterPin::signalCancel, this, &Vtl15CdcConnection::slotCancel);
    connect(m_enterPin, &Vtl15CdcEnterPin::signalEstablishmentProgress, this,
            &Vtl15CdcConnection::slotSwitchToEstablishmentProgress);
    connect(m_accessDenied, &Vtl15CdcAccessDenied::signalBack, this,
            &Vtl15CdcConnection::slotEnterPin);
    connect(m_accessDenied, &Vtl15CdcAccessDenied::signalCancel, this,
            &Vtl15CdcConnection::slotCancel);
    connect(m_deviceLocked, &Vtl15CdcDeviceLocked::signalAccept, this,
            &Vtl15CdcConnection::slotCancel);
    connect(m_stateError, &Vtl15CdcStateError::signalAnalyzerState, this,
            &Vtl15CdcConnection::slotSwitchToStatePage);
    connect(m_stateError, &Vtl15CdcStateError::signalBack, this,
            &Vtl15CdcConnection::slotSwitchToSelection);
    connect(m_stateError, &Vtl15CdcStateError::signalCancel, this, &Vtl15CdcConnection::slotCancel);
    connect(m_stateError, &Vtl15CdcStateError::signalEstablishmentProgress, this,
            &Vtl15CdcConnection::slotSwitchToEstablishmentProgress);
    connect(m_establishmentProgress, &Vtl15CdcEstablishmentProgress::signalCancel, this,
            &Vtl15CdcConnection::slotCancel);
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
    attachTransferCommander();
}

void Vtl15CdcConnection::attachTransferCommander()
{
    // The commanders are installed at start-up after the models; a wizard made before them
    // follows the scan from its first exec on.
    if (Vtl15CagTaskCommanderTransfer* commander = wizardTransferCommander()) {
        connect(commander, &Vtl15CagTaskCommanderTransfer::signalScanProgress, this,
                &Vtl15CdcConnection::slotScanProgress, Qt::UniqueConnection);
        connect(commander, &Vtl15CagTaskCommanderTransfer::signalRefusalsChanged, m_scanList,
                &Vtl15CdcScanList::refreshRefusals, Qt::UniqueConnection);
    }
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

int Vtl15CdcConnection::exec()
{
    // The guard is taken before the dialog is shown: showing processes events (the scan list
    // does), and a second exec arriving there must find this one running.
    if (!m_execGuard.tryLock()) {
        show();
        return 0;
    }
    struct Release
    {
        QMutex& guard;
        ~Release() { guard.unlock(); }
    } release{m_execGuard};
    // Cleared here, not when shown: a cancel or an acceptance handled while the dialog is being
    // shown or the scan runs (the scan list offers its rows before the scan returns) must still
    // end this exec.
    m_rejected = false;
    m_accepted = false;
    // The first page is made ready before the dialog shows: showing processes events, and the
    // page of the last exec (its list of analyzers, its select button) must not be answered
    // there.
    attachTransferCommander();
    m_scanList->refreshRefusals();
    m_scanList->clearList();
    m_scanList->setScanProgress(0);
    showPage(Page_ScanList);
    show();
    m_scanList->setControlsEnabled(false);
    m_scanList->runScan();
    if (m_rejected)
        return 0;
    if (m_accepted)
        return QDialog::Accepted;
    return Vtl15CwgDialog::exec();
}

int Vtl15CdcConnection::execForAnalyzer(const QString& serialNumber)
{
    const ConnectionFilterScope filter(serialNumber);
    return exec();
}

bool Vtl15CdcConnection::isFirmwareUpToDate()
{
    return AnalyzerUnitChecks::isFirmwareUpToDate(presentUnit());
}

bool Vtl15CdcConnection::isPresentAnalyzerSupported()
{
    return AnalyzerUnitChecks::isPresentAnalyzerSupported(presentUnit());
}

bool Vtl15CdcConnection::isExtendedNormSupported()
{
    return AnalyzerUnitChecks::isExtendedNormSupported(presentUnit());
}

bool Vtl15CdcConnection::isExtendedAggregationSupported()
{
    return AnalyzerUnitChecks::isExtendedAggregationSupported(presentUnit());
}

bool Vtl15CdcConnection::isClampsTypeSupportedByFirmware(quint8 clampsType)
{
    return AnalyzerUnitChecks::isClampsTypeSupportedByFirmware(presentUnit(), clampsType);
}

bool Vtl15CdcConnection::isClampsTypeSupportedByHardware(quint8 clampsType)
{
    return AnalyzerUnitChecks::isClampsTypeSupportedByHardware(presentUnit(), clampsType);
}

bool Vtl15CdcConnection::isTransientThresholdSupported(double thresholdV)
{
    return AnalyzerUnitChecks::isTransientThresholdSupported(presentUnit(), thresholdV);
}

bool Vtl15CdcConnection::isTimeplotSupported()
{
    return AnalyzerUnitChecks::isTimeplotSupported(presentUnit());
}

bool Vtl15CdcConnection::isAveragingEventsSupported(quint8 averaging, bool firstEvent,
                                                    bool secondEvent)
{
    return AnalyzerUnitChecks::isAveragingEventsSupported(presentUnit(), averaging, firstEvent,
                                                          secondEvent);
}

bool Vtl15CdcConnection::isIeee519Supported()
{
    return AnalyzerUnitChecks::isIeee519Supported(presentUnit());
}

bool Vtl15CdcConnection::isSettingsRevisionSupported()
{
    return AnalyzerUnitChecks::isSettingsRevisionSupported(presentUnit());
}

void Vtl15CdcConnection::slotScanProgress(uint uiProgress)
{
    m_scanList->setScanProgress(int(uiProgress));
    if (uiProgress == kScanDonePercent)
        m_scanList->setControlsEnabled(true);
}

void Vtl15CdcConnection::slotAnalyzerListChanged()
{
    m_scanList->refreshList();
}

void Vtl15CdcConnection::slotSwitchToSelection()
{
    showPage(Page_ScanList);
}

void Vtl15CdcConnection::slotSwitchToEstablishmentProgress()
{
    const Vtl15ImtcCapabilities* capabilities = lastUnitCapabilities();
    if (!capabilities) {
        qWarning() << "Unable to obtain transfer capabilites.";
        return;
    }
    if (capabilities->showsEstablishmentProgress())
        showPage(Page_EstablishmentProgress);
}

void Vtl15CdcConnection::slotEnterPin()
{
    m_enterPin->reset();
    showPage(Page_EnterPin);
}

void Vtl15CdcConnection::slotSwitchToStatePage(int iStatus)
{
    const Status status = Status(iStatus);
    switch (status) {
    case Status_Ok:
        if (!isFirmwareUpToDate())
            Vtl15IdgMessages::exec(Message_AnalyzerNeedsUpdate);
        showPage(Page_StatusOk);
        return;
    case Status_Analyzer_AccessDenied: showPage(Page_AccessDenied); return;
    case Status_Analyzer_Locked: showPage(Page_DeviceLocked); return;
    default: break;
    }
    // The card, update and busy refusals (-50 to -45) have their own texts; any other status
    // is unexpected here.
    const bool refusal =
        iStatus >= Status_Analyzer_DeviceBusy_Medium && iStatus <= Status_Analyzer_Card_Failure;
    if (!refusal)
        qWarning().noquote() << "Invalid status:" << statusToString(status);
    m_stateError->setStatus(status);
    showPage(Page_StateError);
}

void Vtl15CdcConnection::reject()
{
    // The updater's run waits for an answer; a wizard closed over the offer rejects it.
    if (currentPage() == Page_UpgradeAvailable && m_upgradeAvailable->isAnswerPending())
        m_upgradeAvailable->withdrawOffer();
    m_rejected = true;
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
    m_accepted = true;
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
