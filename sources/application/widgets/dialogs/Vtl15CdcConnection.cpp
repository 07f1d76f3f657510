/*
 * Runs the connection wizard as a stack of pages, where signals from the pages, the unit registry
 * and the firmware updater choose the page to show. An exec resets the scan page, shows the
 * window, runs the scan and only then enters the dialog's own event loop. Because events are
 * already handled during the scan, two flags carry an early cancel or acceptance past it.
 * Cancelling also clears the medium of the present unit, while accepting leaves it. The support
 * queries stand apart from the pages and ask about the analyzer present at the moment of the call.
 */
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
    // A copy would clear the filter when it is destroyed, while the original run still needs it.
    ConnectionFilterScope(const ConnectionFilterScope&) = delete;
    ConnectionFilterScope& operator=(const ConnectionFilterScope&) = delete;
};

} // namespace

Vtl15CdcConnection::Vtl15CdcConnection(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    registerDialogPictures();
    m_ui.setupUi(this);
    // These pointers are shortcuts to widgets the form creates; the widget tree owns them, so they
    // are not deleted here.
    m_stack = m_ui.stackedWidget;
    m_scanList = m_ui.widget_scanList;
    m_statusOk = m_ui.widget_statusOk;
    m_enterPin = m_ui.widget_enterPin;
    m_stateError = m_ui.widget_stateError;
    m_accessDenied = m_ui.widget_accessDenied;
    m_deviceLocked = m_ui.widget_deviceLocked;
    m_establishmentProgress = m_ui.widget_establishmentProgress;
    m_upgradeAvailable = m_ui.widget_upgradeAvailable;
    m_upgradeProgress = m_ui.widget_upgradeProgress;
    m_upgradeSuccess = m_ui.widget_upgradeSuccess;
    m_upgradeFailure = m_ui.widget_upgradeFailure;
    // The stack's pages, in the order of their numbers.
    m_pageNumbers = {Page_ScanList,
                     Page_StatusOk,
                     Page_EnterPin,
                     Page_StateError,
                     Page_AccessDenied,
                     Page_DeviceLocked,
                     Page_EstablishmentProgress,
                     Page_UpgradeAvailable,
                     Page_UpgradeProgress,
                     Page_UpgradeSuccess,
                     Page_UpgradeFailure};

    connect(Vtl15CagUnitsTransfer::instance(), &Vtl15CagUnitsTransfer::signalAnalyzerListChanged,
            this, &Vtl15CdcConnection::slotAnalyzerListChanged);
    connect(m_scanList, &Vtl15CdcScanList::signalAnalyzerState, this,
            &Vtl15CdcConnection::slotSwitchToStatePage);
    connect(m_scanList, &Vtl15CdcScanList::signalEnterPin, this, &Vtl15CdcConnection::slotEnterPin);
    // The attempt goes straight to the PIN page object, which need not be the page on show. The
    // states that page reports come back through its own connections below.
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
    // Accepting the locked notice ends the wizard as a cancel, because there is no connection to
    // accept.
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
    // The two ends of an upgrade differ for the caller of exec: Ok after a success accepts the
    // wizard, Close after a failure cancels it.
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

// Called by the constructor and again by every exec that takes the guard. The unique connections
// make the repeats harmless: without them each exec would add another delivery of the same signal.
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

// Translates the stack's index into a page number, so m_pageNumbers must list the pages in the
// order the form stacks them. An index outside the list, such as -1 for an empty stack, gives -1.
int Vtl15CdcConnection::currentPage() const
{
    return m_pageNumbers.value(m_stack->currentIndex(), -1);
}

// The reverse lookup of currentPage; a number that is not in the list leaves the present page
// showing.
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

// Returns QDialog::Accepted or 0 when the wizard ends during the scan, otherwise the result of the
// dialog's event loop.
int Vtl15CdcConnection::exec()
{
    // The guard is taken before the dialog is shown: showing processes events (the scan list
    // does), and a second exec arriving there must find this one running.
    if (!m_execGuard.tryLock()) {
        // The nested call only makes sure the window is visible. Its caller gets 0, the same value
        // as a rejected wizard, while the first exec goes on.
        show();
        return 0;
    }
    // Unlocks the guard on every return below. It is declared after the successful tryLock, so the
    // refused call above never unlocks a mutex it does not hold.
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
    // The controls stay disabled until slotScanProgress reports exactly 100.
    m_scanList->setControlsEnabled(false);
    m_scanList->runScan();
    // An accept or reject during the scan came before the event loop existed, so it could only
    // hide the window. Entering the base exec now would show the finished wizard again and wait
    // for a second answer.
    if (m_rejected)
        return 0;
    if (m_accepted)
        return QDialog::Accepted;
    return Vtl15CwgDialog::exec();
}

int Vtl15CdcConnection::execForAnalyzer(const QString& serialNumber)
{
    // The scope object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and the filter would be gone before exec scans.
    const ConnectionFilterScope filter(serialNumber);
    return exec();
}

// This query and those below each fetch a fresh copy of the present unit. Two calls in a row may
// therefore describe different analyzers if the unit is replaced in between.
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

// Firmware and hardware are asked separately for the same clamps type; a caller that depends on
// both must call both.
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
    // Only the value 100 enables the controls. Lower values move the progress display and never
    // disable anything, which is left to exec.
    if (uiProgress == kScanDonePercent)
        m_scanList->setControlsEnabled(true);
}

