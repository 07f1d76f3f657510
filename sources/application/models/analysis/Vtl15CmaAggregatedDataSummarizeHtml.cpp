/*
 * Shows the daily summary with HTML column titles and the inherited default unit mode and cell
 * texts.
 */
#include "Vtl15CmaAggregatedDataSummarizeHtml.h"

namespace Vtl15 {

QString Vtl15CmaAggregatedDataSummarizeHtml::headerText(int column) const
{
    return headerFor(column, kNameStyleHtml);
}

QString Vtl15CmaAggregatedDataSummarizeHtml::cellText(int row, int column) const
{
    return cellFor(row, column);
}

} // namespace Vtl15
