#pragma once

#include "Vtl15CmaAggregatedData.h"

namespace Vtl15 {

// The text form of an aggregated table: a "Flags" column and a time column split from the flags
// and time text, plain headers with the display prefixes, numbers without group separators.
class Vtl15CmaAggregatedDataTxt final : public Vtl15CmaAggregatedData
{
    Q_OBJECT

public:
    Vtl15CmaAggregatedDataTxt(std::shared_ptr<Vtl15IestTableReader> reader,
                              std::shared_ptr<Vtl15IestWaveformReader> waveforms,
                              int extraColumnMask, bool flagTimeMode, qint64 timeShift,
                              int timeShiftMode, int subscriptIndex, int powerPrefixCode,
                              int energyPrefixCode, bool digitLimitedMode, int fastStreamMode,
                              QObject* parent = nullptr);

    int fixedColumnCount() const override;
    int columnCount(int target) const override;
    QString headerText(int column) const override;
    QString cellText(int row, int column) const override;

private:
    mutable int m_columnCountCache = -1;
};

} // namespace Vtl15
