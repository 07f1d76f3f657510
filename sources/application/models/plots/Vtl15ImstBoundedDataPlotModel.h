#pragma once

#include "Vtl15ImstPlotModel.h"
#include "Vtl15SmgrBoundedDot.h"

#include <QtCore/QVector>

namespace Vtl15 {

// A plot model that delivers its data as bounded samples: for a range drawn pixelCount pixels
// wide, a few samples per pixel column that keep each column's lowest and highest value.
class Vtl15ImstBoundedDataPlotModel : public Vtl15ImstPlotModel
{
    Q_OBJECT

public:
    using Vtl15ImstPlotModel::Vtl15ImstPlotModel;

    virtual QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned pixelCount) = 0;
};

} // namespace Vtl15
