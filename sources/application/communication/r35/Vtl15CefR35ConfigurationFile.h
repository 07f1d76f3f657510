#pragma once

#include "Vtl15IefR35ConfigurationFile.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// The configuration file of a point on an R35-family card: the body with a CRC-16/MODBUS in its
// last two bytes, in a recording-configuration frame (revision 8 or 9) or the first point
// layout. Stateless; runs on the caller's thread.
class Vtl15CefR35ConfigurationFile : public Vtl15IefR35ConfigurationFile
{
public:
    ~Vtl15CefR35ConfigurationFile() override = default;

    // Status_ReadError for a file that cannot be read, Status_CrcInvalid for a wrong or missing
    // CRC, the decoder's status for a body it refuses, and Status_NoMatch for the file of
    // another point: a wrong file is a failure, so the caller never keeps an empty
    // configuration as if it had been read.
    Status readConfigurationFile(Vtl15CmsR35MeasurementPoint& record,
                                 const Vtl15CmgMeasurementPointNumber& point,
                                 const QString& basePath,
                                 const Vtl15ImgDirTreeLayout& layout) override;
    // The body (without its CRC): a frame of revision 8 or 9, else the first point layout.
    virtual Status deserializePoint(Vtl15CmsR35MeasurementPoint& record, const QByteArray& body);
};

} // namespace Vtl15
