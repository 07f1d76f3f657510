#pragma once

#include "Vtl15CmstRowOverview.h"
#include "Vtl15ImstPlotModel.h"
#include "Vtl15SmgrBoundedDot.h"

#include <QtCore/QVector>

#include <optional>

namespace Vtl15 {

// A plot model that delivers its data as bounded samples: for a range drawn pixelCount pixels
// wide, a few samples per pixel column that keep each column's lowest and highest value.
class Vtl15ImstBoundedDataPlotModel : public Vtl15ImstPlotModel
{
    Q_OBJECT

public:
    using Vtl15ImstPlotModel::Vtl15ImstPlotModel;

    virtual QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned pixelCount) = 0;
    // What data() gives of the same arguments, where the model reads it in place from an
    // overview's groups; none (the default) where data() is to be asked.
    virtual std::optional<Vtl15CmstRowOverview::Line> overviewLine(qint64 from, qint64 to,
                                                                   unsigned pixelCount)
    {
        Q_UNUSED(from)
        Q_UNUSED(to)
        Q_UNUSED(pixelCount)
        return std::nullopt;
    }
};

} // namespace Vtl15
