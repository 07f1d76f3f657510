// fuzz-links: vtl_serializers_xml vtl_models_operations vtl_engines_systems
// Feeds arbitrary text to the reader of "CurveLimits" (the voltage-tolerance curves of the
// program configuration and of the default curves file) and checks what every reading must
// satisfy: no crash, refused text leaves the curves as they were, accepted text holds only finite
// numbers and writes out and reads back to the same curves.

#include "Vtl15CsxmgrCurveLimits.h"

#include "Vtl15CmgrCurveLimits.h"

#include <QtCore/QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool finite(const Vtl15::Vtl15ImgrCurve& curve)
{
    if (!std::isfinite(curve.lastYMin()) || !std::isfinite(curve.lastYMax()))
        return false;
    for (int i = 0; i < curve.pointCount(); ++i) {
        if (!std::isfinite(curve.pointAt(i).x()) || !std::isfinite(curve.pointAt(i).y()))
            return false;
    }
    return true;
}

bool samePoints(const Vtl15::Vtl15ImgrCurve& a, const Vtl15::Vtl15ImgrCurve& b)
{
    if (a.lastYMin() != b.lastYMin() || a.lastYMax() != b.lastYMax()
        || a.pointCount() != b.pointCount())
        return false;
    for (int i = 0; i < a.pointCount(); ++i) {
        if (a.pointAt(i) != b.pointAt(i))
            return false;
    }
    return true;
}

bool sameCurve(const Vtl15::Vtl15CmgrCurveANSI& a, const Vtl15::Vtl15CmgrCurveANSI& b)
{
    if (!samePoints(a, b) || a.lineCount() != b.lineCount())
        return false;
    for (int i = 0; i < a.lineCount(); ++i) {
        if (a.lineAt(i) != b.lineAt(i))
            return false;
    }
    return true;
}

bool sameLimits(const Vtl15::Vtl15CmgrCurveLimits& a, const Vtl15::Vtl15CmgrCurveLimits& b)
{
    return sameCurve(a.ansi().upperCurve(), b.ansi().upperCurve())
        && sameCurve(a.ansi().lowerCurve(), b.ansi().lowerCurve())
        && samePoints(a.cbema().upperCurve(), b.cbema().upperCurve())
        && samePoints(a.cbema().lowerCurve(), b.cbema().lowerCurve());
}

bool allFinite(const Vtl15::Vtl15CmgrCurveLimits& limits)
{
    return finite(limits.ansi().upperCurve()) && finite(limits.ansi().lowerCurve())
        && finite(limits.cbema().upperCurve()) && finite(limits.cbema().lowerCurve());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Vtl15::Vtl15CmgrCurveLimits limits;
    limits.ansi().upperCurve().appendPoint(Vtl15::Vtl15CmgrCurvePoint(0.25f, 0.75f));
    limits.ansi().upperCurve().appendLine(
        Vtl15::Vtl15CmgrCurveLine(Vtl15::Vtl15CmgrCurveLine::LineType_Line));
    limits.cbema().lowerCurve().appendPoint(Vtl15::Vtl15CmgrCurvePoint(0.5f, 0.125f));
    Vtl15::Vtl15CmgrCurveLimits kept;
    kept = limits;

    const Vtl15::Status status = Vtl15::Vtl15CsxmgrCurveLimits(&limits, nullptr).deserialize(bytes);
    if (status != Vtl15::Status_Ok) {
        if (!sameLimits(limits, kept))
            std::abort();
        return 0;
    }
    if (!allFinite(limits))
        std::abort();

    const QByteArray written = Vtl15::Vtl15CsxmgrCurveLimits(&limits, nullptr).serialize();
    Vtl15::Vtl15CmgrCurveLimits again;
    if (Vtl15::Vtl15CsxmgrCurveLimits(&again, nullptr).deserialize(written) != Vtl15::Status_Ok
        || !sameLimits(again, limits))
        std::abort();
    return 0;
}
