#include "Vtl15CssR26msVoltage_Entire.h"

#include "R26WirePartsImage.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Voltage.h"
#include "Vtl15CmsR26VoltageThreshold.h"
#include "Vtl15CssR26msVoltageThreshold_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26msVoltage_Entire::Vtl15CssR26msVoltage_Entire(Vtl15CmsR26Voltage* record)
    : m_record(record)
{
}

Vtl15CssR26msVoltage_Entire::~Vtl15CssR26msVoltage_Entire() = default;

Status Vtl15CssR26msVoltage_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26GroupAndWires<Vtl15CssR26msVoltageThreshold_Entire>(
        *m_record, &Vtl15CmsR26Voltage::threshold, output);
}

Status Vtl15CssR26msVoltage_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26GroupAndWires<Vtl15CssR26msVoltageThreshold_Entire>(
        input, *m_record, &Vtl15CmsR26Voltage::setThreshold);
}

} // namespace Vtl15
