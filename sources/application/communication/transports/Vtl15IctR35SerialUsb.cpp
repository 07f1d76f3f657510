#include "Vtl15IctR35SerialUsb.h"

#include "AnswerChunks.h"
#include "OneExchange.h"
#include "SerialRefusal.h"
#include "TransportsLogging.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegR35AnalyzerStateMapper.h"
#include "Vtl15CegR35ConnectionErrorCodeMapper.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmdR35SerialUsb.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

} // namespace

Vtl15IctR35SerialUsb::Vtl15IctR35SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15IctSerialUsb(moduleName, parent)
    , m_family(family)
{
}

Vtl15IctR35SerialUsb::~Vtl15IctR35SerialUsb() = default;

Status Vtl15IctR35SerialUsb::portNames(QStringList& ports)
{
    ports.clear();
    const UsbSerialIdentity* identity = usbSerialIdentity(m_family);
    if (identity)
        ports = Vtl15CesUsbSerialEnumerator::ports(identity->vendorId, identity->productId);
    return Status_Ok;
}

Status Vtl15IctR35SerialUsb::createDeviceList(QStringList& ports)
{
    return portNames(ports);
}

Status Vtl15IctR35SerialUsb::openPrivatePost(const QVariant& access)
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;

    // The code itself never reaches the log.
    bool ok = false;
    const int code = access.toString().toInt(&ok, 10);
    if (!ok) {
        qWarning() << "InvalidArgument";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35ConnectionBegin login;
    login.setRecord(Vtl15CmsR35Pin(quint16(code)));
    const Status sent = processTelegram(&login, false);
    if (sent != Status_Ok) {
        qWarning() << "Unable to open session with remote device. Status:" << statusToString(sent);
        return sent;
    }
    if (login.errorCode() != Consts::TelegramErrorCode_Ok) {
        Status mapped = Status_Undefined;
        if (Vtl15CegR35ConnectionErrorCodeMapper::toStatus(login.errorCode(), mapped)) {
            qWarning().noquote() << "unable to open connection. error:"
                                 << Consts::errorCodeName(login.errorCode());
            return mapped;
        }
        qWarning() << "unable to map error code";
        return Status_ArgumentInvalid;
    }

    const int state = analyzerState();
    if (state == AnalyzerStateSpace::AnalyzerState_Error)
        return Status_ArgumentInvalid;
    Status mapped = Status_Undefined;
    if (!Vtl15CegR35AnalyzerStateMapper::toStatus(state, mapped))
        return Status_ArgumentInvalid;
    if (mapped != Status_Ok)
        qWarning() << "Unable to open session with remote device. Analyzer State:" << state;
    return mapped;
}

Status Vtl15IctR35SerialUsb::closePrivate(bool lost)
{
    if (!port())
        return Status_NoResources;
    if (!lost) {
        Vtl15CtsR35ConnectionEnd logout;
        exchangeWithRepeats(logout, false);
    }
    releasePort();
    return Status_Ok;
}

Status Vtl15IctR35SerialUsb::checkConnectionState()
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;
    return processTelegram(&m_info, false);
}

bool Vtl15IctR35SerialUsb::fetchDescriptor(Vtl15ImdSerialUsb& descriptor, const QString& port,
                                           ScanRefusal& refusal)
{
    if (processTelegram(&m_info, false) != Status_Ok)
        return false;
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (!validator) {
        qWarning() << "validator not found";
        return false;
    }
    // Name, serial number and board in the forms every other link of the family gives them, so
    // that the hardware checks and the registered analyzers find the same texts.
    const Vtl15CmsR35AnalyzerInfo& info = m_info.record();
    const Vtl15CmdR35SerialUsb found(validator->modelName(info.meterName().trimmed()),
                                     validator->serialNumberText(info.serialNumber().trimmed()),
                                     info.prefixedHardwareVersion(), info.firmwareVersionNumber(),
                                     name(), port);
    descriptor = found;
    return acceptFoundSerial(*validator, found, port, refusal);
}

