#pragma once

#include "Vtl15IctSocket.h"

#include "Vtl15CtcR26VersionGet.h"

#include <QtCore/QMutex>
#include <QtNetwork/QAbstractSocket>

#include <memory>

class QTcpSocket;

namespace Vtl15 {

class Vtl15ItgR26;

// The R26kx link over TCP (the analyzer's GSM modem): R26 frames on the stream, one request and
// its answer, the end of an answer found by the telegram's own parse. Waits of 10 s in 500 ms
// steps that look at the terminate flag; up to two sends per exchange with repeats and one more
// exchange after a time-out or a wrong answer CRC. Only an analyzer registered with its serial
// number at the address it answers on is taken.
//
// Threads: the socket lives on the thread that opened it (the commander's or the store's) and is
// touched only there; one exchange at a time, a second caller gets Status_Busy at once. A
// termination requested from another thread ends every wait, a connection still being made
// included, at its next 500 ms step.
class Vtl15IctR26kxTcpSocket : public Vtl15IctSocket
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 10000;
    static constexpr int kWaitStepMs = 500;
    static constexpr int kUnknownAnswerBytes = 65535;
    static constexpr int kEmptyWritesAllowed = 2;
    // A send waits once for its answer; a read after the answer outgrew its frame counts as
    // that wait.
    static constexpr int kWaitsPerSend = 1;

    explicit Vtl15IctR26kxTcpSocket(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15IctR26kxTcpSocket() override;

    Status processTelegram(Vtl15Itg* telegram, bool retry) override;

    // The length of every wait; a test shortens it (production keeps kWaitMs).
    void setWaitMs(int milliseconds) { m_waitMs = milliseconds; }

protected:
    Status openPrivate(const Vtl15CmsSocketAddress& address) override;
    Status openPrivatePost(const QVariant& options) override;
    Status closePrivate(bool abort) override;
    Status checkConnection() override;
    bool fetchDescriptor(Vtl15ImdSocket& descriptor, const Vtl15CmsSocketAddress& address,
                         bool fresh) override;
    Status setSocketAddressPrivate(const Vtl15CmsSocketAddress& address) override;

    Status checkSocket() const;
    // Drops waiting input, then writes every byte and waits for them to leave.
    virtual Status write(const QByteArray& bytes);
    // Replaces bytes with at most as many as its present size read from the socket.
    virtual Status read(QByteArray& bytes);
    // True when answer bytes wait on the socket, at once or within the wait; false without an
    // open socket, on a lost connection and once the terminate flag is set.
    virtual bool waitForData();

private slots:
    void slotError(QAbstractSocket::SocketError error);
    void slotStateChanged(QAbstractSocket::SocketState state);
    void slotBytesWritten(qint64 bytes);
    void slotReadyRead();

private:
    Status exchangeWithRepeats(Vtl15ItgR26& telegram, bool repeat);
    Status exchange(Vtl15ItgR26& telegram, bool repeat);
    Status waitConnected();
    Status waitDisconnected();
    int steps() const;

    std::unique_ptr<QTcpSocket> m_socket;
    QMutex m_mutex;
    Vtl15CtcR26VersionGet m_version;
    int m_waitMs = kWaitMs;
};

} // namespace Vtl15
