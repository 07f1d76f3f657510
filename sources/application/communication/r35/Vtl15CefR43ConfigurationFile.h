#pragma once

#include "Vtl15CefR35ConfigurationFile.h"

namespace Vtl15 {

// The configuration file of a point on an R43-line card (R43, R69, R82): the point in the second
// point layout, or a recording-configuration frame (revision 8 or 9) where the body has a frame's
// length. Stateless; runs on the caller's thread.
class Vtl15CefR43ConfigurationFile : public Vtl15CefR35ConfigurationFile
{
public:
    ~Vtl15CefR43ConfigurationFile() override = default;

    // The frame's or the second layout codec's status; a failure is logged as "unable to
    // deserialize measurement point:".
    Status deserializePoint(Vtl15CmsR35MeasurementPoint& record, const QByteArray& body) override;
};

} // namespace Vtl15
