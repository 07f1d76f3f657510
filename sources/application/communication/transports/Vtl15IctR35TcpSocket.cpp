#include "Vtl15IctR35TcpSocket.h"

#include "AnswerChunks.h"
#include "ConnectionFailures.h"
#include "OneExchange.h"
#include "TransportsLogging.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CegR35AnalyzerStateMapper.h"
#include "Vtl15CegR35ConnectionErrorCodeMapper.h"
#include "Vtl15CmdR35TcpSocketGsm.h"
#include "Vtl15CmdR35TcpSocketWiFi.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgNetworkUnits.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtNetwork/QTcpSocket>

#include <algorithm>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

} // namespace

Vtl15IctR35TcpSocket::Vtl15IctR35TcpSocket(const QString& moduleName, QObject* parent)
    : Vtl15IctSocket(moduleName, parent)
{
    // Once for all links.
    static const bool registered = [] {
        qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
        qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
        return true;
    }();
    Q_UNUSED(registered)
}

Vtl15IctR35TcpSocket::~Vtl15IctR35TcpSocket() = default;

bool Vtl15IctR35TcpSocket::terminationRequested() const
{
    return isTerminated();
}

void Vtl15IctR35TcpSocket::replaceSocket(std::unique_ptr<QTcpSocket> socket)
{
    m_socket = std::move(socket);
}

Vtl15CmsSocketAddress Vtl15IctR35TcpSocket::peerAddress() const
{
    if (!m_socket)
        return Vtl15CmsSocketAddress();
    return Vtl15CmsSocketAddress(m_socket->peerAddress(), m_socket->peerPort());
}

void Vtl15IctR35TcpSocket::dropConnection()
{
    if (m_socket)
        m_socket->abort();
}

Status Vtl15IctR35TcpSocket::reconnectSocket(const Vtl15CmsSocketAddress& address)
{
    if (m_socket)
        m_socket->abort();
    else
        m_socket = std::make_unique<QTcpSocket>();
    return connectSocket(address, m_waitMs);
}

Status Vtl15IctR35TcpSocket::pause(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (terminationRequested())
            return Status_Terminated;
        const qint64 left = milliseconds - clock.elapsed();
        if (left <= 0)
            return Status_Ok;
        QThread::msleep(ulong(std::min<qint64>(left, kWaitSliceMs)));
    }
}

Status Vtl15IctR35TcpSocket::waitConnected(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (m_socket && m_socket->state() != QAbstractSocket::ConnectedState) {
        if (terminationRequested())
            return Status_Terminated;
        // A refused or failed connection falls back to the unconnected state at once.
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            return Status_OpenError;
        const qint64 left = milliseconds - clock.elapsed();
        if (left <= 0)
            return Status_TimedOut;
        m_socket->waitForConnected(int(std::min<qint64>(left, kWaitSliceMs)));
    }
    return m_socket ? Status_Ok : Status_NoResources;
}

Status Vtl15IctR35TcpSocket::waitDisconnected(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState) {
        if (terminationRequested())
            return Status_Terminated;
        const qint64 left = milliseconds - clock.elapsed();
        if (left <= 0)
            return Status_TimedOut;
        m_socket->waitForDisconnected(int(std::min<qint64>(left, kWaitSliceMs)));
    }
    return Status_Ok;
}

Status Vtl15IctR35TcpSocket::connectSocket(const Vtl15CmsSocketAddress& address, int milliseconds)
{
    m_socket->connectToHost(address.address(), address.port(), QIODevice::ReadWrite);
    const Status waited = waitConnected(milliseconds);
    if (waited != Status_Ok) {
        if (ConnectionFailures::tellFailure(address.toString()))
            qWarning() << "Failure to connect to host:" << address.toString()
                       << "status:" << statusToString(waited)
                       << "error:" << m_socket->errorString();
        closePrivate(true);
        return Status_OpenError;
    }
    ConnectionFailures::reached(address.toString());
    return Status_Ok;
}

