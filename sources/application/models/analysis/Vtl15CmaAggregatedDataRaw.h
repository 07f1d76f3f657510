#pragma once

#include "Vtl15CmaAggregatedData.h"

namespace Vtl15 {

// The raw (CSV) form of an aggregated table: flags and time in one cell, plain headers without
// display prefixes, values unscaled (powers and energies in their shortest exact form), numbers
// without group separators.
class Vtl15CmaAggregatedDataRaw final : public Vtl15CmaAggregatedData
{
    Q_OBJECT

public:
    Vtl15CmaAggregatedDataRaw(std::shared_ptr<Vtl15IestTableReader> reader,
                              std::shared_ptr<Vtl15IestWaveformReader> waveforms,
                              int extraColumnMask, bool flagTimeMode, qint64 timeShift,
                              int timeShiftMode, int subscriptIndex, int powerPrefixCode,
                              int energyPrefixCode, bool digitLimitedMode, int fastStreamMode,
                              QObject* parent = nullptr);

    int fixedColumnCount() const override;
    QString headerText(int column) const override;
    QString cellText(int row, int column) const override;
};

} // namespace Vtl15
