#include "Vtl15CssR35msEnergyThresholds_Entire.h"

#include "R35FloatFields.h"
#include "Vtl15CmsR35EnergyThresholds.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const std::array<R35FloatFields::Field<Vtl15CmsR35EnergyThresholds>, 2> kFields = {{
    {&Vtl15CmsR35EnergyThresholds::first, &Vtl15CmsR35EnergyThresholds::setFirst},
    {&Vtl15CmsR35EnergyThresholds::second, &Vtl15CmsR35EnergyThresholds::setSecond},
}};

} // namespace

Vtl15CssR35msEnergyThresholds_Entire::Vtl15CssR35msEnergyThresholds_Entire(
    Vtl15CmsR35EnergyThresholds* record)
    : m_record(record)
{
}

Vtl15CssR35msEnergyThresholds_Entire::~Vtl15CssR35msEnergyThresholds_Entire() = default;

Status Vtl15CssR35msEnergyThresholds_Entire::serialize(QByteArray& output)
{
    return R35FloatFields::write(m_record, kFields, output);
}

Status Vtl15CssR35msEnergyThresholds_Entire::deserialize(const QByteArray& input)
{
    return R35FloatFields::read(m_record, kFields, input);
}

} // namespace Vtl15
