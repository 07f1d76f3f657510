#pragma once

#include "Vtl15CmtR35ProtocolConsts.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The four-byte header of an R35 frame as a value: what the telegram is, read or write, which
// direction the frame travels, the analyzer's verdict, and the frame sizes of both directions
// once known (whole frames: header, payload and CRC).
class Vtl15CmtR35Header
{
public:
    using Consts = Vtl15CmtR35ProtocolConsts;

    // A request with error code Ok and both sizes 0.
    Vtl15CmtR35Header(Consts::TelegramIdentifier identifier, Consts::TelegramOperation operation);
    Vtl15CmtR35Header(const Vtl15CmtR35Header&) = default;
    Vtl15CmtR35Header& operator=(const Vtl15CmtR35Header&) = default;
    virtual ~Vtl15CmtR35Header();

    Consts::TelegramIdentifier identifier() const { return m_identifier; }
    void setIdentifier(Consts::TelegramIdentifier identifier) { m_identifier = identifier; }
    Consts::TelegramOperation operation() const { return m_operation; }
    void setOperation(Consts::TelegramOperation operation) { m_operation = operation; }
    Consts::TelegramMessage message() const { return m_message; }
    void setMessage(Consts::TelegramMessage message) { m_message = message; }
    Consts::TelegramErrorCode errorCode() const { return m_errorCode; }
    void setErrorCode(Consts::TelegramErrorCode code) { m_errorCode = code; }
    quint16 requestSize() const { return m_requestSize; }
    quint16 answerSize() const { return m_answerSize; }

    // The frame size of that direction; another message value is logged ("invalid telegram
    // message identifier:") and gives 0, or changes nothing.
    quint16 size(Consts::TelegramMessage message) const;
    void setSize(Consts::TelegramMessage message, quint16 size);

    // All six fields.
    friend bool operator==(const Vtl15CmtR35Header& a, const Vtl15CmtR35Header& b)
    {
        return a.m_identifier == b.m_identifier && a.m_operation == b.m_operation
            && a.m_message == b.m_message && a.m_errorCode == b.m_errorCode
            && a.m_requestSize == b.m_requestSize && a.m_answerSize == b.m_answerSize;
    }
    friend bool operator!=(const Vtl15CmtR35Header& a, const Vtl15CmtR35Header& b)
    {
        return !(a == b);
    }

private:
    Consts::TelegramIdentifier m_identifier;
    Consts::TelegramOperation m_operation;
    Consts::TelegramMessage m_message = Consts::TelegramMessage_Request;
    Consts::TelegramErrorCode m_errorCode = Consts::TelegramErrorCode_Ok;
    quint16 m_requestSize = 0;
    quint16 m_answerSize = 0;
};

} // namespace Vtl15
