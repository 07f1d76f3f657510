#pragma once

#include "Vtl15IctR35TcpSocket.h"

#include "Vtl15CetR35PathTracker.h"

#include <QtCore/QElapsedTimer>

#include <atomic>

class QThread;

namespace Vtl15 {

// The R35-family TCP link for slow links that drop and come back (GSM, Wi-Fi): reads answers
// frame by frame by their header, collects the member answers of a packet (a frame of another
// telegram or a wrong size is dropped and reading goes on), and skips the rest of an answer cut
// off by a time-out at the start of the next exchange. When isBatch is true and a telegram fails
// because the answer did not come or the link is gone, it reconnects to the present unit with its
// access code, restores the analyzer's current directory and sends the telegram again.
//
// Each reconnection has a window of Timeout_ReconnectWindow with attempts Timeout_ReconnectAttempt
// apart. A window that ends with the link still lost or silent (Status_NotConnected,
// Status_TimedOut) starts the next one, for as long as the present unit may be reached; any other
// status ends the call. What bounds this is the user: the transport counts as busy for the whole
// call, so a termination request always reaches it and ends it within one sleep step. A packet
// terminated while the link is up is cancelled at the analyzer with an empty transport container.
//
// Threads: as the TCP link; the nested telegrams of a reconnection (login, identity, path) pass
// the transport mutex only on the thread that holds it.
class Vtl15IctR35TcpSocketBatch : public Vtl15IctR35TcpSocket
{
    Q_OBJECT

public:
    explicit Vtl15IctR35TcpSocketBatch(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15IctR35TcpSocketBatch() override;

    Status processTelegram(Vtl15Itg* telegram, bool repeat) override;
    // Busy during a guarded operation and during every telegram call (a packet, a single
    // telegram, a reconnection); never while the cancel container is sent.
    bool isBusy() const override;
    bool setTerminated(bool terminated) override;
    bool waitForReadyRead(int milliseconds) override;
    // The link reconnects by itself after a loss (the Wi-Fi links answer false).
    virtual bool isBatch() const { return true; }

    // Bytes of a cut answer still to drop before the next frame starts.
    quint32 bytesToSkip() const { return m_bytesToSkip; }
    // The folders entered below the root, replayed after a reconnection.
    const QStringList& trackedPath() const { return m_path.path(); }

protected:
    Status openPrivate(const Vtl15CmsSocketAddress& address) override;
    Status closePrivate(bool lost) override;
    Status write(const QByteArray& bytes) override;
    Status read(QByteArray& bytes) override;
    Status retriedTransaction(Vtl15ItgR35& telegram, bool repeat) override;
    Status transaction(Vtl15ItgR35& telegram, bool repeat) override;
    bool terminationRequested() const override;

private:
    Status checkConnected() const;
    bool mayReconnect(Status result) const;
    // One reconnection window: closes, then opens and restores the path until that works, the
    // window ends or the user terminates (Status_Terminated, terminated set).
    Status reconnect(bool& terminated);
    Status restorePath();
    void cancelPacket();

    std::atomic<bool> m_packetInProgress{false};
    std::atomic<bool> m_reconnecting{false};
    std::atomic<bool> m_callInProgress{false};
    std::atomic<bool> m_cancelling{false};
    // The termination request of a packet or a reconnection; the guarded operations of the
    // reconnection clear the base's flag, this one stays until the call ends.
    std::atomic<bool> m_batchTerminated{false};
    std::atomic<QThread*> m_owner{nullptr};
    quint32 m_bytesToSkip = 0;
    Vtl15CetR35PathTracker m_path;
};

} // namespace Vtl15
