#include "Vtl15CssR35msGroupTemperature_Entire.h"

#include "R35GroupBytes.h"
#include "R35GroupPart.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35GroupTemperature.h"
#include "Vtl15CmsR35TemperatureThresholds.h"
#include "Vtl15CssR35msTemperatureThresholds_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupTemperature_Entire::Vtl15CssR35msGroupTemperature_Entire(
    Vtl15CmsR35GroupTemperature* record)
    : m_record(record)
{
}

Vtl15CssR35msGroupTemperature_Entire::~Vtl15CssR35msGroupTemperature_Entire() = default;

Status Vtl15CssR35msGroupTemperature_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return R35GroupPart::write(*m_record,
                               R35GroupPart::codecOf<Vtl15CssR35msTemperatureThresholds_Entire>(),
                               kSizeBytes, "temperature", output);
}

Status Vtl15CssR35msGroupTemperature_Entire::deserialize(const QByteArray& input)
{
    const Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return R35GroupPart::read(*m_record,
                              R35GroupPart::codecOf<Vtl15CssR35msTemperatureThresholds_Entire>(),
                              kSizeBytes, "temperature", input);
}

} // namespace Vtl15
