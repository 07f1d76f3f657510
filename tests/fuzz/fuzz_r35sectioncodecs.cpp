// fuzz-links: vtl_serializers_binary
// Arbitrary bytes to every section decoder of the R35 point images (floats, scaled values,
// transducers, pretriggers, date-times, registration intervals, point numbers, current zeroing,
// names): each must answer with a status, and what it accepted must encode back consistently.

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR35CurrentZeroing.h"
#include "Vtl15CmsR35Pretrigger.h"
#include "Vtl15CmsR35Transducer.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR35msDateTime_SecondsResolution.h"
#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"
#include "Vtl15CssR35msPretrigger_Entire.h"
#include "Vtl15CssR35msTimeInterval_SecondsResolution.h"
#include "Vtl15CssR35msTransducer_Entire.h"
#include "Vtl15CssR35v2msCurrentZeroing_Entire.h"
#include "Vtl15CssmgFixedWidthText.h"
#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

// The strict check: the codec writes from the object it has just filled, and the result must equal
// the input byte for byte. It suits only layouts where every accepted input has a single encoding;
// a decoder that ignored trailing bytes or normalised a value would abort here.
void roundTrip(Vtl15IssSerializer& codec, const QByteArray& input)
{
    if (codec.deserialize(input) != Status_Ok)
        return;
    QByteArray out;
    if (codec.serialize(out) != Status_Ok || out != input)
        std::abort();
}

} // namespace

// Each codec gets the same unmodified input and its own local target, except the two float codecs,
// which share one variable. Nothing carries over to the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    float value = 0.0f;
    Vtl15CssmgFloat floatCodec(&value);
    // Only the length is compared, so an accepted value may come back as different bytes as long
    // as there are four.
    if (floatCodec.deserialize(input) == Status_Ok) {
        QByteArray out;
        if (floatCodec.serialize(out) != Status_Ok || out.size() != 4)
            std::abort();
    }
    Vtl15CssmgFloat16 scaled(&value, 10, Vtl15CssmgFloat16::Rounding_TruncatePositive);
    // The status is dropped and nothing is encoded, so this decode only has to return.
    scaled.deserialize(input);

    Vtl15CmsR35Pretrigger pretrigger;
    Vtl15CssR35msPretrigger_Entire pretriggerCodec(&pretrigger);
    roundTrip(pretriggerCodec, input);

    Vtl15CmsR35Transducer transducer;
    Vtl15CssR35msTransducer_Entire transducerCodec(&transducer);
    // Eight bytes must come out whatever the accepted input's length or content.
    if (transducerCodec.deserialize(input) == Status_Ok) {
        QByteArray out;
        if (transducerCodec.serialize(out) != Status_Ok || out.size() != 8)
            std::abort();
    }

    Vtl15CmsDateTime dateTime;
    Vtl15CssR35msDateTime_SecondsResolution dateTimeCodec(&dateTime);
    roundTrip(dateTimeCodec, input);

    Vtl15CmsTimeInterval interval;
    Vtl15CssR35msTimeInterval_SecondsResolution intervalCodec(&interval);
    roundTrip(intervalCodec, input);

    Vtl15CmgMeasurementPointNumber point;
    Vtl15CssR35msMeasurementPointNumber_Entire pointCodec(&point);
    if (pointCodec.deserialize(input) == Status_Ok) {
        QByteArray out;
        // Only the first byte has to survive: if 05 07 is accepted, 05 must be written. An
        // accepted empty input would have to encode to nothing.
        if (pointCodec.serialize(out) != Status_Ok || out != input.left(1))
            std::abort();
    }

    Vtl15CmsR35CurrentZeroing zeroing;
    Vtl15CssR35v2msCurrentZeroing_Entire zeroingCodec(&zeroing);
    zeroingCodec.deserialize(input);

    // Whatever text was read, writing it back fits the field with a closing zero byte.
    QString name;
    Vtl15CssmgFixedWidthText nameCodec(&name, 32);
    if (nameCodec.deserialize(input) == Status_Ok) {
        QByteArray out;
        // The size test comes first because at(31), the last of the 32 bytes, needs a full-length
        // array. Text can thus fill at most 31 bytes.
        if (nameCodec.serialize(out) != Status_Ok || out.size() != 32 || out.at(31) != '\0')
            std::abort();
    }
    return 0;
}
