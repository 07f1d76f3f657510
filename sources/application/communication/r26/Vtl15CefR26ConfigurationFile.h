#pragma once

#include "Vtl15Status.h"

class QString;

namespace Vtl15 {

class Vtl15CmgMeasurementPointNumber;
class Vtl15CmsR26MeasurementPoint;
class Vtl15ImgDirTreeLayout;

// The configuration file of a point on an R26-family card opened as a drive ("POINTn.PQC" in
// the point's folder): the 988-byte numbered point configuration of the "OK" answer followed by
// the CRC of the R26 frames, low byte first. Stateless; runs on the caller's thread.
class Vtl15CefR26ConfigurationFile
{
public:
    virtual ~Vtl15CefR26ConfigurationFile() = default;

    // Status_ReadError for a file that cannot be read, Status_CrcInvalid for a wrong or missing
    // CRC, the codec's status for a body it refuses, and Status_NoMatch for the file of another
    // point: a wrong file is a failure, so the caller never keeps the default configuration as
    // if it had been read. record changes only on Status_Ok.
    static Status read(Vtl15CmsR26MeasurementPoint& record,
                       const Vtl15CmgMeasurementPointNumber& point, const QString& rootPath,
                       const Vtl15ImgDirTreeLayout& layout);
};

} // namespace Vtl15
