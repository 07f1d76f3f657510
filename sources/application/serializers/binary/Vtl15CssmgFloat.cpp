/*
 * Moves a float's bit pattern through a 32-bit integer, so the stored byte order does not depend
 * on the host's.
 */
#include "Vtl15CssmgFloat.h"

#include "RecordGuard.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

static_assert(sizeof(float) == Vtl15CssmgFloat::kSizeBytes, "float must be IEEE 754 single");

Vtl15CssmgFloat::Vtl15CssmgFloat(float* value)
    : m_value(value)
{
}

Vtl15CssmgFloat::~Vtl15CssmgFloat() = default;

Status Vtl15CssmgFloat::serialize(QByteArray& output)
{
    if (missingRecord(m_value))
        return Status_ArgumentInvalid;
    quint32 bits = 0;
    // Copying the bits avoids the undefined behaviour of reading a float through an integer
    // pointer. 1.0f is 0x3F800000 and is written as 00 00 80 3F.
    std::memcpy(&bits, m_value, sizeof(bits));
    uchar bytes[kSizeBytes];
    qToLittleEndian(bits, bytes);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssmgFloat::deserialize(const QByteArray& input)
{
    // The length is tested before the record, so a wrong length gives Status_SizeInvalid even
    // without a record.
    if (input.size() != kSizeBytes) {
        qWarning() << "Array size not equal to sizeof(float)!";
        // No value of an earlier read stays behind a refused piece.
        if (m_value != nullptr)
            *m_value = 0.0f;
        return Status_SizeInvalid;
    }
    if (missingRecord(m_value))
        return Status_ArgumentInvalid;
    const quint32 bits = qFromLittleEndian<quint32>(input.constData());
    std::memcpy(m_value, &bits, sizeof(bits));
    return Status_Ok;
}

} // namespace Vtl15
