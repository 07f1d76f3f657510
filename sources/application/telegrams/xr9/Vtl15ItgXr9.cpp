/*
 * Assembles and takes apart the messages of all XR-9 commands from the sizes, letters and payload
 * codecs that the derived classes supply. Outgoing, build joins command, payload and CRC in that
 * order; incoming, check tests length, command and CRC before the payload reaches a decoder. Both
 * directions leave their outcome in the telegram's status, so a caller of request or answer, which
 * return just bytes, has to look there for a failed payload.
 */
#include "Vtl15ItgXr9.h"

#include "Vtl15IssSerializer.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15ItgXr9::~Vtl15ItgXr9() = default;

bool Vtl15ItgXr9::isAnswerComplete(const QByteArray& bytes) const
{
    // Fits answers of fixed length; a command with a variable answer has to override this.
    return bytes.size() == answerSize();
}

QByteArray Vtl15ItgXr9::requestPayload()
{
    return QByteArray();
}

QByteArray Vtl15ItgXr9::answerPayload()
{
    return QByteArray();
}

Status Vtl15ItgXr9::setRequestPayload(const QByteArray& payload)
{
    return setStatus(payload.isEmpty() ? Status_Ok : Status_SizeInvalid);
}

Status Vtl15ItgXr9::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(payload.isEmpty() ? Status_Ok : Status_SizeInvalid);
}

// Takes an rvalue so that callers can pass a codec built in the call itself; it is used only until
// this returns. Bytes written before a failure are dropped.
QByteArray Vtl15ItgXr9::payloadOf(Vtl15IssSerializer&& codec)
{
    QByteArray bytes;
    if (setStatus(codec.serialize(bytes)) != Status_Ok)
        return QByteArray();
    return bytes;
}

// Takes plain ints, so values outside the two enumerations can arrive and are answered with
// kInvalidSize. A valid section may still give kVariableSize, so callers must tell the two
// negative values apart.
int Vtl15ItgXr9::sectionSize(int messageType, int section) const
{
    if (messageType != MessageType_Request && messageType != MessageType_Answer) {
        qWarning() << "Invalid message type identifier:" << messageType;
        return kInvalidSize;
    }
    const bool request = messageType == MessageType_Request;
    switch (section) {
    case Section_Command: return request ? requestCommandSize() : answerCommandSize();
    case Section_Payload: return request ? requestPayloadSize() : answerPayloadSize();
    case Section_Crc: return request ? requestCrcSize() : answerCrcSize();
    default: qWarning() << "Invalid section identifier:" << section; return kInvalidSize;
    }
}

QByteArray Vtl15ItgXr9::build(MessageType type)
{
    // Reset before the payload is encoded: payloadOf records a failure in the same status, and a
    // later reset would hide it.
    setStatus(Status_Ok);
    const bool isRequest = type == MessageType_Request;
    QByteArray bytes = isRequest ? requestCommand() : answerCommand();
    bytes.append(isRequest ? requestPayload() : answerPayload());
    const int crc = sectionSize(type, Section_Crc);
    if (crc == kInvalidSize) {
        qWarning() << "Invalid argument";
        return QByteArray();
    }
    // Below -2 no size has a meaning; -1 is kVariableSize and goes on to the CRC step.
    if (crc < kInvalidSize) {
        qWarning() << "Invalid section status identifier:" << crc;
        return QByteArray();
    }
    // The CRC is computed over what has been joined so far, so it must come last. For the version
    // request it covers the single byte "V" and brings the message to 3 bytes.
    if (crc > 0 || crc == kVariableSize)
        bytes.append(isRequest ? requestCrc(bytes) : answerCrc(bytes));
    return bytes;
}

QByteArray Vtl15ItgXr9::request()
{
    return build(MessageType_Request);
}

QByteArray Vtl15ItgXr9::answer()
{
    return build(MessageType_Answer);
}

Status Vtl15ItgXr9::check(const QByteArray& bytes, MessageType type)
{
    const bool isRequest = type == MessageType_Request;
    const bool complete = isRequest ? bytes.size() == requestSize() : isAnswerComplete(bytes);
    if (!complete)
        return setStatus(Status_SizeInvalid);
    const int command = sectionSize(type, Section_Command);
    const int crc = sectionSize(type, Section_Crc);
    // Cutting the message apart needs exact numbers, so here even kVariableSize is refused for
    // command and CRC. The payload size is not asked for, since the payload is whatever remains.
    if (command < 0 || crc < 0) {
        qWarning() << "Unable to get sections length";
        return setStatus(Status_ArgumentInvalid);
    }
    // isAnswerComplete can be overridden and may accept a short message; this keeps the payload
    // length below from going negative.
    if (bytes.size() < command + crc)
        return setStatus(Status_SizeInvalid);
    // With a command size of 0 both sides are empty and compare equal, so answers without a
    // command section pass.
    if (bytes.left(command) != (isRequest ? requestCommand() : answerCommand()))
        return setStatus(Status_OperationInvalid);
    const int n = bytes.size();
    if (crc != 0 && !m_crc.verify(bytes.left(n - crc), bytes.right(crc))) {
        if (isRequest)
            qWarning() << "InvalidCRC. RequestSize:" << n;
        else
            qWarning() << "Invalid CRC. AnswerSize:" << n;
        return setStatus(Status_CrcInvalid);
    }
    setStatus(Status_Ok);
    // For an 18-byte version answer with command 0 and CRC 2 this takes 16 bytes from position 0.
    const QByteArray payload = bytes.mid(command, n - command - crc);
    return isRequest ? setRequestPayload(payload) : setAnswerPayload(payload);
}

Status Vtl15ItgXr9::setRequest(const QByteArray& bytes)
{
    return check(bytes, MessageType_Request);
}

Status Vtl15ItgXr9::setAnswer(const QByteArray& bytes)
{
    return check(bytes, MessageType_Answer);
}

} // namespace Vtl15