int Vtl15IctR35SerialUsb::analyzerState()
{
    Vtl15CtsR35AnalyzerStatus status;
    if (processTelegram(&status, false) != Status_Ok
        || status.errorCode() != Consts::TelegramErrorCode_Ok)
        return int(AnalyzerStateSpace::AnalyzerState_Error);
    return int(status.record().analyzerState());
}

Status Vtl15IctR35SerialUsb::processTelegram(Vtl15Itg* telegram, bool retry)
{
    return exchangeOneAtATime<Vtl15ItgR35>(
        telegram, m_mutex, "Telegram not a oqtR35 telegram...", false,
        [&](Vtl15ItgR35& family) { return exchangeWithRepeats(family, retry); });
}

Status Vtl15IctR35SerialUsb::exchangeWithRepeats(Vtl15ItgR35& telegram, bool repeat)
{
    int crcRepeats = 0;
    int timeoutRepeats = 0;
    for (;;) {
        const Status result = exchange(telegram, repeat);
        if (!repeat || result == Status_Ok)
            return result;
        if (result == Status_CrcInvalid) {
            if (crcRepeats == kCrcRepeats)
                return result;
            ++crcRepeats;
            qWarning() << "Invalid answer CRC:" << crcRepeats;
            continue;
        }
        if (result == Status_TimedOut) {
            if (timeoutRepeats == kTimeoutRepeats)
                return result;
            ++timeoutRepeats;
            qWarning() << "Process request timed-out:" << timeoutRepeats;
            continue;
        }
        qCDebug(lcCommunicationTransports)
            << "Failure to processTelegram:" << statusToString(result);
        return result;
    }
}

Status Vtl15IctR35SerialUsb::exchange(Vtl15ItgR35& telegram, bool repeat)
{
    const int passes = repeat ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const QByteArray request = telegram.request();
        if (request.isEmpty())
            return telegram.status();
        const Status written = writeData(request);
        if (written != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to send data. Status:" << statusToString(written);
            return written;
        }

        QByteArray answer;
        int expected = r35AnswerFrameBytes(telegram, answer, kUnknownAnswerBytes);
        int waits = 0;
        while (waits < passes) {
            if (!waitForAnswerBytes(m_answerTimeoutMs)) {
                ++waits;
                continue;
            }
            QByteArray chunk(expected, Qt::Uninitialized);
            const Status read = appendAnswerChunk(readData(chunk), chunk, answer);
            if (read != Status_Ok)
                return read;
            const Status parsed = telegram.setAnswer(answer);
            switch (parsed) {
            case Status_Ok: return Status_Ok;
            case Status_SizeInvalid:
                expected =
                    r35AnswerFrameBytes(telegram, answer, kUnknownAnswerBytes) - answer.size();
                // More bytes than the frame holds: no answer of this telegram.
                if (expected <= 0)
                    return Status_SizeInvalid;
                break;
            case Status_Analyzer_InvalidCrc_Fake: break;
            case Status_CrcInvalid:
            case Status_Analyzer_InvalidCrc_Request: return parsed;
            default:
                qWarning() << "Error occurred. Status:" << statusToString(parsed);
                return parsed;
            }
        }
        qCDebug(lcCommunicationTransports) << "No answer in pass" << pass + 1;
    }
    return Status_TimedOut;
}

Status Vtl15IctR35SerialUsb::writeData(const QByteArray& bytes)
{
    const Status put = putOnPort(bytes, kEmptyWritesAllowed);
    if (put != Status_Ok)
        return put;

    // The port keeps what the device did not take yet; it has to leave within the wait.
    QElapsedTimer clock;
    clock.start();
    while (port()->bytesToWrite() > 0) {
        const qint64 left = m_answerTimeoutMs - clock.elapsed();
        if (left <= 0 || !port()->waitForBytesWritten(int(left)))
            break;
    }
    if (port()->bytesToWrite() > 0) {
        qCDebug(lcCommunicationTransports)
            << "Failure to write to device: bytes left:" << port()->bytesToWrite();
        return Status_WriteError;
    }
    return Status_Ok;
}

Status Vtl15IctR35SerialUsb::readData(QByteArray& bytes)
{
    const Status ready = checkPort();
    if (ready != Status_Ok)
        return ready;
    bytes = port()->read(bytes.size());
    return Status_Ok;
}

} // namespace Vtl15
