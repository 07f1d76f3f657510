// fuzz-links: vtl_program_adapters
// Arbitrary bytes as R26 settings images read from an analyzer: as given (mostly with a wrong
// checksum), with their own checksum appended, and stretched to the 988 bytes of a numbered point
// with its checksum appended, so that the decoder and every converter see them. Each read must
// end with a status; a refused one must leave the point as it was. An accepted point must go
// back into a record through the converters.
//
// A point is some five hundred objects, and building and destroying one cost most of a read, so
// no point is built per read: every read goes into one point that first takes the values of a
// prepared, pristine one through the point's value-copying assignment (the settings document's
// hand-over path, which takes every value and keeps the target's objects and connections).

#include "Vtl15CaaR26Settings.h"
#include "Vtl15CasR26MeasurementPoint.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

const QString kUntouchedName = QStringLiteral("untouched");

// The pristine point every read starts from, and the point the reads go into.
struct Points
{
    Points() { prepared.additional().setPointName(kUntouchedName); }

    Vtl15CpsMeasurementPoint prepared;
    Vtl15CpsMeasurementPoint point;
};

void read(const QByteArray& image)
{
    static Points points;
    const Vtl15CaaR26Settings adapter;
    Vtl15CpsMeasurementPoint& point = points.point;
    point = points.prepared;
    const Status status = adapter.readMeasurementPoint(point, image, "1.14", nullptr);
    if (status != Status_Ok) {
        if (point.additional().pointName() != kUntouchedName
            || point.general().isFirmwareSupported())
            std::abort();
    } else {
        Vtl15CmsR26MeasurementPoint record;
        Vtl15CasR26MeasurementPoint(adapter.moduleName()).write(record, point);
    }
    adapter.readPointNumber(point, image);
}

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    read(input);
    read(withCrc(input));
    if (input.isEmpty())
        return 0;
    QByteArray stretched;
    while (stretched.size() < Vtl15CssR26msMeasurementPointNumbered_Entire::kSizeBytes)
        stretched.append(input);
    read(withCrc(stretched.left(Vtl15CssR26msMeasurementPointNumbered_Entire::kSizeBytes)));
    return 0;
}
