// fuzz-links: vtl_serializers_binary
// Arbitrary bytes to the R26 measurement-point image decoders: as given (mostly of a wrong
// length) and stretched to the exact 987 and 988 bytes, so that every part reader sees them.
// Each decoder must answer with a status and leave the record as it was on failure; a point it
// accepted must encode again to the same size, unless it holds a time that was never set (an
// impossible date in the image reads as no time, which the encoder refuses to send).

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15CssR26msMeasurementPoint_Entire.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

QByteArray stretched(const QByteArray& input, int sizeBytes)
{
    QByteArray bytes;
    while (bytes.size() < sizeBytes)
        bytes.append(input);
    return bytes.left(sizeBytes);
}

// Fails only on an unset time; any other refusal of a point just read is a fault.
void checkEncodes(Status status, int size, int expectedSize)
{
    if (status == Status_Ok && size != expectedSize)
        std::abort();
    if (status != Status_Ok && status != Status_ArgumentInvalid)
        std::abort();
}

void decodePoint(const QByteArray& input)
{
    const Vtl15CmsR26MeasurementPoint untouched;
    Vtl15CmsR26MeasurementPoint point = untouched;
    if (Vtl15CssR26msMeasurementPoint_Entire(&point).deserialize(input) != Status_Ok) {
        if (!(point == untouched))
            std::abort();
        return;
    }
    QByteArray out;
    const Status status = Vtl15CssR26msMeasurementPoint_Entire(&point).serialize(out);
    checkEncodes(status, out.size(), Vtl15CssR26msMeasurementPoint_Entire::kSizeBytes);
}

void decodeNumbered(const QByteArray& input)
{
    Vtl15CmsR26MeasurementPointNumbered numbered;
    if (Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).deserialize(input) != Status_Ok) {
        if (numbered.pointNumber().index() != 0)
            std::abort();
        return;
    }
    QByteArray out;
    const Status status = Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(out);
    checkEncodes(status, out.size(), Vtl15CssR26msMeasurementPointNumbered_Entire::kSizeBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    decodePoint(input);
    decodeNumbered(input);
    if (input.isEmpty())
        return 0;
    decodePoint(stretched(input, Vtl15CssR26msMeasurementPoint_Entire::kSizeBytes));
    decodeNumbered(stretched(input, Vtl15CssR26msMeasurementPointNumbered_Entire::kSizeBytes));
    return 0;
}
