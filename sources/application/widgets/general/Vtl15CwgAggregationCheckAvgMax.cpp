/*
 * Binds a two-aggregate check box row, average and maximum, to the configuration section of a
 * measure. Loading turns the section's answers into three bit masks for the base widget; storing
 * turns the checked mask back into one call per source. The measure is passed in each time and not
 * kept.
 */
#include "Vtl15CwgAggregationCheckAvgMax.h"

#include "Vtl15CpsAggregateOverridable.h"

namespace Vtl15 {

namespace {

// The aggregation sources of the section and their boxes, in the order they are read and stored.
struct SourceBox
{
    int source;
    int check;
};

// Each row ties a source number to its box bit; load and store both rely on this pairing, so a
// wrong pair would show and save the choice under the other aggregate.
constexpr SourceBox kSourceBoxes[] = {
    {130, Vtl15CwgAggregationCheckAvgMaxPrivate::CheckAvgMax_Avg},
    {129, Vtl15CwgAggregationCheckAvgMaxPrivate::CheckAvgMax_Max},
};

constexpr int kAllAggregates = Vtl15CwgAggregationCheckAvgMaxPrivate::CheckAvgMax_Avg
    | Vtl15CwgAggregationCheckAvgMaxPrivate::CheckAvgMax_Max;

} // namespace

Vtl15CwgAggregationCheckAvgMax::Vtl15CwgAggregationCheckAvgMax(QWidget* parent)
    : Vtl15CwgAggregationCheckAvgMaxPrivate(parent)
{
}

void Vtl15CwgAggregationCheckAvgMax::load(const Vtl15CpsAggregateOverridable& section,
                                          quint8 measure)
{
    const MeasureType type = MeasureType(measure);
    int available = 0;
    int forced = 0;
    int checked = 0;
    // The three questions are independent: a source can be forced or checked in its mask whatever
    // its availability.
    for (const SourceBox& row : kSourceBoxes) {
        if (section.isSourceAvailable(type, row.source))
            available |= row.check;
        if (section.isSourceForced(type, row.source))
            forced |= row.check;
        if (section.isCheckedForSource(type, row.source))
            checked |= row.check;
    }
    setForcedMask(forced);
    // The "All" bit has no source in the table, so it is added here: average alone leaves it out,
    // average with maximum brings it in.
    setEnabledMask(available == kAllAggregates ? available | CheckAvgMax_All : available);
    setCheckedMask(checked);
}

void Vtl15CwgAggregationCheckAvgMax::store(Vtl15CpsAggregateOverridable& section,
                                           quint8 measure) const
{
    // The mask test gives a plain bool for each source, and "All" itself is not written.
    for (const SourceBox& row : kSourceBoxes)
        section.setChecked(MeasureType(measure), row.source, (checkedMask() & row.check) != 0);
}

} // namespace Vtl15
