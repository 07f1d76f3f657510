#pragma once

#include "ReportsProbabilityPlot.h"

namespace Reports {

class ReportsDataFrequency;

// The picture of the frequency plot block: one bar per frequency range of the recording with the
// share of the 10-minute frequency values in it, on a 0 to 100 % scale; the normal range is
// green, every other range red. The frequency record is not owned and must outlive the plot.
class ReportsFrequencyStatisticsPlot : public ReportsProbabilityPlot
{
public:
    // Range key of the normal frequency range.
    static constexpr int kNormalRange = 2;

    explicit ReportsFrequencyStatisticsPlot(const ReportsDataFrequency* frequencyRecord,
                                            QObject* parent = nullptr);

    // The single item as the plot's only item, rendered.
    QImage generatePlotImage(int precision, bool wide);
    // One row per range in key order, labelled with the range's inequality with "f".
    ReportsProbabilityPlotItem frequencyItem(int precision) const;

    // The share itself in black.
    QPair<QColor, QString> shortBarLabel(double value) const override;

private:
    const ReportsDataFrequency* m_frequencyRecord = nullptr;
};

} // namespace Reports
