/*
 * Exchanges R26 telegrams over a serial port in three layers: processTelegram admits one caller at
 * a time, exchangeWithRepeats repeats after checksum errors, and exchange sends the request and
 * gathers the answer from chunks. The connection check and the identity read enter at the
 * outermost layer and share one kept version telegram. The logout on closing enters at the middle
 * layer, without the mutex.
 */
#include "Vtl15IctR26SerialUsb.h"

#include "AnswerChunks.h"
#include "OneExchange.h"
#include "R26SessionLogin.h"
#include "SerialRefusal.h"
#include "TransportsLogging.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegR26AnalyzerStateMapper.h"
#include "Vtl15CegR26ConnectionErrorCodeMapper.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmdR26SerialUsb.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26ConnectionEnd.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15IcgAnalyzerValidator.h"

#include <QtCore/QDebug>
#include <QtSerialPort/QSerialPort>

#include <cerrno>
#include <cstring>

namespace Vtl15 {

namespace {

// Built once on first use, since exchangeWithRepeats needs the same byte before each attempt.
const QByteArray& okStatusByte()
{
    static const QByteArray kByte(1, char(Vtl15ItgR26::OperationStatus_Ok));
    return kByte;
}

} // namespace

Vtl15IctR26SerialUsb::Vtl15IctR26SerialUsb(const QString& moduleName, QObject* parent)
    : Vtl15IctSerialUsb(moduleName, parent)
{
}

Vtl15IctR26SerialUsb::~Vtl15IctR26SerialUsb() = default;

Status Vtl15IctR26SerialUsb::portNames(QStringList& ports)
{
    // Cleared first, so that a missing R26 identity gives an empty list with Status_Ok: the scan
    // then finds nothing instead of failing.
    ports.clear();
    if (const UsbSerialIdentity* identity = usbSerialIdentity(QStringLiteral("R26")))
        ports = Vtl15CesUsbSerialEnumerator::ports(identity->vendorId, identity->productId);
    return Status_Ok;
}

Status Vtl15IctR26SerialUsb::createDeviceList(QStringList& ports)
{
    return portNames(ports);
}

Status Vtl15IctR26SerialUsb::openPrivatePost(const QVariant& access)
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;

    return r26OpenSession(*this, access);
}

Status Vtl15IctR26SerialUsb::closePrivate(bool lost)
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;
    // A lost link gets no logout, which could only wait for an answer that does not come.
    // Otherwise the logout's result is dropped, because the port is released whatever the analyzer
    // says.
    if (!lost) {
        Vtl15CtcR26ConnectionEnd logout;
        exchangeWithRepeats(logout, false);
    }
    releasePort();
    return Status_Ok;
}

Status Vtl15IctR26SerialUsb::checkConnectionState()
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;
    // The identity request doubles as a sign of life. The operation status is not looked at here,
    // so an analyzer that answers with a status other than the CRC error still counts as
    // connected.
    return processTelegram(&m_version, false);
}

bool Vtl15IctR26SerialUsb::fetchDescriptor(Vtl15ImdSerialUsb& descriptor, const QString& port,
                                           ScanRefusal& refusal)
{
    if (processTelegram(&m_version, false) != Status_Ok)
        return false;
    // A status answer leaves the previous identity in the kept telegram; it names no analyzer.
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
    const Vtl15CmdR26SerialUsb found(validator->modelName(version.meterName().trimmed()),
                                     validator->serialNumberText(version.serialNumber()),
                                     version.hardwareVersion().trimmed(),
                                     version.firmwareVersion().trimmed(), name(), port);
    // The descriptor is filled before the serial number is judged, so after a false return it may
    // hold a refused analyzer; only the return value tells.
    descriptor = found;
    return acceptFoundSerial(*validator, found, port, refusal);
}

Status Vtl15IctR26SerialUsb::processTelegram(Vtl15Itg* telegram, bool retry)
{
    return exchangeOneAtATime<Vtl15ItgR26>(
        telegram, m_mutex, "not a oqtR26 telegram...", false,
        [&](Vtl15ItgR26& family) { return exchangeWithRepeats(family, retry); });
}

