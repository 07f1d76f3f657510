/*
 * Moves the aggregate choice of one measure between a configuration section and a row of check
 * boxes. One table pairs each source of the section with its box bit, and both directions walk it.
 * The widget does not remember the measure, so the caller has to pass store the one it loaded.
 */
#include "Vtl15CwgAggregationCheck.h"

#include "Vtl15CpsAggregateOverridable.h"

namespace Vtl15 {

namespace {

// The aggregation sources of the section and their boxes, in the order they are read and stored.
struct SourceBox
{
    int source;
    int check;
};

// The order is minimum, average, maximum, instantaneous and not numeric: 130 comes before 129.
constexpr SourceBox kSourceBoxes[] = {
    {128, Vtl15CwgAggregationCheckPrivate::Check_Min},
    {130, Vtl15CwgAggregationCheckPrivate::Check_Avg},
    {129, Vtl15CwgAggregationCheckPrivate::Check_Max},
    {131, Vtl15CwgAggregationCheckPrivate::Check_Inst},
};

// Has to cover the same bits as the table; a new row with a bit missing here would make the
// comparison in load fail once its source is available.
constexpr int kAllAggregates = Vtl15CwgAggregationCheckPrivate::Check_Min
    | Vtl15CwgAggregationCheckPrivate::Check_Avg | Vtl15CwgAggregationCheckPrivate::Check_Max
    | Vtl15CwgAggregationCheckPrivate::Check_Inst;

} // namespace

Vtl15CwgAggregationCheck::Vtl15CwgAggregationCheck(QWidget* parent)
    : Vtl15CwgAggregationCheckPrivate(parent)
{
}

void Vtl15CwgAggregationCheck::load(const Vtl15CpsAggregateOverridable& section, quint8 measure)
{
    const MeasureType type = MeasureType(measure);
    int available = 0;
    int forced = 0;
    int checked = 0;
    for (const SourceBox& row : kSourceBoxes) {
        if (section.isSourceAvailable(type, row.source))
            available |= row.check;
        if (section.isSourceForced(type, row.source))
            forced |= row.check;
        if (section.isCheckedForSource(type, row.source))
            checked |= row.check;
    }
    setForcedMask(forced);
    // With only minimum and average available, the mask holds just those two bits and "All" stays
    // disabled.
    setEnabledMask(available == kAllAggregates ? available | Check_All : available);
    setCheckedMask(checked);
}

void Vtl15CwgAggregationCheck::store(Vtl15CpsAggregateOverridable& section, quint8 measure) const
{
    // Cleared boxes are written too, as false, so an earlier choice does not linger.
    for (const SourceBox& row : kSourceBoxes)
        section.setChecked(MeasureType(measure), row.source, (checkedMask() & row.check) != 0);
}

} // namespace Vtl15
