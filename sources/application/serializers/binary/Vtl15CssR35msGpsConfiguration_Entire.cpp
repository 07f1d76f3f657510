#include "Vtl15CssR35msGpsConfiguration_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GpsConfiguration.h"

namespace Vtl15 {

namespace {
bool outOfRange(float factor)
{
    // A NaN compares false both ways and so passes.
    return factor < 0.0f || factor > Vtl15CssR35msGpsConfiguration_Entire::kMaximumFactor;
}
} // namespace

Vtl15CssR35msGpsConfiguration_Entire::Vtl15CssR35msGpsConfiguration_Entire(
    Vtl15CmsR35GpsConfiguration* record)
    : m_record(record)
{
}

Vtl15CssR35msGpsConfiguration_Entire::~Vtl15CssR35msGpsConfiguration_Entire() = default;

Status Vtl15CssR35msGpsConfiguration_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    R35GroupBytes::appendUInt16(bytes, m_record->trigger());
    if (outOfRange(m_record->synchronisationFactor()))
        return Status_ArgumentInvalid;
    const Status status = R35GroupBytes::appendFloat(bytes, m_record->synchronisationFactor());
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msGpsConfiguration_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    quint16 trigger = 0;
    R35GroupBytes::readUInt16(input, 0, trigger);
    m_record->setTrigger(trigger);
    float factor = 0.0f;
    const Status status = R35GroupBytes::readFloat(input, 2, factor);
    if (status != Status_Ok)
        return status;
    if (outOfRange(factor))
        return Status_ArgumentInvalid;
    m_record->setSynchronisationFactor(factor);
    return Status_Ok;
}

} // namespace Vtl15
