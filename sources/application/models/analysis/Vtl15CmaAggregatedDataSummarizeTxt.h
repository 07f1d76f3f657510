#pragma once

#include "Vtl15CmaAggregatedDataSummarize.h"

namespace Vtl15 {

// The text form of a daily summary: plain titles with the display prefixes.
class Vtl15CmaAggregatedDataSummarizeTxt final : public Vtl15CmaAggregatedDataSummarize
{
    Q_OBJECT

public:
    using Vtl15CmaAggregatedDataSummarize::Vtl15CmaAggregatedDataSummarize;

    QString headerText(int column) const override;
    QString cellText(int row, int column) const override;
};

} // namespace Vtl15
