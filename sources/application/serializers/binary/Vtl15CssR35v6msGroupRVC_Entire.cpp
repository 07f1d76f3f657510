#include "Vtl15CssR35v6msGroupRVC_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CssmgFloat16.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr int kRvcScale = 100;
constexpr auto kRvcRounding = Vtl15CssmgFloat16::Rounding_Nearest;

// The integer an analyzer reads for a value without a 16-bit form.
constexpr qint16 kOutOfRange = std::numeric_limits<qint16>::min();

// The value times 100, taken in single precision and rounded to the nearest integer with halves
// away from zero (1.005 gives 101). A NaN (an unset threshold) or a product outside the 16-bit
// range travels as -32768, as the scaled values of the family do; the point is still written.
Status appendScaled(QByteArray& bytes, float value)
{
    const float rounded = roundHalfAway(value * static_cast<float>(kRvcScale));
    if (!std::isfinite(rounded) || rounded < float(std::numeric_limits<qint16>::min())
        || rounded > float(std::numeric_limits<qint16>::max())) {
        R35GroupBytes::appendUInt16(bytes, quint16(kOutOfRange));
        return Status_Ok;
    }
    const Status status = Vtl15CssmgFloat16(&value, kRvcScale, kRvcRounding).appendTo(bytes);
    if (status != Status_Ok)
        qWarning() << "Invalid RVC value:" << value << "Status:" << statusToString(status);
    return status;
}

Status readScaled(const QByteArray& input, int offset, float& value)
{
    float read = 0.0f;
    const Status status =
        Vtl15CssmgFloat16(&read, kRvcScale, kRvcRounding).deserialize(input.mid(offset, 2));
    if (status == Status_Ok)
        value = read;
    return status;
}

} // namespace

Vtl15CssR35v6msGroupRVC_Entire::Vtl15CssR35v6msGroupRVC_Entire(Vtl15CmsR35GroupRVC* record)
    : m_record(record)
{
}

Vtl15CssR35v6msGroupRVC_Entire::~Vtl15CssR35v6msGroupRVC_Entire() = default;

Status Vtl15CssR35v6msGroupRVC_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, kSizeBytes, output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        if (status == Status_Ok)
            status = appendScaled(bytes, m_record->firstValue());
        if (status == Status_Ok)
            status = appendScaled(bytes, m_record->secondValue());
        return status;
    });
}

Status Vtl15CssR35v6msGroupRVC_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, kSizeBytes, input, [&] {
        Status status = Status_Ok;
        if (status == Status_Ok) {
            float value = 0.0f;
            status = readScaled(input, 2, value);
            if (status == Status_Ok)
                m_record->setFirstValue(value);
        }
        if (status == Status_Ok) {
            float value = 0.0f;
            status = readScaled(input, 4, value);
            if (status == Status_Ok)
                m_record->setSecondValue(value);
        }
        return status;
    });
}

} // namespace Vtl15
