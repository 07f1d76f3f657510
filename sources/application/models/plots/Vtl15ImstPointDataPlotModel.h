#pragma once

#include "Vtl15ImstPlotModel.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Vtl15 {

// A plot model that delivers its data as dots (event clouds, phasor tips) together with the
// bounds of their values. pixelCount is a hint a point model may ignore.
class Vtl15ImstPointDataPlotModel : public Vtl15ImstPlotModel
{
    Q_OBJECT

public:
    using Vtl15ImstPlotModel::Vtl15ImstPlotModel;

    virtual QVector<Vtl15SmgrDot> data(qint64 from, qint64 to, unsigned pixelCount) = 0;
    // Lowest and highest value of the dots.
    virtual QPair<double, double> verticalRange() const = 0;
};

} // namespace Vtl15
