#pragma once

#include "Vtl15CmaAggregatedData.h"

namespace Vtl15 {

// The HTML form of an aggregated table (HTML and PDF reports, printing, and the on-screen table):
// group separators kept, the headers in HTML with the display prefixes, the time column first.
class Vtl15CmaAggregatedDataHtml final : public Vtl15CmaAggregatedData
{
    Q_OBJECT

public:
    Vtl15CmaAggregatedDataHtml(std::shared_ptr<Vtl15IestTableReader> reader,
                               std::shared_ptr<Vtl15IestWaveformReader> waveforms,
                               int extraColumnMask, bool flagTimeMode, qint64 timeShift,
                               int timeShiftMode, int subscriptIndex, int powerPrefixCode,
                               int energyPrefixCode, bool digitLimitedMode, bool aggregationCheck,
                               int fastStreamMode, QObject* parent = nullptr);

    int fixedColumnCount() const override;
    QString headerText(int column) const override;
    QString cellText(int row, int column) const override;
};

} // namespace Vtl15
