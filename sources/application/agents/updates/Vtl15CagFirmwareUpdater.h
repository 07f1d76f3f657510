#pragma once

#include "Analyzer.h"

#include "Vtl15CmgVersion.h"
#include "Vtl15IagFirmwareUpdater.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15Imd.h"
#include "Vtl15Status.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QWaitCondition>

#include <atomic>
#include <functional>

namespace Vtl15 {

class Vtl15IctStorage;

// The firmware check after each connection: compares the analyzer's firmware with the newest
// version announced for its model and hardware, offers the upgrade to the user interface, waits
// for the decision and on "upgrade" fetches the firmware file (firmware store or update server)
// and uploads it through the connected transport's upload handler.
//
// Threads: runUpgrade and processUpgrade run on the transfer commander's thread and block it
// while the user decides, however long that takes; the wait ends without an upgrade only when
// the program ends (abortWait) or nobody is connected to show the offer any more. setDecision,
// setSuppressed and abortWait come from any thread. The signals are emitted on the
// commander's thread and reach the GUI queued. Each run starts with no decision, so a decision
// of an earlier run is never taken for the answer of a later one, and a decision that arrives
// after the offer but before the wait is kept.
class Vtl15CagFirmwareUpdater : public QObject,
                                public Vtl15IagFirmwareUpdater,
                                public Vtl15IagSingleton<Vtl15CagFirmwareUpdater>
{
    Q_OBJECT

public:
    enum Decision : int {
        Decision_None = -1,
        Decision_Upgrade = 0,
        Decision_Skip = 1,
        Decision_Reject = 2
    };

    enum Outcome : int {
        Outcome_Uploaded = 0,
        Outcome_Failed = 1,
        Outcome_Skipped = 2,
        Outcome_Rejected = 3,
        Outcome_Disabled = 4,
        Outcome_Suppressed = 5,
        Outcome_NotSupported = 6,
        Outcome_NoNewerFirmware = 7
    };

    // A run waits for the decision in slices of this length and looks between them whether
    // anybody still shows the offer, so no single wait outlasts it.
    static constexpr int kDecisionSliceMs = 250;

    // What the check asks outside itself; the constructor installs the program's own answers,
    // a test replaces them.
    struct Environment
    {
        // The "Firmware" flag of the program configuration's update checks.
        std::function<bool()> notificationEnabled;
        // Whether the link serving the descriptor can take firmware: 1 yes, 0 no, -1 unknown.
        std::function<int(const Vtl15Imd&)> transferSupportsUpgrade;
        // The version last announced to the user for the key (0.0.0 when none).
        std::function<Vtl15CmgVersion(const Updates::Analyzer&)> announcedVersion;
        // The analyzer's firmware version read by its model's validator; false when it cannot.
        std::function<bool(const Vtl15Imd&, Vtl15CmgVersion&)> currentFirmwareVersion;
    };

    Vtl15CagFirmwareUpdater();
    ~Vtl15CagFirmwareUpdater() override;

    // processUpgrade, its outcome turned into the link's status: Status_Ok when the connection
    // may go on (skipped, disabled, suppressed, not supported, nothing newer), Status_Terminated
    // otherwise; after a failure the store closes its link as lost, after a rejection as an
    // orderly close.
    Status runUpgrade(Vtl15IctStorage& store, const Vtl15Imd& analyzer);
    // One check; an Outcome.
    int processUpgrade(Vtl15IctStorage& store, const Vtl15Imd& analyzer);

    // The user's answer to the last offer (a Decision); wakes the waiting run.
    void setDecision(int decision);
    // The decision last stored (Decision_None while a run waits for one).
    int decision() const;
    // Returns the previous flag.
    bool setSuppressed(bool suppressed) override;
    bool isSuppressed() const { return m_suppressed.load(); }
    // The program ends: a wait for the decision ends at once as skipped, and so does every
    // later one (an offer made after the user interface has gone could not be answered).
    void abortWait();

    // The local file of the firmware of that key and version, fetched from the server (checked
    // against its digest) when it is not in the firmware directory; empty when none could be had.
    // md5, when given, receives the digest the file must have.
    QString getFirmwarePath(const Vtl15CmgVersion& version, const Updates::Analyzer& key,
                            QByteArray* md5 = nullptr);
    // The analyzer's firmware version through its model's validator; false when it cannot be read
    // (no validator, a text of another form).
    static bool currentFirmwareVersion(const Vtl15Imd& analyzer, Vtl15CmgVersion& version);
    // The key of the descriptor: its module's analyzer type and its board text.
    static Updates::Analyzer analyzerKey(const Vtl15Imd& analyzer);

    void setEnvironment(const Environment& environment) { m_environment = environment; }

    // The transfer commander's check.
    Status checkFirmware(Vtl15IctStorage& store, const Vtl15Imd& analyzer) override;
    // The user chose to upgrade in the last run and the firmware was uploaded.
    bool upgradeAcceptedInLastCheck() const override { return m_uploadedInLastRun.load(); }

signals:
    void signalFirmwareUpgradeAvailable(int analyzer, QString versionCurrent,
                                        QString versionAvailable);
    void signalFirmwareUpgradeStarted();
    // A fraction 0 to 1: the download (when the file had to be fetched), then the upload.
    void signalFirmwareUpgradeProgress(float fProgress);
    void signalFirmwareUpgradeFinished(bool bSuccess);

private:
    int waitForDecision();
    // Somebody receives the offer and so can give the decision.
    bool offerShown() const;
    int upgrade(Vtl15IctStorage& store, const Vtl15Imd& analyzer, const Updates::Analyzer& key,
                const Vtl15CmgVersion& available);

    Environment m_environment;
    mutable QMutex m_mutex;
    QWaitCondition m_decided;
    int m_decision = Decision_Skip;
    bool m_aborted = false;
    std::atomic<bool> m_suppressed{false};
    std::atomic<bool> m_uploadedInLastRun{false};
};

} // namespace Vtl15
