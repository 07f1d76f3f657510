#include "Vtl15CssmgFloat16.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cmath>
#include <limits>

namespace Vtl15 {

Vtl15CssmgFloat16::Vtl15CssmgFloat16(float* value, int factor, Rounding rounding)
    : m_value(value)
    , m_factor(factor)
    , m_rounding(rounding)
{
}

Vtl15CssmgFloat16::~Vtl15CssmgFloat16() = default;

Status Vtl15CssmgFloat16::serialize(QByteArray& output)
{
    if (m_value == nullptr || m_factor == 0) {
        qWarning() << "invalid argument";
        return Status_ArgumentInvalid;
    }
    // Both rules take the product in single precision, so that a value gives the integer its
    // decimal form shows: 0.7f * 10 is exactly 7 (in double it is 6.99999988 and would truncate
    // to 6), and 0.45f * 10 is the half 4.5.
    const float product = *m_value * static_cast<float>(m_factor);
    double scaled = 0.0;
    if (m_rounding == Rounding_Nearest || product < 0.0f)
        scaled = static_cast<double>(roundHalfAway(product));
    else
        scaled = std::trunc(static_cast<double>(product));
    // Converting a NaN or an out-of-range double to an integer is undefined; such a value has no
    // 16-bit form and is refused instead of being written as an arbitrary number.
    if (!std::isfinite(scaled) || scaled < std::numeric_limits<qint16>::min()
        || scaled > std::numeric_limits<qint16>::max()) {
        qWarning() << "value out of 16-bit range:" << *m_value << "factor:" << m_factor;
        return Status_ArgumentInvalid;
    }
    uchar bytes[kSizeBytes];
    qToLittleEndian(static_cast<qint16>(scaled), bytes);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssmgFloat16::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "Array size not equal to sizeof(ushort)!";
        // No value of an earlier read stays behind a refused piece.
        if (m_value != nullptr)
            *m_value = 0.0f;
        return Status_SizeInvalid;
    }
    if (m_value == nullptr || m_factor == 0) {
        qWarning() << "invalid argument";
        return Status_ArgumentInvalid;
    }
    const qint16 raw = qFromLittleEndian<qint16>(input.constData());
    *m_value = static_cast<float>(static_cast<double>(raw) / m_factor);
    return Status_Ok;
}

} // namespace Vtl15
