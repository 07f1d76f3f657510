#pragma once

#include "FoundAnalyzers.h"
#include "Vtl15Ict.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CmsSocketAddress.h"
#include "Vtl15ImdSocket.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QMutex>

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// Base of the TCP transports (an analyzer's GSM modem or Wi-Fi module): knows at which address
// each registered analyzer of its model is looked for, scans those addresses and the user's
// address list (Vtl15CctTcpSocketSettingsTracker, "sockets.xml"), opens a link in
// three weighted stages (medium 0.4, session 0.4, identity 0.2) and keeps the analyzers found.
// Connecting, the session telegrams and the byte exchange are the family transport's hooks.
//
// The registered analyzers, the connection filter and the media settings come through the
// installed Vtl15IcgNetworkUnits; without it nothing is scanned.
//
// Threads: scans run on the device store's thread, open, close and exchanges on the transfer
// commander's; the found list is guarded by its own mutex. A scan never changes the registered
// analyzers: an address the user stored stays, also for an analyzer that did not answer.
class Vtl15IctSocket : public Vtl15Ict
{
    Q_OBJECT

public:
    enum Stage : int {
        Stage_Medium = 0,
        Stage_Session = 1,
        Stage_Identity = 2
    };

    explicit Vtl15IctSocket(const QString& name, QObject* parent = nullptr);
    ~Vtl15IctSocket() override;

    // A link is open and answers; a link that no longer answers is closed (as an abort) first.
    bool closeIfLost() override;
    // The found list holds a valid descriptor of the same analyzer (module, medium, serial).
    bool accepts(const Vtl15Imd& descriptor) const override;
    // Moves the open link to another address and identifies the analyzer there again.
    Status setSocketAddress(const Vtl15CmsSocketAddress& address);

    // The analyzer of the open link; invalid while none is open.
    Vtl15ImdSocket current() const;
    Vtl15CmsSocketAddress currentAddress() const;
    // Copies of the analyzers of the last scan.
    QList<Vtl15ImdSocket> foundDevices() const;
    // Replaces the found list (a wrapper hands over what another transport's scan found).
    void setFoundDevices(const QList<Vtl15ImdSocket>& devices);

    // The address at which a registered analyzer is looked for over the medium; not valid when
    // the unit has none.
    static Vtl15CmsSocketAddress addressOf(const Vtl15CmgAnalyzerUnit& unit,
                                           Vtl15Imd::Medium medium);
    static const Vtl15CmgMap<int, float>& stageWeights();

    // Stage progress: stores progress for the stage and emits the weighted total of all stages
    // as signalEstablishmentProgress; an unknown stage only writes a warning.
    void establishmentProgress(int stage, float progress);

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override;
    Status openDevice(Vtl15Imd& descriptor, const QVariant& options) override;
    Status closeDevice(bool abort) override;

    // Connects to the address only.
    virtual Status openPrivate(const Vtl15CmsSocketAddress& address) = 0;
    // The login with the access code.
    virtual Status openPrivatePost(const QVariant& options) = 0;
    // Ends the session unless abort, then closes the socket.
    virtual Status closePrivate(bool abort) = 0;
    // Non-zero when the open link no longer answers.
    virtual Status checkConnection() = 0;
    // Identifies the analyzer at the address: true when one of this model answered and was
    // accepted. fresh asks the analyzer even when an earlier answer of that address is stored.
    virtual bool fetchDescriptor(Vtl15ImdSocket& descriptor, const Vtl15CmsSocketAddress& address,
                                 bool fresh) = 0;
    // Moves an open link to another address.
    virtual Status setSocketAddressPrivate(const Vtl15CmsSocketAddress& address) = 0;

    // The user's media settings scan the medium (the installed Vtl15IcgNetworkUnits says).
    virtual bool isMediumScanned(Vtl15Imd::Medium medium) const;
    // The registered units of this transport's model that pass the connection filter.
    QList<Vtl15CmgAnalyzerUnit> registeredUnitsOfModel() const;
    // An analyzer with this serial number answering at the address may be taken: a registered
    // unit of the model has the serial number and either that address for the medium or the
    // address is on the user's address list (where the user looks for their analyzers, say
    // after a modem got a new address). Anybody else answering there never gets a registered
    // analyzer's access code.
    bool isRegisteredAt(const QString& serial, const Vtl15CmsSocketAddress& address,
                        Vtl15Imd::Medium medium) const;

private:
    bool findDevice(const Vtl15Imd& descriptor, Vtl15ImdSocket& found) const;
    Status openSession(const QVariant& options, const Vtl15ImdSocket& stored,
                       Vtl15ImdSocket& fresh);

    Vtl15ImdSocket m_current;
    Vtl15CmsSocketAddress m_address;
    FoundAnalyzers<Vtl15ImdSocket> m_devices;
    mutable QMutex m_progressLock;
    QMap<int, float> m_stageProgress;
};

} // namespace Vtl15
