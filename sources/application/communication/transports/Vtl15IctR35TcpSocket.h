#pragma once

#include "Vtl15IctSocket.h"

#include "Vtl15CtsR35AnalyzerInfo.h"

#include <QtCore/QMutex>

#include <memory>

class QTcpSocket;

namespace Vtl15 {

class Vtl15ItgR35;

// The R35-family link over one TCP connection to an analyzer's GSM modem or Wi-Fi module:
// connects, logs in with the access code, identifies the analyzer (answers are kept per address
// in Vtl15CctAddressStorage, so a scan asks every address once) and exchanges frames with bounded
// waits: with retry one repeat after a bad CRC and one after silence, each run sending the
// request at most twice.
//
// Threads: every operation runs on the calling thread (the store's scan thread or the transfer
// commander's). processTelegram only tries the transport mutex: a second caller gets Status_Busy
// at once. The socket is created by openPrivate on the calling thread and deleted by
// closePrivate.
class Vtl15IctR35TcpSocket : public Vtl15IctSocket
{
    Q_OBJECT

public:
    // Each wait for answer bytes, for the connection, the disconnection and written bytes.
    static constexpr int kWaitMs = 1000;
    // The pause before connecting.
    static constexpr int kConnectPauseMs = 500;
    // The expected length of an answer whose size is not known yet.
    static constexpr int kUnknownAnswerBytes = 65535;
    // Writes that may accept nothing before the write fails.
    static constexpr int kEmptyWritesAllowed = 2;
    // Waits are cut into slices of this length so that a termination request ends them.
    static constexpr int kWaitSliceMs = 50;

    explicit Vtl15IctR35TcpSocket(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15IctR35TcpSocket() override;

    // An R35 telegram through the open socket: Status_ArgumentInvalid for another family,
    // Status_Busy while another exchange runs, else the result of the exchange and its repeats.
    Status processTelegram(Vtl15Itg* telegram, bool retry) override;

    // True when answer bytes are waiting, after a wait of at most milliseconds for them.
    virtual bool waitForReadyRead(int milliseconds);

    // The peer of the open socket; the default address when none is open.
    Vtl15CmsSocketAddress peerAddress() const;
    // Drops the socket's connection without the session end (the analyzer restarts after a
    // firmware update); the link stays open for reconnectSocket.
    void dropConnection();
    // Connects the link's socket again to address; Status_OpenError when it does not connect
    // (the link is then closed).
    Status reconnectSocket(const Vtl15CmsSocketAddress& address);

    // The waits of this link; tests shorten them (production keeps kWaitMs and kConnectPauseMs).
    void setWaitMs(int milliseconds) { m_waitMs = milliseconds; }
    int waitMs() const { return m_waitMs; }
    void setConnectPauseMs(int milliseconds) { m_connectPauseMs = milliseconds; }

protected:
    Status openPrivate(const Vtl15CmsSocketAddress& address) override;
    Status openPrivatePost(const QVariant& options) override;
    Status closePrivate(bool abort) override;
    Status checkConnection() override;
    bool fetchDescriptor(Vtl15ImdSocket& descriptor, const Vtl15CmsSocketAddress& address,
                         bool fresh) override;
    Status setSocketAddressPrivate(const Vtl15CmsSocketAddress& address) override;

    // No socket: Status_NoResources; a socket not open: Status_NotReady.
    virtual Status write(const QByteArray& bytes);
    // Writes every byte and waits until they left; Status_WriteError when the socket refuses
    // them, Status_TimedOut when they did not leave in time.
    Status writeAll(const QByteArray& bytes);
    // Replaces bytes with at most as many as its present size read from the socket.
    virtual Status read(QByteArray& bytes);
    // One telegram with its repeats, without the transport mutex.
    virtual Status retriedTransaction(Vtl15ItgR35& telegram, bool retry);
    // One run: the request sent at most twice (once without retry) and its answer assembled.
    virtual Status transaction(Vtl15ItgR35& telegram, bool retry);
    // A termination of the running operation was asked for.
    virtual bool terminationRequested() const;

    QTcpSocket* socket() const { return m_socket.get(); }
    void replaceSocket(std::unique_ptr<QTcpSocket> socket);
    QMutex& transportMutex() { return m_mutex; }

    // Terminable waits of at most milliseconds: Status_Ok, Status_Terminated or
    // Status_TimedOut.
    Status waitConnected(int milliseconds);
    Status waitDisconnected(int milliseconds);
    // Sleeps milliseconds in slices; Status_Terminated when a termination came in meanwhile.
    Status pause(int milliseconds);
    // The model's validator accepts the serial number of the information answer and, over GSM,
    // the registered analyzer at that address has this serial number.
    bool describe(Vtl15ImdSocket& descriptor, const Vtl15CmsSocketAddress& address);
    // Connects the socket and waits for the connection; Status_OpenError on failure.
    Status connectSocket(const Vtl15CmsSocketAddress& address, int milliseconds);
    // The login telegram and the status check of openPrivatePost.
    Status login(const QVariant& options);

private:
    std::unique_ptr<QTcpSocket> m_socket;
    QMutex m_mutex;
    Vtl15CtsR35AnalyzerInfo m_info;
    int m_waitMs = kWaitMs;
    int m_connectPauseMs = kConnectPauseMs;
};

} // namespace Vtl15
