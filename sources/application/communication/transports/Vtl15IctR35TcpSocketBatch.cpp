#include "Vtl15IctR35TcpSocketBatch.h"

#include "TransportsLogging.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CegMutexTryLocker.h"
#include "Vtl15CegPrintf.h"
#include "Vtl15CetR35HooksBatch.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CssR35mtHeader_Entire.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15IcgNetworkUnits.h"

#include <QtCore/QDebug>
#include <QtCore/QThread>
#include <QtNetwork/QTcpSocket>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;
using Tracker = Vtl15CctTcpSocketSettingsTracker;

unsigned int trackedTimeout(Tracker::Timeout key)
{
    const Tracker* tracker = Tracker::instance();
    return tracker ? tracker->timeout(key) : Tracker::defaultTimeouts().value(key, 0u);
}

unsigned int trackedRetries(Tracker::Retry key)
{
    const Tracker* tracker = Tracker::instance();
    return tracker ? tracker->retries(key) : Tracker::defaultRetries().value(key, 1u);
}

} // namespace

Vtl15IctR35TcpSocketBatch::Vtl15IctR35TcpSocketBatch(const QString& moduleName, QObject* parent)
    : Vtl15IctR35TcpSocket(moduleName, parent)
{
}

Vtl15IctR35TcpSocketBatch::~Vtl15IctR35TcpSocketBatch() = default;

bool Vtl15IctR35TcpSocketBatch::isBusy() const
{
    if (m_cancelling.load())
        return false;
    return Vtl15IctR35TcpSocket::isBusy() || m_packetInProgress.load() || m_callInProgress.load();
}

bool Vtl15IctR35TcpSocketBatch::setTerminated(bool terminated)
{
    if (!isBusy())
        return false;
    // Kept for the running call only: a request that came during a guarded operation between
    // two calls is the base's, which that operation clears.
    if (m_callInProgress.load())
        m_batchTerminated.store(terminated);
    Vtl15IctR35TcpSocket::setTerminated(terminated);
    return terminated;
}

bool Vtl15IctR35TcpSocketBatch::terminationRequested() const
{
    return m_batchTerminated.load() || isTerminated();
}

Status Vtl15IctR35TcpSocketBatch::checkConnected() const
{
    if (!socket())
        return Status_NoResources;
    if (!socket()->isOpen())
        return Status_NotReady;
    if (socket()->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcCommunicationTransports) << "Socket not connected";
        return Status_NotConnected;
    }
    return Status_Ok;
}

Status Vtl15IctR35TcpSocketBatch::openPrivate(const Vtl15CmsSocketAddress& address)
{
    if (socket()) {
        qWarning() << "Device already connected";
        return Status_Busy;
    }
    replaceSocket(std::make_unique<QTcpSocket>());
    establishmentProgress(Stage_Medium, 0.0f);
    const Status connected = connectSocket(address, int(trackedTimeout(Tracker::Timeout_Connect)));
    if (connected == Status_Ok)
        establishmentProgress(Stage_Medium, 1.0f);
    return connected;
}

Status Vtl15IctR35TcpSocketBatch::closePrivate(bool lost)
{
    QTcpSocket* open = socket();
    if (!open)
        return Status_NoResources;
    if (open->state() == QAbstractSocket::ConnectedState) {
        if (!lost) {
            Vtl15CtsR35ConnectionEnd logout;
            retriedTransaction(logout, false);
        }
        open->disconnectFromHost();
        waitDisconnected(int(trackedTimeout(Tracker::Timeout_Disconnect)));
        pause(int(trackedTimeout(Tracker::Timeout_AfterDisconnect)));
    } else {
        open->abort();
    }
    open->close();
    replaceSocket(nullptr);
    return Status_Ok;
}

Status Vtl15IctR35TcpSocketBatch::write(const QByteArray& bytes)
{
    const Status connected = checkConnected();
    if (connected != Status_Ok)
        return connected;
    // Input is not dropped here: the rest of a cut answer is skipped by count.
    return writeAll(bytes);
}

Status Vtl15IctR35TcpSocketBatch::read(QByteArray& bytes)
{
    if (!socket())
        return Status_NoResources;
    if (!socket()->isOpen())
        return Status_NotReady;
    // Bytes that arrived before the peer closed are still read.
    if (socket()->bytesAvailable() == 0) {
        const Status connected = checkConnected();
        if (connected != Status_Ok)
            return connected;
    }
    return Vtl15IctR35TcpSocket::read(bytes);
}

