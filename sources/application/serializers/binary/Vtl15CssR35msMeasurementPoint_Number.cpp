#include "Vtl15CssR35msMeasurementPoint_Number.h"

#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"

namespace Vtl15 {

Vtl15CssR35msMeasurementPoint_Number::Vtl15CssR35msMeasurementPoint_Number(
    Vtl15CmsR35MeasurementPoint* record)
    : m_record(record)
{
}

Vtl15CssR35msMeasurementPoint_Number::~Vtl15CssR35msMeasurementPoint_Number() = default;

Status Vtl15CssR35msMeasurementPoint_Number::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber point = m_record->pointNumber();
    QByteArray bytes;
    const Status status = Vtl15CssR35msMeasurementPointNumber_Entire(&point).serialize(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msMeasurementPoint_Number::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber point;
    const Status status = Vtl15CssR35msMeasurementPointNumber_Entire(&point).deserialize(input);
    if (status == Status_Ok)
        m_record->setPointNumber(point);
    return status;
}

} // namespace Vtl15
