/*
 * Gives the aggregated table its HTML form by choosing the name style and unit mode of the
 * headers, while the cell texts come unchanged from the base class.
 */
#include "Vtl15CmaAggregatedDataHtml.h"

namespace Vtl15 {

// This form does not offer the removal of group separators: the base is always given false for it.
Vtl15CmaAggregatedDataHtml::Vtl15CmaAggregatedDataHtml(
    std::shared_ptr<Vtl15IestTableReader> reader,
    std::shared_ptr<Vtl15IestWaveformReader> waveforms, int extraColumnMask, bool flagTimeMode,
    qint64 timeShift, int timeShiftMode, int subscriptIndex, int powerPrefixCode,
    int energyPrefixCode, bool digitLimitedMode, bool aggregationCheck, int fastStreamMode,
    QObject* parent)
    : Vtl15CmaAggregatedData(std::move(reader), std::move(waveforms), extraColumnMask, flagTimeMode,
                             timeShift, timeShiftMode, subscriptIndex, powerPrefixCode,
                             energyPrefixCode, digitLimitedMode, false, aggregationCheck,
                             fastStreamMode, parent)
{
}

int Vtl15CmaAggregatedDataHtml::fixedColumnCount() const
{
    return leadingSpecialColumnCount();
}

QString Vtl15CmaAggregatedDataHtml::headerText(int column) const
{
    // The prefix letter is asked for because the cells go through the display formatting, which
    // divides by the prefix.
    return headerFor(column, kNameStyleHtml, kUnitWithPrefix);
}

QString Vtl15CmaAggregatedDataHtml::cellText(int row, int column) const
{
    // Reading a cell moves the cursor of the shared reader.
    return cellFor(row, column);
}

} // namespace Vtl15
