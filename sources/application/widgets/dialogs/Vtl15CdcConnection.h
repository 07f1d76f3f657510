#pragma once

#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdcConnection.h"

#include <QtCore/QMutex>
#include <QtCore/QVector>

class QStackedWidget;

namespace Vtl15 {

class Vtl15CdcAccessDenied;
class Vtl15CdcDeviceLocked;
class Vtl15CdcEnterPin;
class Vtl15CdcEstablishmentProgress;
class Vtl15CdcScanList;
class Vtl15CdcStateError;
class Vtl15CdcStatusOk;
class Vtl15CdcUpgradeAvailable;
class Vtl15CdcUpgradeFailure;
class Vtl15CdcUpgradeProgress;
class Vtl15CdcUpgradeSuccess;

// The connection wizard: one dialog for the whole run (the other-dialogs factory owns it through
// the main window) holding a stack of pages numbered as below. exec scans for analyzers and lets
// the user pick, authorise and connect one; a connected analyzer is left as the present unit of
// the transfer units, not returned. The wizard does no analyzer work of its own: it switches
// pages on the firmware updater's signals and on its pages' signals and statuses, and
// cancelling discards the transfer commander's work and leaves no analyzer connected. An offer
// of newer firmware brings the wizard up when it is not shown, so that the updater's wait always
// gets an answer; closing the wizard while the offer waits rejects the upgrade.
//
// GUI thread. The scan runs inside exec with event processing, so a cancel, a choice or a
// second exec may arrive in the middle of exec: a second exec returns 0 at once, and a wizard
// closed during the scan returns 0 without entering its modal loop.
class Vtl15CdcConnection : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    enum Page : int {
        Page_ScanList = 0,
        Page_StatusOk = 1,
        Page_EnterPin = 2,
        Page_StateError = 3,
        Page_AccessDenied = 4,
        Page_DeviceLocked = 5,
        Page_EstablishmentProgress = 6,
        Page_UpgradeAvailable = 7,
        Page_UpgradeProgress = 8,
        Page_UpgradeSuccess = 9,
        Page_UpgradeFailure = 10
    };

    explicit Vtl15CdcConnection(QWidget* parent = nullptr);
    ~Vtl15CdcConnection() override = default;

    // The number of the page shown; -1 before any.
    int currentPage() const;
    Vtl15CdcScanList* scanListPage() const { return m_scanList; }
    Vtl15CdcStatusOk* statusOkPage() const { return m_statusOk; }
    Vtl15CdcEnterPin* enterPinPage() const { return m_enterPin; }
    Vtl15CdcStateError* stateErrorPage() const { return m_stateError; }
    Vtl15CdcAccessDenied* accessDeniedPage() const { return m_accessDenied; }
    Vtl15CdcDeviceLocked* deviceLockedPage() const { return m_deviceLocked; }
    Vtl15CdcEstablishmentProgress* establishmentProgressPage() const
    {
        return m_establishmentProgress;
    }
    Vtl15CdcUpgradeAvailable* upgradeAvailablePage() const { return m_upgradeAvailable; }
    Vtl15CdcUpgradeProgress* upgradeProgressPage() const { return m_upgradeProgress; }
    Vtl15CdcUpgradeSuccess* upgradeSuccessPage() const { return m_upgradeSuccess; }
    Vtl15CdcUpgradeFailure* upgradeFailurePage() const { return m_upgradeFailure; }

    void retranslate() override;

    // exec for one chosen analyzer: while it runs, every scan lists only the analyzer of that
    // serial number (the scans' connection filter); the filter is cleared when it returns.
    int execForAnalyzer(const QString& serialNumber);

    // What the connected analyzer (the present unit of the transfer units, read anew on every
    // call) can do, by its firmware and board against its model's features; versions compare as
    // numbers. AnalyzerUnitChecks says what each answers, and what it answers while no analyzer
    // of an installed model is present (isFirmwareUpToDate true, the others false).
    static bool isFirmwareUpToDate();
    static bool isPresentAnalyzerSupported();
    static bool isExtendedNormSupported();
    static bool isExtendedAggregationSupported();
    static bool isClampsTypeSupportedByFirmware(quint8 clampsType);
    static bool isClampsTypeSupportedByHardware(quint8 clampsType);
    static bool isTransientThresholdSupported(double thresholdV);
    static bool isTimeplotSupported();
    static bool isAveragingEventsSupported(quint8 averaging, bool firstEvent, bool secondEvent);
    static bool isIeee519Supported();
    static bool isSettingsRevisionSupported();

public slots:
    // 1 after acceptance; 0 when rejected, closed, or while another exec runs.
    int exec() override;
    void reject() override;
    void slotScanProgress(uint uiProgress);
    void slotAnalyzerListChanged();
    void slotSwitchToSelection();
    void slotSwitchToEstablishmentProgress();
    void slotCancel();
    void slotAccept();
    void slotEnterPin();
    void slotSwitchToStatePage(int iStatus);
    void slotFirmwareUpgradeAvailable(int analyzerType, const QString& versionCurrent,
                                      const QString& versionAvailable);
    void slotFirmwareUpgradeStarted();
    void slotFirmwareUpgradeFinished(bool bSuccess);

private:
    void attachTransferCommander();
    void showPage(int page);

    Ui_Vtl15CdcConnection m_ui{};
    QStackedWidget* m_stack = nullptr;
    QVector<int> m_pageNumbers;
    bool m_rejected = false;
    bool m_accepted = false;
    QMutex m_execGuard;
    Vtl15CdcScanList* m_scanList = nullptr;
    Vtl15CdcStatusOk* m_statusOk = nullptr;
    Vtl15CdcEnterPin* m_enterPin = nullptr;
    Vtl15CdcStateError* m_stateError = nullptr;
    Vtl15CdcAccessDenied* m_accessDenied = nullptr;
    Vtl15CdcDeviceLocked* m_deviceLocked = nullptr;
    Vtl15CdcEstablishmentProgress* m_establishmentProgress = nullptr;
    Vtl15CdcUpgradeAvailable* m_upgradeAvailable = nullptr;
    Vtl15CdcUpgradeProgress* m_upgradeProgress = nullptr;
    Vtl15CdcUpgradeSuccess* m_upgradeSuccess = nullptr;
    Vtl15CdcUpgradeFailure* m_upgradeFailure = nullptr;
};

} // namespace Vtl15
