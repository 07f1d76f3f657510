#pragma once

#include "MicroinstallationsGraphWidget.h"

// The cos(φ)(P) chart of a micro-installation report: the power factor of each series over the
// active power relative to the inverter's rated power, on the cos φ scale folded at ±1 (0.9 at
// the top, 1 in the middle, -0.9 at the bottom; values between -0.9 and 0.9 are off the scale and
// not drawn), with the characteristic the installation keeps: cos φ 1 up to half the rated power,
// then falling to 0.9 at the rated power. GUI thread.
class MicroinstallationsCosPhiGraphWidget final : public MicroinstallationsGraphWidget
{
    Q_OBJECT

public:
    static constexpr double kPowerTo = 1.1;
    static constexpr double kPowerStep = 0.1;
    static constexpr double kCharacteristicKnee = 0.5;

    MicroinstallationsCosPhiGraphWidget(MicroinstallationsChartData chartData, int variant,
                                        QWidget* parent = nullptr);
};
