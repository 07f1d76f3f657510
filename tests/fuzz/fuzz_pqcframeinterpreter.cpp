// fuzz-links: vtl_engines_frames
// Feeds arbitrary bytes to PQCFrameInterpreter::deserialize, as a card file or a telegram would.
// Only std::out_of_range, the refusal the callers catch, may leave it, and a refused frame must
// leave the record as it was. An accepted frame, written again and read back, must give the same
// frame: the second writing sees nothing the first one did not carry.

#include "PQCFrameInterpreter.h"
#include "Vtl15CmsR35MeasurementPoint.h"

#include <QtCore/QByteArray>
#include <QtCore/QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

QByteArray written(Vtl15::Vtl15CmsR35MeasurementPoint& point)
{
    QByteArray frame;
    try {
        Vtl::PQCFrameInterpreter(&point).serialize(frame);
    } catch (const std::out_of_range&) {
        // Every code a frame was read with has a frame code again.
        std::abort();
    }
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    Vtl15::Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15::Vtl15CmgMeasurementPointNumber(3));
    point.pointConfiguration().setPointName(QStringLiteral("untouched"));
    try {
        Vtl::PQCFrameInterpreter(&point).deserialize(input);
    } catch (const std::out_of_range&) {
        if (point.pointNumber().index() != 3
            || point.pointConfiguration().pointName() != QStringLiteral("untouched"))
            std::abort();
        return 0;
    }

    const QByteArray first = written(point);
    Vtl15::Vtl15CmsR35MeasurementPoint again;
    try {
        Vtl::PQCFrameInterpreter(&again).deserialize(first);
    } catch (const std::out_of_range&) {
        std::abort();
    }
    if (written(again) != first)
        std::abort();
    return 0;
}
