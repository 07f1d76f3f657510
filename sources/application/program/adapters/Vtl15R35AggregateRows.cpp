#include "Vtl15R35AggregateRows.h"

#include "Vtl15IpsAggregate.h"

namespace Vtl15 {

namespace R35AggregateRows {

void readFlags(Vtl15IpsAggregate& section, quint8 measure, const Vtl15CmsR35ParameterConfig& config)
{
    const MeasureType type = MeasureType(measure);
    section.setChecked(type, kSourceMinimum, config.registerMinimum());
    section.setChecked(type, kSourceMaximum, config.registerMaximum());
    section.setChecked(type, kSourceAverage, config.registerAverage());
    section.setChecked(type, kSourceInstantaneous, config.registerInstantaneous());
}

void writeFlags(Vtl15CmsR35ParameterConfig& config, const Vtl15IpsAggregate& section,
                quint8 measure)
{
    const MeasureType type = MeasureType(measure);
    config.setRegisterMinimum(section.isCheckedForSource(type, kSourceMinimum));
    config.setRegisterMaximum(section.isCheckedForSource(type, kSourceMaximum));
    config.setRegisterAverage(section.isCheckedForSource(type, kSourceAverage));
    config.setRegisterInstantaneous(section.isCheckedForSource(type, kSourceInstantaneous));
}

bool hasAnySource(const Vtl15IpsAggregate& section, quint8 measure)
{
    const MeasureType type = MeasureType(measure);
    for (int source = kSourceMinimum; source <= kSourceInstantaneous; ++source) {
        if (section.isCheckedForSource(type, source))
            return true;
    }
    return false;
}

} // namespace R35AggregateRows

} // namespace Vtl15
