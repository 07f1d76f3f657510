/*
 * Gives an aggregated table its raw texts by choosing a name style, a unit mode and an output
 * style, and leaves the reading and number formatting to the inherited class. Column 0 joins the
 * flags and the time of a row in one cell, while the later columns go straight to the inherited
 * cell functions. The raw output style is set once in the constructor, before any text is asked
 * for.
 */
#include "Vtl15CmaAggregatedDataRaw.h"

#include "FlagTimeTokens.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15IestTableReader.h"

namespace Vtl15 {

Vtl15CmaAggregatedDataRaw::Vtl15CmaAggregatedDataRaw(
    std::shared_ptr<Vtl15IestTableReader> reader,
    std::shared_ptr<Vtl15IestWaveformReader> waveforms, int extraColumnMask, bool flagTimeMode,
    qint64 timeShift, int timeShiftMode, int subscriptIndex, int powerPrefixCode,
    int energyPrefixCode, bool digitLimitedMode, int fastStreamMode, QObject* parent)
    : Vtl15CmaAggregatedData(std::move(reader), std::move(waveforms), extraColumnMask, flagTimeMode,
                             timeShift, timeShiftMode, subscriptIndex, powerPrefixCode,
                             energyPrefixCode, digitLimitedMode, true, false, fastStreamMode,
                             parent)
{
    setOutputStyle(kOutputStyleRaw);
}

int Vtl15CmaAggregatedDataRaw::fixedColumnCount() const
{
    return 1;
}

QString Vtl15CmaAggregatedDataRaw::headerText(int column) const
{
    return headerFor(column, kNameStylePlain, kUnitWithoutPrefix);
}

QString Vtl15CmaAggregatedDataRaw::cellText(int row, int column) const
{
    if (column > 0) {
        if (isValueColumn(column))
            return valueCell(row, column, true);
        return cellFor(row, column);
    }
    const QStringList tokens = flagTimeTokens(cellFor(row, 0));
    // rowFlag() takes no row number, so its answer depends on where the reader stands. Keep it
    // after the cellFor() call for this row.
    const bool fastStreamRow = reader() && reader()->rowFlag();
    // The time is written again from the row: the flags text may hold fewer tokens.
    return flagField(tokens, fastStreamRow, true) + QLatin1Char(' ')
        + Vtl15CegDateTimeFormater::format(rowDateTime(row),
                                           Vtl15CegDateTimeFormater::DateTimeFormat_Milliseconds);
}

} // namespace Vtl15
