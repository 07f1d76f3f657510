#include "Vtl15CefR43ConfigurationFile.h"

#include "PQCFrameInterpreter.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"

#include <QtCore/QDebug>

#include <stdexcept>

namespace Vtl15 {

namespace {

// A body as long as a recording-configuration frame: the second point layout is never that
// long, so the two cannot be taken for each other.
bool hasFrameLength(const QByteArray& body)
{
    return body.size() == Vtl::PQCFrameInterpreter::kRevision8FrameBytes
        || body.size() == Vtl::PQCFrameInterpreter::kRevision9FrameBytes;
}

} // namespace

Status Vtl15CefR43ConfigurationFile::deserializePoint(Vtl15CmsR35MeasurementPoint& record,
                                                      const QByteArray& body)
{
    // The line's cards keep their points in the second point layout, and that is read as
    // before. The line's links exchange recording-configuration frames too, and a card that
    // keeps a point as one (the OQT-R69 simulator's) would otherwise be refused as a whole.
    if (hasFrameLength(body)) {
        try {
            return Vtl::PQCFrameInterpreter(&record).deserialize(body);
        } catch (const std::out_of_range& error) {
            qWarning() << "unable to deserialize recording configuration frame:" << error.what();
        }
    }
    const Status decoded = Vtl15CssR35v2msMeasurementPoint_Entire(&record).deserialize(body);
    if (decoded != Status_Ok)
        qWarning() << "unable to deserialize measurement point:" << statusToString(decoded);
    return decoded;
}

} // namespace Vtl15