bool Vtl15IctR35TcpSocketBatch::waitForReadyRead(int milliseconds)
{
    QTcpSocket* open = socket();
    if (!open || !open->isOpen())
        return false;
    if (open->bytesAvailable() > 0)
        return true;
    if (open->state() != QAbstractSocket::ConnectedState)
        return false;
    // In slices, so that a termination request ends the wait.
    QElapsedTimer clock;
    clock.start();
    while (open->bytesAvailable() == 0 && open->state() == QAbstractSocket::ConnectedState) {
        if (terminationRequested())
            return false;
        const qint64 left = milliseconds - clock.elapsed();
        if (left <= 0)
            break;
        open->waitForReadyRead(int(std::min<qint64>(left, kWaitSliceMs)));
    }
    return open->bytesAvailable() > 0;
}

Status Vtl15IctR35TcpSocketBatch::retriedTransaction(Vtl15ItgR35& telegram, bool repeat)
{
    const unsigned int crcLimit = repeat ? trackedRetries(Tracker::Retry_InvalidCrc) : 1u;
    const unsigned int timeoutLimit = repeat ? trackedRetries(Tracker::Retry_TimedOut) : 1u;
    unsigned int crcFailures = 0;
    unsigned int timeouts = 0;
    for (;;) {
        const Status result = transaction(telegram, repeat);
        switch (result) {
        case Status_Ok: m_bytesToSkip = 0; return Status_Ok;
        case Status_CrcInvalid:
            ++crcFailures;
            qCDebug(lcCommunicationTransports) << "\t  - Invalid answer CRC:" << crcFailures;
            if (crcFailures < crcLimit)
                continue;
            return result;
        case Status_TimedOut:
            ++timeouts;
            qCDebug(lcCommunicationTransports) << "\t  - Process request timed-out:" << timeouts;
            if (timeouts < timeoutLimit)
                continue;
            return result;
        case Status_Terminated: return result;
        default:
            qWarning() << "Failure to process telegram. Status:" << statusToString(result);
            return result;
        }
    }
}

