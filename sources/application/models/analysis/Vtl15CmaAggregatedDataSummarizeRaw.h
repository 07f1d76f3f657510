#pragma once

#include "Vtl15CmaAggregatedDataSummarize.h"

namespace Vtl15 {

// The raw (CSV) form of a daily summary: plain titles without display prefixes, the values with
// nine significant digits and an empty text for no value.
class Vtl15CmaAggregatedDataSummarizeRaw final : public Vtl15CmaAggregatedDataSummarize
{
    Q_OBJECT

public:
    using Vtl15CmaAggregatedDataSummarize::Vtl15CmaAggregatedDataSummarize;

    QString headerText(int column) const override;
    QString cellText(int row, int column) const override;
};

} // namespace Vtl15
