#include "Vtl15CssR35msVoltageThresholds_Entire.h"

#include "R35FloatFields.h"
#include "Vtl15CmsR35VoltageThresholds.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// On the wire in the order threshold 1, threshold 2, threshold 0.
const std::array<R35FloatFields::Field<Vtl15CmsR35VoltageThresholds>, 3> kFields = {{
    {&Vtl15CmsR35VoltageThresholds::threshold1, &Vtl15CmsR35VoltageThresholds::setThreshold1},
    {&Vtl15CmsR35VoltageThresholds::threshold2, &Vtl15CmsR35VoltageThresholds::setThreshold2},
    {&Vtl15CmsR35VoltageThresholds::threshold0, &Vtl15CmsR35VoltageThresholds::setThreshold0},
}};

} // namespace

Vtl15CssR35msVoltageThresholds_Entire::Vtl15CssR35msVoltageThresholds_Entire(
    Vtl15CmsR35VoltageThresholds* record)
    : m_record(record)
{
}

Vtl15CssR35msVoltageThresholds_Entire::~Vtl15CssR35msVoltageThresholds_Entire() = default;

Status Vtl15CssR35msVoltageThresholds_Entire::serialize(QByteArray& output)
{
    return R35FloatFields::write(m_record, kFields, output);
}

Status Vtl15CssR35msVoltageThresholds_Entire::deserialize(const QByteArray& input)
{
    return R35FloatFields::read(m_record, kFields, input);
}

} // namespace Vtl15
