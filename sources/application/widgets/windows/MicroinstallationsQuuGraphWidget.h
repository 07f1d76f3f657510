#pragma once

#include "MicroinstallationsGraphWidget.h"

// The Q(U) chart of a micro-installation report: the reactive power of each series over the
// voltage relative to the reference voltage, between the reference lines of the reactive-power
// limit (+Qmax and -Qmax). On a three-phase installation the per-phase chart draws a third of the
// installation's limit. GUI thread.
class MicroinstallationsQuuGraphWidget final : public MicroinstallationsGraphWidget
{
    Q_OBJECT

public:
    // The voltage range the chart always shows, relative to the reference voltage.
    static constexpr double kVoltageFrom = 0.85;
    static constexpr double kVoltageTo = 1.15;
    static constexpr double kVoltageStep = 0.05;
    // Room above the larger of the limit and the largest measured reactive power.
    static constexpr double kPowerHeadroom = 1.25;
    static constexpr int kPowerLabels = 8;
    static constexpr DeviceMargins kQuuMargins{150, 150, 60, 50};

    MicroinstallationsQuuGraphWidget(MicroinstallationsChartData chartData,
                                     double reactivePowerLimit, bool singlePhase, int variant,
                                     QWidget* parent = nullptr);

    // The limit the chart draws, var.
    double drawnLimit() const { return m_drawnLimit; }

private:
    double m_drawnLimit = 0.0;
};