Status Vtl15IctR35TcpSocketBatch::transaction(Vtl15ItgR35& telegram, bool repeat)
{
    Q_UNUSED(repeat)
    Vtl15CtoR35Packet* packet = dynamic_cast<Vtl15CtoR35Packet*>(&telegram);
    if (packet && !packet->packet()) {
        qWarning() << "Packet is NULL";
        return Status_ArgumentInvalid;
    }
    const QByteArray request = telegram.request();
    if (request.isEmpty()) {
        qWarning() << "Request is empty";
        return Status_ArgumentInvalid;
    }
    Vtl15CetR35HooksBatch::requestSent(telegram, request);
    const Status written = write(request);
    if (written != Status_Ok) {
        qWarning() << "Failure to send data. Status:" << statusToString(written);
        return written;
    }

    const int answers = packet ? packet->packet()->count() : 1;
    const int answerWaitMs = int(trackedTimeout(Tracker::Timeout_Answer));
    int index = 0;
    while (index < answers) {
        Vtl15ItgR35* expected = packet ? packet->packet()->at(index) : &telegram;
        // Bytes still to come from the socket: the rest of a cut frame, then this frame's header.
        qint64 needed = qint64(m_bytesToSkip) + Vtl15ItgR35::kEmptyFrameBytes;
        bool headerRead = false;
        QByteArray frame;
        while (needed > 0) {
            if (terminationRequested()) {
                if (!frame.isEmpty())
                    m_bytesToSkip = quint32(needed);
                qCDebug(lcCommunicationTransports) << "Operation terminated by user";
                return Status_Terminated;
            }
            if (!waitForReadyRead(answerWaitMs)) {
                if (terminationRequested())
                    continue;
                if (socket() && socket()->state() == QAbstractSocket::ConnectedState) {
                    if (!frame.isEmpty())
                        m_bytesToSkip = quint32(needed);
                    return Status_TimedOut;
                }
                qCDebug(lcCommunicationTransports) << "Socket not connected";
                return Status_NotConnected;
            }
            QByteArray chunk(int(needed), Qt::Uninitialized);
            const Status received = read(chunk);
            Vtl15CetR35HooksBatch::dataReceived(*expected, received, chunk);
            if (received != Status_Ok) {
                qWarning() << "Failure to receive data. Status:" << statusToString(received);
                return received;
            }
            needed -= chunk.size();
            if (m_bytesToSkip > 0) {
                const int skipped = int(std::min<qint64>(m_bytesToSkip, chunk.size()));
                m_bytesToSkip -= quint32(skipped);
                chunk.remove(0, skipped);
            }
            frame.append(chunk);
            if (!headerRead && frame.size() == Vtl15ItgR35::kEmptyFrameBytes) {
                headerRead = true;
                Vtl15CmtR35Header header(expected->identifier(), expected->operation());
                Vtl15CssR35mtHeader_Entire codec(&header);
                const Status parsed = codec.deserialize(frame.left(Vtl15ItgR35::kHeaderBytes));
                const int size = header.size(header.message());
                if (parsed != Status_Ok || size < Vtl15ItgR35::kEmptyFrameBytes) {
                    const Status failure = parsed != Status_Ok ? parsed : Status_SizeInvalid;
                    qCDebug(lcCommunicationTransports) << Vtl15CegPrintf::toHex(frame);
                    qWarning() << "Unable to parse header. Status:" << statusToString(failure);
                    return failure;
                }
                needed = size - frame.size();
                if (header.errorCode() != Consts::TelegramErrorCode_Ok)
                    qCDebug(lcCommunicationTransports).noquote()
                        << "\t  - Received error code:"
                        << Consts::errorCodeName(header.errorCode());
            }
        }

        const Status accepted =
            packet ? packet->setMemberAnswer(frame, index) : telegram.setAnswer(frame);
        switch (accepted) {
        case Status_Ok:
            Vtl15CetR35HooksBatch::answerReceived(*expected, frame);
            ++index;
            break;
        case Status_CrcInvalid:
            qCDebug(lcCommunicationTransports) << Vtl15CegPrintf::toHex(frame);
            return Status_CrcInvalid;
        // A frame of another telegram or of a wrong size is dropped; the same answer is awaited.
        case Status_NoMatch:
            qCDebug(lcCommunicationTransports) << "\t  - Telegram header mismatch. Discarding...";
            break;
        case Status_SizeInvalid:
            qCDebug(lcCommunicationTransports) << "\t  - Telegram size invalid. Discarding...";
            break;
        default: return accepted;
        }
    }
    return Status_Ok;
}

bool Vtl15IctR35TcpSocketBatch::mayReconnect(Status result) const
{
    if (result != Status_TimedOut && result != Status_NotConnected)
        return false;
    if (m_reconnecting.load() || !isBatch())
        return false;
    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    if (!units)
        return false;
    const Vtl15CmgAnalyzerUnit unit = units->presentUnit();
    if (!unit.medium().isValid() || unit.code().isNull() || unit.code().toString().isEmpty())
        return false;
    // Only the analyzer this link serves.
    return accepts(unit.medium());
}

Status Vtl15IctR35TcpSocketBatch::restorePath()
{
    // Sent without repeats: a loss here is the reconnection's own, which tries again.
    Vtl15CtoR35Transport container = m_path.restoreTelegram();
    return processTelegram(&container, false);
}

