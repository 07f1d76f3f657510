#include "Vtl15CssR35msVoltageThresholds_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35VoltageThresholds.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msVoltageThresholds_Entire::Vtl15CssR35msVoltageThresholds_Entire(
    Vtl15CmsR35VoltageThresholds* record)
    : m_record(record)
{ }

Vtl15CssR35msVoltageThresholds_Entire::~Vtl15CssR35msVoltageThresholds_Entire() = default;

Status Vtl15CssR35msVoltageThresholds_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = Status_Ok;
    if (status == Status_Ok)
        status = R35GroupBytes::appendFloat(bytes, m_record->threshold1());
    if (status == Status_Ok)
        status = R35GroupBytes::appendFloat(bytes, m_record->threshold2());
    if (status == Status_Ok)
        status = R35GroupBytes::appendFloat(bytes, m_record->threshold0());
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msVoltageThresholds_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR35VoltageThresholds read = *m_record;
    float value = 0.0f;
    if (status == Status_Ok && (status = R35GroupBytes::readFloat(input, 0, value)) == Status_Ok)
        read.setThreshold1(value);
    if (status == Status_Ok && (status = R35GroupBytes::readFloat(input, 4, value)) == Status_Ok)
        read.setThreshold2(value);
    if (status == Status_Ok && (status = R35GroupBytes::readFloat(input, 8, value)) == Status_Ok)
        read.setThreshold0(value);
    if (status != Status_Ok)
        return status;
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