Status Vtl15IctR35TcpSocket::openPrivate(const Vtl15CmsSocketAddress& address)
{
    if (m_socket) {
        qWarning() << "Device already connected";
        return Status_Busy;
    }
    m_socket = std::make_unique<QTcpSocket>();
    establishmentProgress(Stage_Medium, 0.0f);
    if (pause(m_connectPauseMs) == Status_Terminated) {
        closePrivate(true);
        return Status_Terminated;
    }
    const Status connected = connectSocket(address, m_waitMs);
    if (connected == Status_Ok)
        establishmentProgress(Stage_Medium, 1.0f);
    return connected;
}

Status Vtl15IctR35TcpSocket::login(const QVariant& options)
{
    // The code itself never reaches the log.
    bool ok = false;
    const int code = options.toString().toInt(&ok, 10);
    if (!ok || code < 0 || code > 0xFFFF) {
        qWarning() << "InvalidArgument";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35ConnectionBegin begin;
    begin.setRecord(Vtl15CmsR35Pin(quint16(code)));
    const Status sent = processTelegram(&begin, true);
    if (sent != Status_Ok) {
        qWarning() << "Unable to open session with remote device. Status:" << statusToString(sent);
        return sent;
    }
    if (begin.errorCode() != Consts::TelegramErrorCode_Ok) {
        Status mapped = Status_Undefined;
        if (Vtl15CegR35ConnectionErrorCodeMapper::toStatus(begin.errorCode(), mapped)) {
            qWarning().noquote() << "unable to open connection. error:"
                                 << Consts::errorCodeName(begin.errorCode());
            return mapped;
        }
        qWarning() << "unable to map error code";
        return Status_ArgumentInvalid;
    }

    establishmentProgress(Stage_Session, 0.5f);
    Vtl15CtsR35AnalyzerStatus status;
    const Status asked = processTelegram(&status, false);
    if (asked != Status_Ok) {
        qWarning() << "Unable to get status of remote device. Status:" << statusToString(asked);
        return asked;
    }
    Status mapped = Status_Undefined;
    if (status.errorCode() != Consts::TelegramErrorCode_Ok
        || !Vtl15CegR35AnalyzerStateMapper::toStatus(int(status.record().analyzerState()), mapped))
        return Status_ArgumentInvalid;
    if (mapped != Status_Ok) {
        qWarning() << "Unable to open session with remote device. Analyzer State:"
                   << int(status.record().analyzerState());
        return mapped;
    }
    establishmentProgress(Stage_Session, 1.0f);
    return Status_Ok;
}

Status Vtl15IctR35TcpSocket::openPrivatePost(const QVariant& options)
{
    if (!m_socket)
        return Status_NoResources;
    if (!m_socket->isOpen())
        return Status_NotReady;
    establishmentProgress(Stage_Session, 0.0f);
    return login(options);
}

Status Vtl15IctR35TcpSocket::closePrivate(bool abort)
{
    if (!m_socket)
        return Status_NoResources;
    if (!abort && m_socket->state() == QAbstractSocket::ConnectedState) {
        Vtl15CtsR35ConnectionEnd logout;
        retriedTransaction(logout, false);
        m_socket->disconnectFromHost();
        waitDisconnected(m_waitMs);
    } else {
        m_socket->abort();
    }
    m_socket->close();
    m_socket.reset();
    return Status_Ok;
}

Status Vtl15IctR35TcpSocket::checkConnection()
{
    if (!m_socket)
        return Status_NoResources;
    if (!m_socket->isOpen())
        return Status_NotReady;
    return processTelegram(&m_info, false);
}

Status Vtl15IctR35TcpSocket::setSocketAddressPrivate(const Vtl15CmsSocketAddress& address)
{
    if (!m_socket) {
        qWarning() << "device not created";
        return Status_NoResources;
    }
    const Vtl15CmsSocketAddress previous = currentAddress();
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        m_socket->disconnectFromHost();
        const Status waited = waitDisconnected(m_waitMs);
        if (waited != Status_Ok) {
            qWarning() << "unable to disconnect from host:" << previous.toString()
                       << "status:" << statusToString(waited)
                       << "error:" << m_socket->errorString();
            return waited;
        }
    }
    m_socket->connectToHost(address.address(), address.port(), QIODevice::ReadWrite);
    const Status waited = waitConnected(m_waitMs);
    if (waited != Status_Ok) {
        qWarning() << "unable to connect to host:" << address.toString()
                   << "status:" << statusToString(waited) << "error:" << m_socket->errorString();
        return waited;
    }
    return Status_Ok;
}

