#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QString>

namespace Vtl15 {

// The per-point norm settings of the analyzer settings documents that the norm streamer reads and
// changes: source 0 is the document edited locally, source 1 the one read from the connected
// analyzer. The settings presenter supplies it; tests give their own.
class Vtl15IenNormDocuments
{
public:
    virtual ~Vtl15IenNormDocuments() = default;

    virtual QString normName(int source, const Vtl15CmgMeasurementPointNumber& point) const = 0;
    virtual void setNormName(int source, const Vtl15CmgMeasurementPointNumber& point,
                             const QString& name) = 0;
    virtual bool isEn50160Enabled(int source,
                                  const Vtl15CmgMeasurementPointNumber& point) const = 0;
    // True marks a point whose norm file the analyzer lacks.
    virtual bool normFileFlag(int source, const Vtl15CmgMeasurementPointNumber& point) const = 0;
    virtual void setNormFileFlag(int source, const Vtl15CmgMeasurementPointNumber& point,
                                 bool value) = 0;
};

} // namespace Vtl15