Status Vtl15IctR26SerialUsb::exchangeWithRepeats(Vtl15ItgR26& telegram, bool repeat)
{
    // One count for damaged answers and refused requests together, giving at most 17 attempts:
    // after 10 of the one and 6 of the other, the next CRC error of either kind ends the exchange.
    int repeats = 0;
    for (;;) {
        // A full answer leaves the operation status as it was, so a 33 of an earlier attempt
        // would otherwise stay on a good answer.
        telegram.setOperationStatus(okStatusByte());
        // The repeat flag only sets the sends and waits inside exchange; CRC errors are repeated
        // here even when it is false.
        const Status result = exchange(telegram, repeat);
        if (result == Status_CrcInvalid) {
            if (repeats == kCrcRepeats) {
                qCDebug(lcCommunicationTransports)
                    << "Maximum retries on answer CRC error exceeded. Giving up...";
                return result;
            }
            ++repeats;
            continue;
        }
        if (result == Status_Ok) {
            // Other operation statuses also come back as Status_Ok, so a caller that needs the
            // answer's content has to check the telegram's status itself, as fetchDescriptor does.
            if (telegram.operationStatusValue() != Vtl15ItgR26::OperationStatus_CrcError)
                return Status_Ok;
            if (repeats == kCrcRepeats) {
                qCDebug(lcCommunicationTransports)
                    << "Maximum retries on request CRC error exceeded. Giving up...";
                return Status_Analyzer_InvalidCrc_Request;
            }
            ++repeats;
            qWarning() << "Invalid request CRC:" << repeats;
            continue;
        }
        // No message here, as exchange has already logged each send that went unanswered.
        if (result == Status_TimedOut)
            return result;
        qCDebug(lcCommunicationTransports)
            << "Failure to processTelegram:" << statusToString(result);
        return result;
    }
}

Status Vtl15IctR26SerialUsb::exchange(Vtl15ItgR26& telegram, bool repeat)
{
    // With repeats, a silent analyzer takes 5 sends of 4 waits of 300 ms, 6 seconds of waiting,
    // before Status_TimedOut; without them it takes a single wait of 300 ms.
    const int sends = repeat ? kSendsWithRepeats : 1;
    const int waitsPerSend = repeat ? kWaitsWithRepeats : 1;
    for (int send = 0; send < sends; ++send) {
        const QByteArray request = telegram.request();
        // A telegram with an empty request writes nothing and only listens for an answer.
        if (!request.isEmpty()) {
            const Status written = writeData(request);
            if (written != Status_Ok) {
                qCDebug(lcCommunicationTransports)
                    << "Failure to send data. Status:" << statusToString(written);
                return written;
            }
        }

        const int expected =
            telegram.answerSize() == 0 ? kUnknownAnswerBytes : telegram.answerSize();
        // Starts empty for each send, so bytes of an incomplete earlier answer are not joined to
        // the new one.
        QByteArray answer;
        int waits = 0;
        while (waits < waitsPerSend) {
            if (!waitForAnswerBytes(m_answerTimeoutMs)) {
                ++waits;
                continue;
            }
            // The size is only the most that one read may take. readData shrinks the buffer to
            // what arrived, so it is made anew for each pass.
            QByteArray chunk(expected, Qt::Uninitialized);
            const Status read = appendAnswerChunk(readData(chunk), chunk, answer);
            if (read != Status_Ok)
                return read;
            Status result = Status_Ok;
            switch (r26AnswerStep(telegram, answer, result)) {
            case R26AnswerStep::Done: return result;
            // These breaks leave the switch, not the loop. Only silence and counted steps use up
            // the waits, so an answer that arrives in many pieces is not cut off by their number.
            case R26AnswerStep::ReadOnCounted: ++waits; break;
            case R26AnswerStep::ReadOn: break;
            }
        }
        qCDebug(lcCommunicationTransports) << "No answer to send" << send + 1;
    }
    return Status_TimedOut;
}

Status Vtl15IctR26SerialUsb::writeData(const QByteArray& bytes)
{
    const Status put = putOnPort(bytes, kEmptyWritesAllowed);
    if (put != Status_Ok)
        return put;
    // The bytes the port still holds have to leave; the outcome of this wait is not used, a lost
    // request shows as a missing answer.
    if (port()->bytesAvailable() == 0 && port()->bytesToWrite() > 0)
        port()->waitForBytesWritten(kWriteTimeoutMs);
    return Status_Ok;
}

Status Vtl15IctR26SerialUsb::readData(QByteArray& bytes)
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;
    const qint64 capacity = bytes.size();
    // Reading into a separate buffer leaves the caller's bytes unchanged on failure. A count of 0
    // is no error and returns them empty.
    QByteArray read(int(capacity), Qt::Uninitialized);
    const qint64 count = port()->read(read.data(), capacity);
    if (count < 0) {
        // Saved at once, because the calls that build the message may change errno.
        const int error = errno;
        qCDebug(lcCommunicationTransports).noquote()
            << QStringLiteral("Failure to read from device: %1. Status: %2. Errno: %3: %4")
                   .arg(port()->errorString())
                   .arg(count)
                   .arg(error)
                   .arg(QString::fromLocal8Bit(std::strerror(error)));
        return Status_ReadError;
    }
    // Cuts off the part of the buffer that was never written: 10 bytes read into 64 leave 10.
    read.resize(int(count));
    bytes = read;
    return Status_Ok;
}

} // namespace Vtl15
