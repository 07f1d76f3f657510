/*
 * Shows the daily summary with plain column titles, keeping the inherited default unit mode and
 * cell texts.
 */
#include "Vtl15CmaAggregatedDataSummarizeTxt.h"

namespace Vtl15 {

QString Vtl15CmaAggregatedDataSummarizeTxt::headerText(int column) const
{
    return headerFor(column, kNameStylePlain);
}

QString Vtl15CmaAggregatedDataSummarizeTxt::cellText(int row, int column) const
{
    return cellFor(row, column);
}

} // namespace Vtl15
