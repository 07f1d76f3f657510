#include "Vtl15ItgR35.h"

#include "Vtl15CssR35mtHeader_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr int kCrcBytes = Vtl15CmgR35CrcCalculator::kCrcBytes;
}

Vtl15ItgR35::Vtl15ItgR35(Consts::TelegramIdentifier identifier, Consts::TelegramOperation operation)
    : m_header(identifier, operation)
{
}

Vtl15ItgR35::~Vtl15ItgR35() = default;

int Vtl15ItgR35::expectedSize(Consts::TelegramMessage message) const
{
    const int size = m_header.size(message);
    return size == 0 ? kEmptyFrameBytes : size;
}

int Vtl15ItgR35::requestSize() const
{
    return expectedSize(Consts::TelegramMessage_Request);
}

int Vtl15ItgR35::answerSize() const
{
    return expectedSize(Consts::TelegramMessage_Answer);
}

QByteArray Vtl15ItgR35::request()
{
    return frame(Consts::TelegramMessage_Request);
}

QByteArray Vtl15ItgR35::answer()
{
    return frame(Consts::TelegramMessage_Answer);
}

Status Vtl15ItgR35::setRequest(const QByteArray& frame)
{
    return parse(frame, Consts::TelegramMessage_Request);
}

Status Vtl15ItgR35::setAnswer(const QByteArray& frame)
{
    return parse(frame, Consts::TelegramMessage_Answer);
}

bool Vtl15ItgR35::isEqual(const Vtl15ItgR35& other) const
{
    return identifier() == other.identifier() && operation() == other.operation();
}

QByteArray Vtl15ItgR35::requestPayload()
{
    return payloadResult(Status_Ok, QByteArray());
}

Status Vtl15ItgR35::setRequestPayload(const QByteArray& payload)
{
    return setStatus(payload.isEmpty() ? Status_Ok : Status_SizeInvalid);
}

QByteArray Vtl15ItgR35::answerPayload()
{
    return payloadResult(Status_Ok, QByteArray());
}

Status Vtl15ItgR35::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(payload.isEmpty() ? Status_Ok : Status_SizeInvalid);
}

QByteArray Vtl15ItgR35::payloadResult(Status status, const QByteArray& bytes)
{
    setStatus(status);
    return status == Status_Ok ? bytes : QByteArray();
}

QByteArray Vtl15ItgR35::frame(Consts::TelegramMessage message)
{
    setStatus(Status_OperationError);
    QByteArray payload;
    switch (message) {
    case Consts::TelegramMessage_Request: payload = requestPayload(); break;
    case Consts::TelegramMessage_Answer:
        // An answer that refuses the request carries the verdict alone: its payload is never
        // read, so none is written (the fields of an Ok answer would be bytes never received).
        if (m_header.errorCode() == Consts::TelegramErrorCode_Ok)
            payload = answerPayload();
        else
            setStatus(Status_Ok);
        break;
    default: setStatus(Status_ArgumentInvalid); break;
    }
    if (status() != Status_Ok)
        return QByteArray();
    if (payload.size() > kMaximumPayloadBytes) {
        qWarning() << "payload too long for a frame:" << payload.size()
                   << "status:" << qPrintable(statusToString(Status_SizeInvalid));
        setStatus(Status_SizeInvalid);
        return QByteArray();
    }

    setStatus(Status_OperationError);
    m_header.setMessage(message);
    m_header.setSize(message, quint16(payload.size() + kEmptyFrameBytes));
    if (message == Consts::TelegramMessage_Request)
        m_header.setErrorCode(Consts::TelegramErrorCode_Ok);
    QByteArray bytes;
    const Status headerStatus = Vtl15CssR35mtHeader_Entire(&m_header).serialize(bytes);
    if (setStatus(headerStatus) != Status_Ok)
        return QByteArray();

    setStatus(Status_OperationError);
    bytes.append(payload);
    const QByteArray crc = m_crc.calculate(bytes);
    if (crc.size() != kCrcBytes)
        return QByteArray();
    bytes.append(crc);
    setStatus(Status_Ok);
    return bytes;
}

Status Vtl15ItgR35::parse(const QByteArray& frame, Consts::TelegramMessage message)
{
    const int length = frame.size();
    if (length < kHeaderBytes)
        return setStatus(Status_SizeInvalid);
    if (message != Consts::TelegramMessage_Request && message != Consts::TelegramMessage_Answer)
        return setStatus(Status_ArgumentInvalid);

    m_header.setMessage(message);
    Vtl15CmtR35Header received = m_header;
    const Status headerStatus =
        Vtl15CssR35mtHeader_Entire(&received).deserialize(frame.left(kHeaderBytes));
    if (headerStatus != Status_Ok)
        return setStatus(headerStatus);
    const bool matches = received.identifier() == identifier()
        && received.operation() == operation() && received.message() == message
        && (message != Consts::TelegramMessage_Request
            || received.errorCode() == Consts::TelegramErrorCode_Ok);
    if (!matches) {
        qWarning() << "Header mismatch.";
        qWarning().noquote() << "actual:  " << Consts::identifierName(received.identifier())
                             << Consts::operationName(received.operation())
                             << int(received.message());
        qWarning().noquote() << "expected:" << Consts::identifierName(identifier())
                             << Consts::operationName(operation()) << int(message);
        return setStatus(Status_NoMatch);
    }
    m_header = received;

    // The smallest frame has a header and a CRC; a size field below it is no frame even when it
    // equals the length.
    if (length != m_header.size(message) || length < kEmptyFrameBytes)
        return setStatus(Status_SizeInvalid);
    if (!m_crc.verify(frame, frame.right(kCrcBytes)))
        return setStatus(Status_CrcInvalid);

    if (m_header.errorCode() == Consts::TelegramErrorCode_Ok) {
        const QByteArray payload = frame.mid(kHeaderBytes, length - kEmptyFrameBytes);
        const Status payloadStatus = message == Consts::TelegramMessage_Request
            ? setRequestPayload(payload)
            : setAnswerPayload(payload);
        if (payloadStatus != Status_Ok)
            return setStatus(payloadStatus);
    }
    return setStatus(Status_Ok);
}

} // namespace Vtl15
