#pragma once

#include "Vtl15ImgDirTreeLayout.h"

namespace Vtl15 {

// The card layout of the R35 generation: the identity file and the log at the root, four point
// folders "POINT1" to "POINT4" with their "POINTn.PQC" data files. Also the base of the layouts of
// the later models, which override single answers.
class Vtl15CmgR35DirTreeLayout : public Vtl15ImgDirTreeLayout
{
public:
    QString identityFileName() const override;
    QString pointIdentityFileName() const override;
    QString logFileName() const override;
    QString pointLogFileName() const override;
    const QList<Vtl15CmgMeasurementPointNumber>& measurementPoints() const override;
    QString pointFolder(const Vtl15CmgMeasurementPointNumber& point) const override;
    QString pointDataFileName(const Vtl15CmgMeasurementPointNumber& point) const override;
    QString pointFolderPrefix() const override;
};

} // namespace Vtl15
