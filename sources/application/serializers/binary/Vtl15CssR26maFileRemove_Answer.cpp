/*
 * Converts the analyzer's answer to a file removal to and from a 16-bit little-endian value.
 * Writing has a special short form for 0, while reading takes the two-byte form alone.
 */
#include "Vtl15CssR26maFileRemove_Answer.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR26maFileRemove_Answer::Vtl15CssR26maFileRemove_Answer(Vtl15CmaR26FileRemove* record)
    : m_record(record)
{
}

Vtl15CssR26maFileRemove_Answer::~Vtl15CssR26maFileRemove_Answer() = default;

Status Vtl15CssR26maFileRemove_Answer::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // A removal the analyzer answers with 0 is written as its status byte Ok.
    if (m_record->answerValue() == 0) {
        output = QByteArray(1, kStatusOkByte);
        return Status_Ok;
    }
    uchar bytes[kSizeBytes];
    // The number of bytes stored follows the type answerValue() returns, which must stay 16 bits
    // wide to match the buffer. The value 0x0102 becomes 02 01.
    qToLittleEndian(m_record->answerValue(), bytes);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR26maFileRemove_Answer::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    m_record->setAnswerValue(qFromLittleEndian<quint16>(input.constData()));
    return Status_Ok;
}

} // namespace Vtl15
