#include "Vtl15CssR35mtHeader_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmtR35Header.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {
using Consts = Vtl15CmtR35ProtocolConsts;
constexpr int kIdentifierShift = 2;
constexpr quint8 kOperationBit = 0x02;
constexpr quint8 kMessageBit = 0x01;
} // namespace

Vtl15CssR35mtHeader_Entire::Vtl15CssR35mtHeader_Entire(Vtl15CmtR35Header* header)
    : m_header(header)
{
}

Vtl15CssR35mtHeader_Entire::~Vtl15CssR35mtHeader_Entire() = default;

Status Vtl15CssR35mtHeader_Entire::serialize(QByteArray& output)
{
    if (m_header == nullptr)
        return Status_ArgumentInvalid;
    unsigned char identifier = 0;
    unsigned char operation = 0;
    unsigned char message = 0;
    unsigned char errorCode = 0;
    if (!codeOf(Consts::telegramIdentifierCodes(), m_header->identifier(), identifier)
        || !codeOf(Consts::telegramOperationCodes(), m_header->operation(), operation)
        || !codeOf(Consts::telegramMessageCodes(), m_header->message(), message)
        || !codeOf(Consts::telegramErrorCodes(), m_header->errorCode(), errorCode))
        return Status_ArgumentInvalid;
    uchar bytes[kSizeBytes];
    qToLittleEndian(m_header->size(m_header->message()), bytes);
    bytes[2] = uchar((identifier << kIdentifierShift) | ((operation << 1) & kOperationBit)
                     | (message & kMessageBit));
    bytes[3] = errorCode;
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR35mtHeader_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "Invalid size. Actual:" << input.size() << "Expected:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_header == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    Consts::TelegramIdentifier identifier = Consts::TelegramIdentifier_Settings_Login;
    Consts::TelegramOperation operation = Consts::TelegramOperation_Read;
    Consts::TelegramMessage message = Consts::TelegramMessage_Request;
    Consts::TelegramErrorCode errorCode = Consts::TelegramErrorCode_Ok;
    if (!keyOf(Consts::telegramIdentifierCodes(), uchar(bytes[2] >> kIdentifierShift), identifier)
        || !keyOf(Consts::telegramOperationCodes(), uchar((bytes[2] >> 1) & 1), operation)
        || !keyOf(Consts::telegramMessageCodes(), uchar(bytes[2] & kMessageBit), message)
        || !keyOf(Consts::telegramErrorCodes(), uchar(bytes[3]), errorCode))
        return Status_ArgumentInvalid;
    Vtl15CmtR35Header decoded(identifier, operation);
    decoded.setMessage(message);
    decoded.setErrorCode(errorCode);
    decoded.setSize(Consts::TelegramMessage_Request, m_header->requestSize());
    decoded.setSize(Consts::TelegramMessage_Answer, m_header->answerSize());
    decoded.setSize(message, qFromLittleEndian<quint16>(bytes));
    *m_header = decoded;
    return Status_Ok;
}

} // namespace Vtl15
