// fuzz-links: vtl_program_adapters
// Arbitrary bytes as R26 settings images read from an analyzer: as given (mostly with a wrong
// checksum), with their own checksum appended, and stretched to the 988 bytes of a numbered point
// with its checksum appended, so that the decoder and every converter see them. Each read must
// end with a status; a refused one must leave the point as it was. An accepted point must go
// back into a record through the converters.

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

void read(const QByteArray& image)
{
    const Vtl15CaaR26Settings adapter;
    Vtl15CpsMeasurementPoint point;
    point.additional().setPointName(kUntouchedName);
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