Status Vtl15IctR35TcpSocketBatch::reconnect(bool& terminated)
{
    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    const Vtl15CmgAnalyzerUnit unit = units ? units->presentUnit() : Vtl15CmgAnalyzerUnit();
    const qint64 windowMs = qint64(trackedTimeout(Tracker::Timeout_ReconnectWindow));
    const int attemptMs = int(trackedTimeout(Tracker::Timeout_ReconnectAttempt));
    const int stepMs = int(std::max(1u, trackedTimeout(Tracker::Timeout_ReconnectStep)));

    qCDebug(lcCommunicationTransports) << "\t  - Connection lost.";
    qCDebug(lcCommunicationTransports) << "\t  ! closing...";
    closePrivate(true);

    QElapsedTimer window;
    window.start();
    // At least one attempt a window, so that even a window of 0 ms tries before the next.
    Status result = Status_NotConnected;
    do {
        if (terminationRequested()) {
            qCDebug(lcCommunicationTransports) << "Operation terminated by user";
            terminated = true;
            return Status_Terminated;
        }
        QElapsedTimer attempt;
        attempt.start();
        qCDebug(lcCommunicationTransports) << "\t  ! connecting...";
        m_reconnecting.store(true);
        m_bytesToSkip = 0;
        // The link keeps the analyzer's fresh identity as its own; the present unit stays.
        Vtl15Imd descriptor = unit.medium();
        result = open(descriptor, unit.code());
        if (result == Status_Ok) {
            qCDebug(lcCommunicationTransports) << "\t  ! restoring path...";
            const Status restored = restorePath();
            if (restored != Status_Ok) {
                qCDebug(lcCommunicationTransports)
                    << "\t  - unable to restore previous path. status:" << statusToString(restored);
                result = restored;
            }
        }
        m_reconnecting.store(false);
        if (result == Status_Ok) {
            qCDebug(lcCommunicationTransports) << "\t  ! connection established";
            return Status_Ok;
        }
        qCDebug(lcCommunicationTransports)
            << "\t  - unable to establish connection. status:" << statusToString(result);
        qCDebug(lcCommunicationTransports) << "\t  ! waiting...";
        while (attempt.elapsed() < attemptMs && window.elapsed() < windowMs) {
            if (terminationRequested()) {
                qCDebug(lcCommunicationTransports) << "Operation terminated by user";
                terminated = true;
                return Status_Terminated;
            }
            QThread::msleep(ulong(stepMs));
        }
    } while (window.elapsed() < windowMs);
    // A failed open has closed its socket; a failed path restore leaves one open.
    closePrivate(true);
    return result;
}

void Vtl15IctR35TcpSocketBatch::cancelPacket()
{
    qCDebug(lcCommunicationTransports) << "Batch operation terminated by user. Canceling...";
    m_batchTerminated.store(false);
    Vtl15IctR35TcpSocket::setTerminated(false);
    m_cancelling.store(true);
    Vtl15CtoR35Transport empty;
    retriedTransaction(empty, false);
    m_cancelling.store(false);
}

Status Vtl15IctR35TcpSocketBatch::processTelegram(Vtl15Itg* telegram, bool repeat)
{
    const Vtl15CegMutexTryLocker locker(&transportMutex());
    const bool nested =
        !locker.isLocked() && m_reconnecting.load() && m_owner.load() == QThread::currentThread();
    if (!locker.isLocked() && !nested) {
        qWarning() << "Resource busy";
        return Status_Busy;
    }
    Vtl15ItgR35* r35 = dynamic_cast<Vtl15ItgR35*>(telegram);
    if (!r35) {
        qWarning() << "Telegram not a oqtR35 telegram...";
        return Status_ArgumentInvalid;
    }
    // The telegrams of a reconnection go without repeats and never reconnect themselves.
    if (nested) {
        const Status result = retriedTransaction(*r35, false);
        if (result == Status_Ok)
            m_path.track(r35);
        return result;
    }

    m_owner.store(QThread::currentThread());
    // A termination request is for the call that runs when it comes: one left from a call that
    // has ended does not stop this one.
    m_batchTerminated.store(false);
    const bool isPacket = dynamic_cast<Vtl15CtoR35Packet*>(r35) != nullptr;
    if (isPacket) {
        Vtl15IctR35TcpSocket::setTerminated(false);
        m_packetInProgress.store(true);
    }
    // Busy for the whole call, so that a termination request ends it wherever it waits: on a
    // dead link the reconnection windows follow one another until the user gives up.
    m_callInProgress.store(true);

    bool terminatedWhileReconnecting = false;
    Status result = retriedTransaction(*r35, repeat);
    if (result == Status_Ok)
        m_path.track(r35);
    // Each reconnection has its window; one that ends with the link still lost or silent is
    // followed by the next, as long as the present unit may be reached.
    while (mayReconnect(result)) {
        result = reconnect(terminatedWhileReconnecting);
        if (result != Status_Ok)
            continue;
        result = retriedTransaction(*r35, repeat);
        if (result == Status_Ok)
            m_path.track(r35);
    }

    if (isPacket && result == Status_Terminated && !terminatedWhileReconnecting)
        cancelPacket();
    if (isPacket)
        m_packetInProgress.store(false);
    m_callInProgress.store(false);
    m_batchTerminated.store(false);
    m_owner.store(nullptr);
    return result;
}

} // namespace Vtl15
