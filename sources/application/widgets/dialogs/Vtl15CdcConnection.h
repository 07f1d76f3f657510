#pragma once

#include "Vtl15CwgDialog.h"

#include <QtCore/QVector>

class QStackedWidget;

namespace Vtl15 {

class Vtl15CdcUpgradeAvailable;
class Vtl15CdcUpgradeFailure;
class Vtl15CdcUpgradeProgress;
class Vtl15CdcUpgradeSuccess;

// The connection wizard: one dialog for the whole run (the other-dialogs factory owns it through
// the main window) holding a stack of pages numbered as below. It does no analyzer work of its
// own: it switches pages on the firmware updater's signals and on its pages' signals, and
// cancelling discards the transfer commander's work and leaves no analyzer connected. An offer
// of newer firmware brings the wizard up when it is not shown, so that the updater's wait always
// gets an answer; closing the wizard while the offer waits rejects the upgrade. GUI thread.
class Vtl15CdcConnection : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    // The page numbers; the scan, PIN, state and establishment pages (0 to 6) join the stack
    // under their numbers.
    enum Page : int {
        Page_UpgradeAvailable = 7,
        Page_UpgradeProgress = 8,
        Page_UpgradeSuccess = 9,
        Page_UpgradeFailure = 10
    };

    explicit Vtl15CdcConnection(QWidget* parent = nullptr);
    ~Vtl15CdcConnection() override = default;

    // The number of the page shown; -1 before any.
    int currentPage() const;
    Vtl15CdcUpgradeAvailable* upgradeAvailablePage() const { return m_upgradeAvailable; }
    Vtl15CdcUpgradeProgress* upgradeProgressPage() const { return m_upgradeProgress; }
    Vtl15CdcUpgradeSuccess* upgradeSuccessPage() const { return m_upgradeSuccess; }
    Vtl15CdcUpgradeFailure* upgradeFailurePage() const { return m_upgradeFailure; }

    void retranslate() override;

public slots:
    void reject() override;
    void slotCancel();
    void slotAccept();
    void slotFirmwareUpgradeAvailable(int analyzerType, const QString& versionCurrent,
                                      const QString& versionAvailable);
    void slotFirmwareUpgradeStarted();
    void slotFirmwareUpgradeFinished(bool bSuccess);

private:
    void showPage(int page);
    void addPage(int number, QWidget* page, const QString& pageName, const QString& layoutName);

    QStackedWidget* m_stack = nullptr;
    QVector<int> m_pageNumbers;
    Vtl15CdcUpgradeAvailable* m_upgradeAvailable = nullptr;
    Vtl15CdcUpgradeProgress* m_upgradeProgress = nullptr;
    Vtl15CdcUpgradeSuccess* m_upgradeSuccess = nullptr;
    Vtl15CdcUpgradeFailure* m_upgradeFailure = nullptr;
};

} // namespace Vtl15
