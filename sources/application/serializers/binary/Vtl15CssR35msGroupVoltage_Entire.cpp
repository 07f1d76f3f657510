#include "Vtl15CssR35msGroupVoltage_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CmsR35VoltageThresholds.h"
#include "Vtl15CssR35msVoltageThresholds_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupVoltage_Entire::Vtl15CssR35msGroupVoltage_Entire(Vtl15CmsR35GroupVoltage* record)
    : m_record(record)
{
}

Vtl15CssR35msGroupVoltage_Entire::~Vtl15CssR35msGroupVoltage_Entire() = default;

Status Vtl15CssR35msGroupVoltage_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, kSizeBytes, output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        if (status == Status_Ok) {
            Vtl15CmsR35VoltageThresholds field = m_record->thresholds();
            status = Vtl15CssR35msVoltageThresholds_Entire(&field).appendTo(bytes);
        }
        if (status == Status_Ok)
            status = R35GroupBytes::appendFloat(bytes, m_record->extraThreshold());
        return status;
    });
}

Status Vtl15CssR35msGroupVoltage_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, kSizeBytes, input, [&] {
        Status status = Status_Ok;
        if (status == Status_Ok) {
            Vtl15CmsR35VoltageThresholds field = m_record->thresholds();
            status = Vtl15CssR35msVoltageThresholds_Entire(&field).deserialize(input.mid(2, 12));
            if (status == Status_Ok)
                m_record->setThresholds(field);
        }
        if (status == Status_Ok) {
            float value = 0.0f;
            status = R35GroupBytes::readFloat(input, 14, value);
            if (status == Status_Ok)
                m_record->setExtraThreshold(value);
        }
        return status;
    });
}

} // namespace Vtl15
