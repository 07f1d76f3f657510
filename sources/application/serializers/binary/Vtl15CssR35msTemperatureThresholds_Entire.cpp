#include "Vtl15CssR35msTemperatureThresholds_Entire.h"

#include "R35GroupBytes.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35TemperatureThresholds.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
// The bytes an R35 analyzer sends for a threshold without value.
const QByteArray kNoValueMarker(4, char(0xFF));

Status appendThreshold(QByteArray& bytes, float value)
{
    if (qIsNaN(value)) {
        bytes.append(kNoValueMarker);
        return Status_Ok;
    }
    return R35GroupBytes::appendFloat(bytes, value);
}

Status readThreshold(const QByteArray& input, int offset, float& value)
{
    if (input.mid(offset, 4) == kNoValueMarker) {
        value = invalidFloat();
        return Status_Ok;
    }
    return R35GroupBytes::readFloat(input, offset, value);
}
} // namespace

Vtl15CssR35msTemperatureThresholds_Entire::Vtl15CssR35msTemperatureThresholds_Entire(
    Vtl15CmsR35TemperatureThresholds* record)
    : m_record(record)
{
}

Vtl15CssR35msTemperatureThresholds_Entire::~Vtl15CssR35msTemperatureThresholds_Entire() = default;

Status Vtl15CssR35msTemperatureThresholds_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    Status status = Status_Ok;
    status = appendThreshold(bytes, m_record->first());
    if (status == Status_Ok)
        status = appendThreshold(bytes, m_record->second());
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msTemperatureThresholds_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR35TemperatureThresholds read = *m_record;
    float value = 0.0f;
    if ((status = readThreshold(input, 0, value)) == Status_Ok)
        read.setFirst(value);
    if (status == Status_Ok && (status = readThreshold(input, 4, value)) == Status_Ok)
        read.setSecond(value);
    if (status != Status_Ok)
        return status;
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
