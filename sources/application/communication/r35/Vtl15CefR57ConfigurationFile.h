#pragma once

#include "Vtl15CefR35ConfigurationFile.h"

namespace Vtl15 {

// The configuration file of the point on an OQT-R57 card: the point in the R57 layout, never a
// recording-configuration frame. Stateless; runs on the caller's thread.
class Vtl15CefR57ConfigurationFile : public Vtl15CefR35ConfigurationFile
{
public:
    ~Vtl15CefR57ConfigurationFile() override = default;

    // The codec's status; a failure is logged as "unable to deserialize measurement point:".
    Status deserializePoint(Vtl15CmsR35MeasurementPoint& record, const QByteArray& body) override;
};

} // namespace Vtl15