void Vtl15CdcConnection::slotAnalyzerListChanged()
{
    m_scanList->refreshList();
}

// Going back shows the list as it stands: unlike exec, this neither clears it nor starts a new
// scan.
void Vtl15CdcConnection::slotSwitchToSelection()
{
    showPage(Page_ScanList);
}

void Vtl15CdcConnection::slotSwitchToEstablishmentProgress()
{
    const Vtl15ImtcCapabilities* capabilities = lastUnitCapabilities();
    // Without capabilities there is no way to tell whether the page applies, so the wizard logs
    // this and stays where it is.
    if (!capabilities) {
        qWarning() << "Unable to obtain transfer capabilites.";
        return;
    }
    // A connection whose capabilities do not ask for the progress page keeps the present page
    // until a state arrives.
    if (capabilities->showsEstablishmentProgress())
        showPage(Page_EstablishmentProgress);
}

// Serves both the first request for a PIN and Back on the access denied page. The reset comes
// first, so the page is not shown in the state of the previous attempt.
void Vtl15CdcConnection::slotEnterPin()
{
    m_enterPin->reset();
    showPage(Page_EnterPin);
}

// Turns the outcome of a connection attempt into a page. The success, access denied and locked
// cases return inside the switch; everything else falls through to the error page.
void Vtl15CdcConnection::slotSwitchToStatePage(int iStatus)
{
    const Status status = Status(iStatus);
    switch (status) {
    case Status_Ok:
        if (!isFirmwareUpToDate()) {
            // The message names the firmware that brings the analyzer all of the program.
            const QString line = AnalyzerUnitChecks::neededFirmwareLine(presentUnit());
            // The message runs before the page changes, so the success page appears only once exec
            // has returned. An empty line is passed as an empty list rather than as one blank
            // line.
            Vtl15IdgMessages::exec(Message_AnalyzerNeedsUpdate,
                                   line.isEmpty() ? QStringList() : QStringList{line});
        }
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
    // An unexpected status is logged but still shown: -47 goes to the error page silently, while
    // -51 goes there with a warning.
    if (!refusal)
        qWarning().noquote() << "Invalid status:" << statusToString(status);
    // The status is set before the page is raised, so the text of an earlier error does not
    // appear.
    m_stateError->setStatus(status);
    showPage(Page_StateError);
}

// Closing the window and slotCancel both end here.
void Vtl15CdcConnection::reject()
{
    // The updater's run waits for an answer; a wizard closed over the offer rejects it.
    if (currentPage() == Page_UpgradeAvailable && m_upgradeAvailable->isAnswerPending())
        m_upgradeAvailable->withdrawOffer();
    // Set before the base call, so that an exec still inside its scan finds the flag when the scan
    // returns.
    m_rejected = true;
    Vtl15CwgDialog::reject();
}

// Discards the transfer tasks, clears the present unit's medium and then rejects. The unit and its
// medium are local copies here, so clearing has no effect on the registry until both are written
// back with setMedium and setPresentUnit.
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

// The flag lets exec return Accepted when a connection succeeds before the scan has returned.
void Vtl15CdcConnection::slotAccept()
{
    m_accepted = true;
    accept();
}

// Fills in the analyzer type and both versions before raising the page, so an offer never shows
// the details of the one before it.
void Vtl15CdcConnection::slotFirmwareUpgradeAvailable(int analyzerType,
                                                      const QString& versionCurrent,
                                                      const QString& versionAvailable)
{
    m_upgradeAvailable->setAnalyzerType(analyzerType);
    m_upgradeAvailable->setVersions(versionCurrent, versionAvailable);
    showPage(Page_UpgradeAvailable);
    // An offer can arrive while the wizard is hidden; it is then shown without an exec, since the
    // updater's run waits for the answer.
    if (!isVisible())
        show();
}

// Replaces the offer page, after which reject no longer looks for a pending answer.
void Vtl15CdcConnection::slotFirmwareUpgradeStarted()
{
    showPage(Page_UpgradeProgress);
}

// Only the page changes here; the wizard stays open until the user leaves the result page.
void Vtl15CdcConnection::slotFirmwareUpgradeFinished(bool bSuccess)
{
    showPage(bSuccess ? Page_UpgradeSuccess : Page_UpgradeFailure);
}

} // namespace Vtl15
