// fuzz-links: vtl_program_adapters
// Arbitrary bytes as R35 settings images read from an analyzer: as given (mostly with a wrong
// checksum), with their own checksum appended, and stretched to every length a point image or
// frame can have, checksum appended, so that every decoder and converter sees them. Each read
// must end with a status; a refused one must leave the point's marks as they were.
//
// A point is some five hundred objects, so it is not built for each of the ten reads of an
// input: every read goes into one point that first takes the values of a prepared, pristine one
// through the point's value-copying assignment (the settings document's hand-over path, which
// takes every value and keeps the target's objects and connections).

#include "Vtl15CaaR35Settings.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QByteArray>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

// The frame lengths, then the point layouts 7, 6, R57, 3, 2 and 1.
constexpr std::array<int, 8> kBodyLengths = {{2022, 2012, 2000, 1986, 1746, 1520, 1278, 1223}};

// The pristine point every read starts from, and the point the reads go into.
struct Points
{
    const Vtl15CpsMeasurementPoint prepared;
    Vtl15CpsMeasurementPoint point;
};

void read(const QByteArray& image)
{
    static Points points;
    const Vtl15CaaR35Settings adapter;
    Vtl15CpsMeasurementPoint& point = points.point;
    point = points.prepared;
    const Status status = adapter.readMeasurementPoint(point, image, "1.17", nullptr);
    if (status != Status_Ok && point.general().isFirmwareSupported())
        std::abort();
    adapter.readPointNumber(point, image);
}

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR35CrcCalculator().calculate(body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    read(input);
    if (input.size() > Vtl15CmgR35CrcCalculator::kMaximumDataBytes)
        return 0;
    read(withCrc(input));
    if (input.isEmpty())
        return 0;
    for (const int length : kBodyLengths) {
        QByteArray stretched;
        while (stretched.size() < length)
            stretched.append(input);
        read(withCrc(stretched.left(length)));
    }
    return 0;
}