bool Vtl15IctR35TcpSocket::fetchDescriptor(Vtl15ImdSocket& descriptor,
                                           const Vtl15CmsSocketAddress& address, bool fresh)
{
    Vtl15CctAddressStorage* storage = Vtl15CctAddressStorage::instance();
    std::unique_ptr<Vtl15ItgR35> stored;
    if (!fresh && storage)
        stored = storage->find(address);
    if (stored) {
        const Vtl15CtsR35AnalyzerInfo* info = dynamic_cast<Vtl15CtsR35AnalyzerInfo*>(stored.get());
        if (!info) {
            qWarning() << "Unable to cast to type";
            return false;
        }
        m_info = *info;
    } else {
        if (processTelegram(&m_info, false) != Status_Ok
            || m_info.errorCode() != Consts::TelegramErrorCode_Ok)
            return false;
        if (storage)
            storage->insert(address, std::unique_ptr<Vtl15ItgR35>(m_info.clone()));
    }
    return describe(descriptor, address);
}

bool Vtl15IctR35TcpSocket::describe(Vtl15ImdSocket& descriptor,
                                    const Vtl15CmsSocketAddress& address)
{
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (!validator) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR35AnalyzerInfo& info = m_info.record();
    const QString meter = validator->modelName(info.meterName().trimmed());
    const QString serial = validator->serialNumberText(info.serialNumber().trimmed());
    const QString board = QStringLiteral("HW") + info.hardwareVersion();
    const QString firmware = info.firmwareVersionNumber();
    const Vtl15Imd::Medium medium = capabilities()->medium();

    if (medium == Vtl15Imd::Medium_WiFi) {
        descriptor = Vtl15CmdR35TcpSocketWiFi(meter, serial, board, firmware, name(), address);
    } else {
        descriptor = Vtl15CmdR35TcpSocketGsm(meter, serial, board, firmware, name(), address);
    }
    if (!isRegisteredAt(serial, address, medium)) {
        qCDebug(lcCommunicationTransports)
            << "No analyzer" << serial << "registered at" << address.toString();
        return false;
    }
    return validator->isSerialNumberValid(serial);
}

Status Vtl15IctR35TcpSocket::processTelegram(Vtl15Itg* telegram, bool retry)
{
    return exchangeOneAtATime<Vtl15ItgR35>(
        telegram, m_mutex, "Telegram not a oqtR35 telegram...", true,
        [&](Vtl15ItgR35& family) { return retriedTransaction(family, retry); });
}

Status Vtl15IctR35TcpSocket::retriedTransaction(Vtl15ItgR35& telegram, bool retry)
{
    bool crcRetried = false;
    bool timeoutRetried = false;
    for (;;) {
        const Status result = transaction(telegram, retry);
        switch (result) {
        case Status_Ok: return Status_Ok;
        case Status_CrcInvalid:
        case Status_Analyzer_InvalidCrc_Request:
            if (!retry || crcRetried)
                return result;
            crcRetried = true;
            qWarning() << (result == Status_CrcInvalid ? "Invalid answer CRC:"
                                                       : "Invalid request CRC:")
                       << 1;
            continue;
        case Status_TimedOut:
            if (!retry || timeoutRetried)
                return result;
            timeoutRetried = true;
            qWarning() << "Process request timed-out:" << 1;
            continue;
        default:
            qWarning() << "Failure to processTelegram:" << statusToString(result);
            return result;
        }
    }
}

