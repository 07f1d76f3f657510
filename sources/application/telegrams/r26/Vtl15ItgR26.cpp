#include "Vtl15ItgR26.h"

#include "R26CommandSizes.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CssR26mgOperationStatusToStream_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<Vtl15ItgR26::OperationStatus, const char*>& operationStatusNames()
{
    using Row = QPair<Vtl15ItgR26::OperationStatus, const char*>;
    static const Vtl15CmgMap<Vtl15ItgR26::OperationStatus, const char*> kNames =
        Vtl15CmgMap<Vtl15ItgR26::OperationStatus, const char*>()
        << Row(Vtl15ItgR26::OperationStatus_Ok, "OperationStatus_Ok")
        << Row(Vtl15ItgR26::OperationStatus_OperationError, "OperationStatus_OperationError")
        << Row(Vtl15ItgR26::OperationStatus_WrongParameter, "OperationStatus_WrongParameter")
        << Row(Vtl15ItgR26::OperationStatus_CrcError, "OperationStatus_CrcError")
        << Row(Vtl15ItgR26::OperationStatus_DeviceLocked, "OperationStatus_DeviceLocked")
        << Row(Vtl15ItgR26::OperationStatus_AccessDenied, "OperationStatus_AccessDenied")
        << Row(Vtl15ItgR26::OperationStatus_MemoryFull, "OperationStatus_MemoryFull")
        << Row(Vtl15ItgR26::OperationStatus_DeviceBusy_Medium, "OperationStatus_DeviceBusy_Medium")
        << Row(Vtl15ItgR26::OperationStatus_OperationFailed, "OperationStatus_OperationFailed")
        << Row(Vtl15ItgR26::OperationStatus_SchedulerTimePassed,
               "OperationStatus_SchedulerTimePassed");
    return kNames;
}

} // namespace

Vtl15ItgR26::~Vtl15ItgR26() = default;

int Vtl15ItgR26::requestSize() const
{
    return r26CommandSize(commandCode()).requestBytes;
}

int Vtl15ItgR26::answerSize() const
{
    return r26CommandSize(commandCode()).answerBytes;
}

QByteArray Vtl15ItgR26::request()
{
    QByteArray frame = commandCode();
    frame.append(requestPayload());
    frame.append(m_crc.calculate(frame));
    return frame;
}

Status Vtl15ItgR26::setRequest(const QByteArray& frame)
{
    if (frame.size() != requestSize())
        return setStatus(Status_SizeInvalid);
    if (frame.left(kCommandCodeBytes) != commandCode())
        return setStatus(Status_OperationInvalid);
    if (!m_crc.verify(frame, frame.right(kCrcBytes)))
        return setStatus(Status_CrcInvalid);
    setStatus(Status_Ok);
    return setRequestPayload(
        frame.mid(kCommandCodeBytes, frame.size() - kCommandCodeBytes - kCrcBytes));
}

QByteArray Vtl15ItgR26::answer()
{
    QByteArray frame =
        m_operationStatus == OperationStatus_Ok ? answerPayload() : operationStatus();
    frame.append(m_crc.calculate(frame));
    return frame;
}

Status Vtl15ItgR26::setAnswer(const QByteArray& frame)
{
    const int n = frame.size();
    // No answer is shorter than a status answer. Without this check an empty frame would match
    // a command whose answer carries its own length (expected size 0 until the count arrives)
    // and fail as a damaged frame instead of an incomplete one.
    if (n < kStatusAnswerBytes)
        return setStatus(Status_SizeInvalid);
    const bool sizeOk = n == answerSize() + variableAnswerSize(frame);
    if (!sizeOk && n != kStatusAnswerBytes)
        return setStatus(Status_SizeInvalid);
    const bool crcOk = m_crc.verify(frame, frame.right(kCrcBytes));
    if (n == kStatusAnswerBytes) {
        if (!crcOk)
            return setStatus(sizeOk ? Status_CrcInvalid : Status_Analyzer_InvalidCrc_Fake);
        const Status result = setOperationStatus(frame.left(1));
        if (result == Status_ArgumentInvalid || result == Status_Undefined)
            return setStatus(Status_Analyzer_InvalidCrc_Fake);
        if (result != Status_Ok)
            qWarning() << "An error occured while parsing answer:" << statusToString(result);
        return setStatus(result);
    }
    if (!crcOk)
        return setStatus(Status_CrcInvalid);
    return setAnswerPayload(frame.left(n - kCrcBytes));
}

Status Vtl15ItgR26::setOperationStatus(const QByteArray& byte)
{
    OperationStatus decoded = m_operationStatus;
    const Status result =
        setStatus(Vtl15CssR26mgOperationStatusToStream_Entire(&decoded).deserialize(byte));
    if (result == Status_Ok)
        m_operationStatus = decoded;
    return result;
}

QByteArray Vtl15ItgR26::operationStatus()
{
    OperationStatus value = m_operationStatus;
    return encodeWith<Vtl15CssR26mgOperationStatusToStream_Entire>(value);
}

int Vtl15ItgR26::variableAnswerSize(const QByteArray& received) const
{
    Q_UNUSED(received)
    return 0;
}

QByteArray Vtl15ItgR26::noPayload()
{
    setStatus(Status_Ok);
    return QByteArray();
}

Status Vtl15ItgR26::acceptPayload()
{
    return setStatus(Status_Ok);
}

QString operationStatusName(Vtl15ItgR26::OperationStatus status)
{
    const auto found = operationStatusNames().constFind(status);
    if (found != operationStatusNames().constEnd())
        return QString::fromLatin1(found.value());
    qWarning() << "Unknown operation status:" << int(status);
    return QStringLiteral("??? [%1]").arg(int(status));
}

} // namespace Vtl15
