// fuzz-links: vtl_serializers_binary
// Arbitrary bytes to the whole-point decoders of every R35 point layout: as given (mostly of a
// wrong length) and stretched to each layout's exact size, so that every section reader sees
// them. Each must answer with a status; a point it accepted must encode again to the same size.

#include "MeasurementPoint_EntireV7.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace Vtl15;

constexpr int kLayoutCount = 5;

std::unique_ptr<Vtl15IssR35msMeasurementPoint> pointCodec(int index,
                                                          Vtl15CmsR35MeasurementPoint* point)
{
    switch (index) {
    case 0: return std::make_unique<Vtl15CssR35msMeasurementPoint_Entire>(point);
    case 1: return std::make_unique<Vtl15CssR35v2msMeasurementPoint_Entire>(point);
    case 2: return std::make_unique<Vtl15CssR35v3msMeasurementPoint_Entire>(point);
    case 3: return std::make_unique<Vtl15CssR35v6msMeasurementPoint_Entire>(point);
    default: return std::make_unique<Vtl::MeasurementPoint_EntireV7>(point);
    }
}

void decode(int index, const QByteArray& input)
{
    Vtl15CmsR35MeasurementPoint point;
    if (pointCodec(index, &point)->deserialize(input) != Status_Ok)
        return;
    QByteArray out;
    if (pointCodec(index, &point)->serialize(out) != Status_Ok || out.size() != input.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    for (int index = 0; index < kLayoutCount; ++index) {
        decode(index, input);
        if (input.isEmpty())
            continue;
        Vtl15CmsR35MeasurementPoint point;
        const int wanted = pointCodec(index, &point)->sizeBytes();
        QByteArray stretched;
        while (stretched.size() < wanted)
            stretched.append(input);
        decode(index, stretched.left(wanted));
    }
    return 0;
}
