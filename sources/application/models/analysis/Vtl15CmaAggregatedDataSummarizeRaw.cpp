/*
 * Writes the daily statistics as plain unscaled numbers, bypassing the display formatting of the
 * base class.
 */
#include "Vtl15CmaAggregatedDataSummarizeRaw.h"

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kRawSignificantDigits = 9;

} // namespace

QString Vtl15CmaAggregatedDataSummarizeRaw::headerText(int column) const
{
    return headerFor(column, kNameStylePlain, kUnitWithoutPrefix);
}

QString Vtl15CmaAggregatedDataSummarizeRaw::cellText(int row, int column) const
{
    if (column == 0 || !calculated())
        return cellFor(row, column);
    const double value = statisticValue(row, column);
    // The 'g' format drops trailing zeros and may use an exponent: 1234567890 becomes
    // 1.23456789e+09.
    return std::isnan(value) ? QString() : QString::number(value, 'g', kRawSignificantDigits);
}

} // namespace Vtl15
