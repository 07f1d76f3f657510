#include "Vtl15R35AggregateRows.h"

#include "Vtl15IpsAggregate.h"

namespace Vtl15 {

namespace R35AggregateRows {

void readFlags(Vtl15IpsAggregate& section, quint8 measure, const Vtl15CmsR35ParameterConfig& config)
{
    // One group feeds both measures of a power pair (6 and 128, 8 and 129), of which the power
    // method offers one: setChecked reports the choice where the measure is offered now, and the
    // stored choice keeps the analyzer's flags for both, so that a switch of the method before
    // the next send finds them.
    const MeasureType type = MeasureType(measure);
    const auto store = [&section, type](int source, bool checked) {
        section.setChecked(type, source, checked);
        section.setStoredChecked(type, source, checked);
    };
    store(kSourceMinimum, config.registerMinimum());
    store(kSourceMaximum, config.registerMaximum());
    store(kSourceAverage, config.registerAverage());
    store(kSourceInstantaneous, config.registerInstantaneous());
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
