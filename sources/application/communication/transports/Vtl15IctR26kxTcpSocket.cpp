#include "Vtl15IctR26kxTcpSocket.h"

#include "AnswerChunks.h"
#include "ConnectionFailures.h"
#include "OneExchange.h"
#include "R26SessionLogin.h"
#include "TransportsLogging.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmdR26kxTcpSocket.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CtcR26ConnectionEnd.h"
#include "Vtl15IcgAnalyzerValidator.h"

#include <QtCore/QDebug>
#include <QtNetwork/QTcpSocket>

#include <algorithm>

namespace Vtl15 {

namespace {

int stepLength(int waitMs, int stepMs)
{
    return std::min(waitMs, stepMs);
}

} // namespace

Vtl15IctR26kxTcpSocket::Vtl15IctR26kxTcpSocket(const QString& moduleName, QObject* parent)
    : Vtl15IctSocket(moduleName, parent)
{
}

Vtl15IctR26kxTcpSocket::~Vtl15IctR26kxTcpSocket() = default;

void Vtl15IctR26kxTcpSocket::slotError(QAbstractSocket::SocketError) { }
void Vtl15IctR26kxTcpSocket::slotStateChanged(QAbstractSocket::SocketState) { }
void Vtl15IctR26kxTcpSocket::slotBytesWritten(qint64) { }
void Vtl15IctR26kxTcpSocket::slotReadyRead() { }

int Vtl15IctR26kxTcpSocket::steps() const
{
    return std::max(1, (m_waitMs + kWaitStepMs - 1) / kWaitStepMs);
}

Status Vtl15IctR26kxTcpSocket::checkSocket() const
{
    if (!m_socket)
        return Status_NoResources;
    if (!m_socket->isOpen())
        return Status_NotReady;
    return Status_Ok;
}

Status Vtl15IctR26kxTcpSocket::waitConnected()
{
    for (int step = 0; step < steps(); ++step) {
        if (isTerminated())
            return Status_Terminated;
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            return Status_Ok;
        // A refused connection falls back to the unconnected state at once.
        if (step > 0 && m_socket->state() == QAbstractSocket::UnconnectedState)
            return Status_TimedOut;
        m_socket->waitForConnected(stepLength(m_waitMs, kWaitStepMs));
    }
    if (isTerminated())
        return Status_Terminated;
    return m_socket->state() == QAbstractSocket::ConnectedState ? Status_Ok : Status_TimedOut;
}

Status Vtl15IctR26kxTcpSocket::waitDisconnected()
{
    for (int step = 0; step < steps(); ++step) {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            return Status_Ok;
        if (isTerminated())
            return Status_Terminated;
        m_socket->waitForDisconnected(stepLength(m_waitMs, kWaitStepMs));
    }
    return m_socket->state() == QAbstractSocket::UnconnectedState ? Status_Ok : Status_TimedOut;
}

bool Vtl15IctR26kxTcpSocket::waitForData()
{
    if (checkSocket() != Status_Ok)
        return false;
    for (int step = 0; step < steps(); ++step) {
        if (isTerminated())
            return false;
        if (m_socket->bytesAvailable() > 0)
            return true;
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return false;
        m_socket->waitForReadyRead(stepLength(m_waitMs, kWaitStepMs));
    }
    return m_socket->bytesAvailable() > 0;
}

Status Vtl15IctR26kxTcpSocket::openPrivate(const Vtl15CmsSocketAddress& address)
{
    if (m_socket) {
        qWarning() << "Device already connected";
        return Status_Busy;
    }
    m_socket = std::make_unique<QTcpSocket>();
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    connect(m_socket.get(), &QAbstractSocket::errorOccurred, this,
            &Vtl15IctR26kxTcpSocket::slotError);
    connect(m_socket.get(), &QAbstractSocket::stateChanged, this,
            &Vtl15IctR26kxTcpSocket::slotStateChanged);
    connect(m_socket.get(), &QIODevice::bytesWritten, this,
            &Vtl15IctR26kxTcpSocket::slotBytesWritten);
    connect(m_socket.get(), &QIODevice::readyRead, this, &Vtl15IctR26kxTcpSocket::slotReadyRead);

    establishmentProgress(Stage_Medium, 0.0f);
    m_socket->connectToHost(address.address(), address.port(), QIODevice::ReadWrite);
    establishmentProgress(Stage_Medium, 1.0f);
    const Status connected = waitConnected();
    if (connected == Status_Ok) {
        ConnectionFailures::reached(address.toString());
        return Status_Ok;
    }
    if (ConnectionFailures::tellFailure(address.toString()))
        qWarning() << "Failure to connect to host:" << address.toString()
                   << "status:" << statusToString(connected) << "error:" << m_socket->errorString();
    m_socket->abort();
    closePrivate(true);
    return connected;
}

Status Vtl15IctR26kxTcpSocket::openPrivatePost(const QVariant& options)
{
    const Status socket = checkSocket();
    if (socket != Status_Ok)
        return socket;
    establishmentProgress(Stage_Session, 0.0f);
    return r26OpenSession(
        *this, options, [this](float progress) { establishmentProgress(Stage_Session, progress); });
}

Status Vtl15IctR26kxTcpSocket::closePrivate(bool abort)
{
    if (!m_socket)
        return Status_NoResources;
    if (abort) {
        m_socket->abort();
    } else if (m_socket->state() == QAbstractSocket::ConnectedState) {
        Vtl15CtcR26ConnectionEnd logout;
        exchangeWithRepeats(logout, false);
        m_socket->disconnectFromHost();
        waitDisconnected();
    } else {
        m_socket->abort();
    }
    m_socket->close();
    m_socket.reset();
    return Status_Ok;
}

Status Vtl15IctR26kxTcpSocket::checkConnection()
{
    const Status socket = checkSocket();
    if (socket != Status_Ok)
        return socket;
    return processTelegram(&m_version, false);
}

bool Vtl15IctR26kxTcpSocket::fetchDescriptor(Vtl15ImdSocket& descriptor,
                                             const Vtl15CmsSocketAddress& address, bool)
{
    if (processTelegram(&m_version, false) != Status_Ok)
        return false;
    // A status answer leaves an older identity in the kept telegram; it names no analyzer.
    if (m_version.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok)
        return false;
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (!validator) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR26Version& version = m_version.version();
    // The identity answer's seven letters name the family ("OQT-R26"); the model's validator
    // names the variant, as the scan and the registered analyzers do.
    const QString serial = validator->serialNumberText(version.serialNumber());
    descriptor = Vtl15CmdR26kxTcpSocket(validator->modelName(version.meterName().trimmed()), serial,
                                        version.hardwareVersion().trimmed(),
                                        version.firmwareVersion().trimmed(), name(), address);
    if (!isRegisteredAt(serial, address, Vtl15Imd::Medium_GSM)) {
        qCDebug(lcCommunicationTransports)
            << "No analyzer" << serial << "registered at" << address.toString();
        return false;
    }
    return validator->isSerialNumberValid(serial);
}

Status Vtl15IctR26kxTcpSocket::setSocketAddressPrivate(const Vtl15CmsSocketAddress& address)
{
    if (!m_socket) {
        qWarning() << "device not created";
        return Status_NoResources;
    }
    const Vtl15CmsSocketAddress previous =
        current().isValid() ? current().socketAddress() : currentAddress();
    m_socket->disconnectFromHost();
    Status waited = waitDisconnected();
    if (waited != Status_Ok) {
        qWarning() << "unable to disconnect from host:" << previous.toString()
                   << "status:" << statusToString(waited) << "error:" << m_socket->errorString();
        return waited;
    }
    m_socket->connectToHost(address.address(), address.port(), QIODevice::ReadWrite);
    waited = waitConnected();
    if (waited != Status_Ok) {
        qWarning() << "unable to connect to host:" << previous.toString()
                   << "status:" << statusToString(waited) << "error:" << m_socket->errorString();
        return waited;
    }
    return Status_Ok;
}

Status Vtl15IctR26kxTcpSocket::processTelegram(Vtl15Itg* telegram, bool retry)
{
    return exchangeOneAtATime<Vtl15ItgR26>(
        telegram, m_mutex, "not a oqtR26 telegram...", true,
        [&](Vtl15ItgR26& family) { return exchangeWithRepeats(family, retry); });
}

Status Vtl15IctR26kxTcpSocket::exchangeWithRepeats(Vtl15ItgR26& telegram, bool repeat)
{
    bool crcRepeated = false;
    bool timeoutRepeated = false;
    for (;;) {
        const Status result = exchange(telegram, repeat);
        switch (result) {
        case Status_Ok: return result;
        case Status_CrcInvalid:
            if (!repeat || crcRepeated)
                return result;
            crcRepeated = true;
            qWarning() << "Invalid answer CRC:" << 1;
            continue;
        case Status_TimedOut:
            if (!repeat || timeoutRepeated)
                return result;
            timeoutRepeated = true;
            qWarning() << "Process request timed-out:" << 1;
            continue;
        default:
            qCDebug(lcCommunicationTransports)
                << "Failure to processTelegram:" << statusToString(result);
            return result;
        }
    }
}

Status Vtl15IctR26kxTcpSocket::exchange(Vtl15ItgR26& telegram, bool repeat)
{
    const int attempts = repeat ? 2 : 1;
    for (int send = 0; send < attempts; ++send) {
        const Status written = write(telegram.request());
        if (written != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to send data. Status:" << statusToString(written);
            return written;
        }
        const int expected =
            telegram.answerSize() == 0 ? kUnknownAnswerBytes : telegram.answerSize();
        QByteArray answer;
        int waits = 0;
        while (waits < kWaitsPerSend && waitForData()) {
            QByteArray chunk(expected, '\0');
            const Status received = appendAnswerChunk(read(chunk), chunk, answer);
            if (received != Status_Ok)
                return received;
            Status result = Status_Ok;
            switch (r26AnswerStep(telegram, answer, result)) {
            case R26AnswerStep::Done: return result;
            case R26AnswerStep::ReadOnCounted: ++waits; break;
            case R26AnswerStep::ReadOn: break;
            }
        }
    }
    return Status_TimedOut;
}

Status Vtl15IctR26kxTcpSocket::write(const QByteArray& bytes)
{
    const Status socket = checkSocket();
    if (socket != Status_Ok)
        return socket;
    m_socket->readAll();
    QByteArray remaining = bytes;
    int emptyWrites = 0;
    while (!remaining.isEmpty()) {
        const qint64 written = m_socket->write(remaining);
        if (written < 0) {
            qCDebug(lcCommunicationTransports)
                << "Failure to write to device:" << m_socket->errorString();
            return Status_WriteError;
        }
        if (written == 0) {
            ++emptyWrites;
            qCDebug(lcCommunicationTransports) << "Zero-Length write:" << emptyWrites;
            if (emptyWrites >= kEmptyWritesAllowed) {
                qCDebug(lcCommunicationTransports)
                    << "Maximun number of zero-length writes exceeded. Giving up...";
                return Status_WriteError;
            }
            continue;
        }
        remaining.remove(0, int(written));
    }
    for (int step = 0; step < steps() && m_socket->bytesToWrite() > 0; ++step) {
        if (isTerminated())
            return Status_Terminated;
        m_socket->waitForBytesWritten(stepLength(m_waitMs, kWaitStepMs));
    }
    if (m_socket->bytesToWrite() > 0) {
        qCDebug(lcCommunicationTransports) << "bytes not written";
        return Status_TimedOut;
    }
    return Status_Ok;
}

Status Vtl15IctR26kxTcpSocket::read(QByteArray& bytes)
{
    const Status socket = checkSocket();
    if (socket != Status_Ok)
        return socket;
    const qint64 got = m_socket->read(bytes.data(), bytes.size());
    if (got < 0) {
        qCDebug(lcCommunicationTransports)
            << "Failure to read from device:" << m_socket->errorString();
        return Status_ReadError;
    }
    bytes.resize(int(got));
    return Status_Ok;
}

} // namespace Vtl15
