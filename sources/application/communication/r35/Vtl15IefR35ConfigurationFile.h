#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmgMeasurementPointNumber;
class Vtl15CmsR35MeasurementPoint;
class Vtl15ImgDirTreeLayout;

// Reads the recording configuration of one measurement point that an R35-family analyzer keeps
// as a file on its card.
class Vtl15IefR35ConfigurationFile
{
public:
    virtual ~Vtl15IefR35ConfigurationFile() = default;
    // The point's configuration from the card at basePath; the record changes only on success.
    virtual Status readConfigurationFile(Vtl15CmsR35MeasurementPoint& record,
                                         const Vtl15CmgMeasurementPointNumber& point,
                                         const QString& basePath,
                                         const Vtl15ImgDirTreeLayout& layout) = 0;
};

} // namespace Vtl15