Status Vtl15IctR35TcpSocket::transaction(Vtl15ItgR35& telegram, bool retry)
{
    const int attempts = retry ? 2 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray request = telegram.request();
        if (request.isEmpty())
            return telegram.status() == Status_Ok ? Status_ArgumentInvalid : telegram.status();
        const Status written = write(request);
        if (written != Status_Ok) {
            qWarning() << "Failure to send data. Status:" << statusToString(written);
            return written;
        }

        QByteArray answer;
        int wanted = r35AnswerFrameBytes(telegram, answer, kUnknownAnswerBytes);
        int misses = 0;
        while (misses < attempts) {
            if (terminationRequested())
                return Status_Terminated;
            if (!waitForReadyRead(m_waitMs)) {
                ++misses;
                continue;
            }
            QByteArray chunk(wanted, Qt::Uninitialized);
            const Status received = appendAnswerChunk(read(chunk), chunk, answer);
            if (received != Status_Ok)
                return received;
            const Status parsed = telegram.setAnswer(answer);
            switch (parsed) {
            case Status_Ok: return Status_Ok;
            case Status_SizeInvalid:
                wanted = r35AnswerFrameBytes(telegram, answer, kUnknownAnswerBytes) - answer.size();
                // More bytes than the frame holds: no answer of this telegram.
                if (wanted <= 0)
                    return Status_SizeInvalid;
                break;
            case Status_Analyzer_InvalidCrc_Fake: break;
            case Status_CrcInvalid:
            case Status_Analyzer_InvalidCrc_Request: return parsed;
            default:
                qWarning()
                    << QStringLiteral("Error occurred. Status: %1").arg(statusToString(parsed));
                return parsed;
            }
        }
    }
    return Status_TimedOut;
}

bool Vtl15IctR35TcpSocket::waitForReadyRead(int milliseconds)
{
    if (!m_socket || !m_socket->isOpen())
        return false;
    if (m_socket->bytesAvailable() > 0)
        return true;
    m_socket->waitForReadyRead(milliseconds);
    return m_socket->bytesAvailable() > 0;
}

Status Vtl15IctR35TcpSocket::write(const QByteArray& bytes)
{
    if (!m_socket)
        return Status_NoResources;
    if (!m_socket->isOpen())
        return Status_NotReady;
    // Stale answers of an earlier, abandoned exchange.
    m_socket->readAll();
    return writeAll(bytes);
}

Status Vtl15IctR35TcpSocket::writeAll(const QByteArray& bytes)
{
    QByteArray remaining = bytes;
    int emptyWrites = 0;
    while (!remaining.isEmpty()) {
        const qint64 written = m_socket->write(remaining);
        if (written < 0) {
            qWarning() << "Failure to write to device.";
            qWarning() << "ErrorString" << m_socket->errorString();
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

    QElapsedTimer clock;
    clock.start();
    while (m_socket->bytesToWrite() > 0) {
        if (terminationRequested())
            return Status_Terminated;
        const qint64 left = m_waitMs - clock.elapsed();
        if (left <= 0)
            break;
        if (!m_socket->waitForBytesWritten(int(std::min<qint64>(left, kWaitSliceMs)))
            && m_socket->state() != QAbstractSocket::ConnectedState)
            break;
    }
    if (m_socket->bytesToWrite() > 0) {
        qWarning() << "bytes not written";
        return Status_TimedOut;
    }
    return Status_Ok;
}

Status Vtl15IctR35TcpSocket::read(QByteArray& bytes)
{
    if (!m_socket)
        return Status_NoResources;
    if (!m_socket->isOpen())
        return Status_NotReady;
    QByteArray buffer(bytes.size(), Qt::Uninitialized);
    const qint64 got = m_socket->read(buffer.data(), buffer.size());
    if (got < 0) {
        qWarning() << "Failure to read from device"
                   << "ErrorString" << m_socket->errorString();
        return Status_ReadError;
    }
    buffer.resize(int(got));
    bytes = buffer;
    return Status_Ok;
}

} // namespace Vtl15
