#pragma once

#include "Vtl15CmgR35DirTreeLayout.h"

namespace Vtl15 {

// The card layout of the OQT-R18 (and of its simulator): one point folder "POINT1" with its
// "POINT1.PQC", the identity file and the model's log at the root.
class Vtl15CmgR18DirTreeLayout : public Vtl15CmgR35DirTreeLayout
{
public:
    QString logFileName() const override;
    // Only point 1 (index 0); every other point has no folder and no data file.
    const QList<Vtl15CmgMeasurementPointNumber>& measurementPoints() const override;
    QString pointFolder(const Vtl15CmgMeasurementPointNumber& point) const override;
    QString pointDataFileName(const Vtl15CmgMeasurementPointNumber& point) const override;
};

} // namespace Vtl15
