#pragma once

#include "SimCardFiles.h"
#include "SimLiveSignal.h"
#include "SimPeer.h"
#include "SimR26Format.h"
#include "SimR26Settings.h"
#include "SimR35Identity.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMutex>

#include <map>
#include <memory>

class QTemporaryDir;

namespace Vtl {

class SimFaultPlan;
class SimTelegramCounter;

// An analyzer of the R26 family behind links: cuts requests out of the byte stream by their
// two-letter command code and the request size the command table gives, and answers with the
// project's R26 telegram classes. A request with a bad CRC gets the status answer 33, a code no
// table knows 32 (its length is unknown, so the begun bytes are dropped), a command this
// simulator does not play 25, anything but the login before a session 35. Commands are counted and
// selected by faults as SimFault::r26CommandNumber. Thread-safe.
class SimR26Peer final : public SimPeer
{
public:
    SimR26Peer(const SimR35Identity& identity, SimFaultPlan* faults, SimTelegramCounter* counter);
    ~SimR26Peer() override;

    std::vector<SimReply> receive(int link, const QByteArray& bytes) override;
    void gap(int link) override;
    void linkLost(int link) override;

    // The R26 state reported by OS (1 stopped, 2 recording, 4 no card ...).
    void setAnalyzerState(int state);
    int analyzerState() const;
    int sessionLink() const;
    // A copy of the settings the analyzer keeps (points, memory split, clock, line settings ...).
    SimR26Settings settings() const;
    // Puts the analyzer's clock that many seconds ahead of the host's (behind when negative).
    void setClockOffsetSecs(qint64 seconds);
    // The card of the file commands FD, FA, FQ, FE and FW. Empty (also the start): a blank card
    // of the analyzer's own, its point folders without files, as an analyzer that takes a
    // session has a card.
    void setCardFolder(const QString& folder);
    // The mains frequency the analyzer measures on its inputs, which its live answers carry
    // (the live signal's until set; NaN: none measured).
    void setMainsFrequency(float hertz);
    // Every whole request received so far, in order, and forgetting them.
    QList<QByteArray> received() const;
    void clearReceived();

    // The 3-byte status answer of an operation status byte.
    static QByteArray statusAnswer(quint8 status);

private:
    QByteArray answer(int link, const QByteArray& request);

    mutable QMutex m_mutex;
    SimR35Identity m_identity;
    SimFaultPlan* m_faults = nullptr;
    SimTelegramCounter* m_counter = nullptr;
    std::map<int, QByteArray> m_buffers;
    int m_state = 1;
    int m_sessionLink = -1;
    SimCardFiles m_files;
    std::unique_ptr<QTemporaryDir> m_blankCard;
    SimR26Settings m_settings;
    SimR26Format m_format;
    float m_mainsHz = float(SimLiveSignal::kFrequencyHz);
    QList<QByteArray> m_received;
};

} // namespace Vtl
