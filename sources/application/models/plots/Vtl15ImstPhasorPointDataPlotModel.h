#pragma once

#include "Vtl15ImstPointDataPlotModel.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

// A point model of phasor tips that also names each phasor (one label per dot).
class Vtl15ImstPhasorPointDataPlotModel : public Vtl15ImstPointDataPlotModel
{
    Q_OBJECT

public:
    using Vtl15ImstPointDataPlotModel::Vtl15ImstPointDataPlotModel;

    virtual QVector<QString> labels() const = 0;
};

} // namespace Vtl15
