// fuzz-links: vtl_telegrams_r26
// Feeds arbitrary bytes to the R26 live-value decoders: the five value blocks, the request and
// answer of the base parameters under every frame type, and the "Ob" telegram (the input as an
// answer, and with a correct CRC around it), the "Od" and "Oo" requests and the answers they
// ask for. A decode either fails and leaves the record as it was, or succeeds with a record whose
// bytes read back to the same record (oscillograms: to an answer of the announced size).

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26mmAggregatedValues_Entire.h"
#include "Vtl15CssR26mmBaseParameters_Entire.h"
#include "Vtl15CssR26mmBaseParameters_Request.h"
#include "Vtl15CssR26mmInstantaneousValues_Entire.h"
#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Entire.h"
#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Request.h"
#include "Vtl15CssR26mmOscillogramGet_Answer.h"
#include "Vtl15CssR26mmOscillogramGet_Request.h"
#include "Vtl15CssR26mmPhaseValues_Entire.h"
#include "Vtl15CssR26mmShared_Entire.h"
#include "Vtl15CssR26mmTotalValues_Entire.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

template <typename Record, typename Codec>
void checkCodec(const QByteArray& input, const Record& start)
{
    Record record = start;
    if (Codec(&record).deserialize(input) != Status_Ok) {
        if (!(record == start))
            std::abort();
        return;
    }
    QByteArray image;
    if (Codec(&record).serialize(image) != Status_Ok)
        std::abort();
    Record again = start;
    if (Codec(&again).deserialize(image) != Status_Ok || !(again == record))
        std::abort();
}

template <typename Record, typename Codec>
void checkBlock(const QByteArray& input, int bytes)
{
    checkCodec<Record, Codec>(input, Record());
    checkCodec<Record, Codec>(input.left(bytes), Record());
}

void checkTelegram(const QByteArray& input, const Vtl15CmmR26BaseParameters& asked)
{
    Vtl15CtmR26BaseParametersGet telegram;
    telegram.setBaseParameters(asked);
    for (const QByteArray& frame :
         {input, withCrc(input), withCrc(input.left(telegram.answerSize() - 2))}) {
        Vtl15CtmR26BaseParametersGet copy = telegram;
        const Status status = copy.setAnswer(frame);
        if (status != copy.status())
            std::abort();
        if (status != Status_Ok) {
            if (!(copy.baseParameters() == asked))
                std::abort();
            continue;
        }
        const QByteArray again = copy.answer();
        Vtl15CtmR26BaseParametersGet second = telegram;
        if (second.setAnswer(again) != Status_Ok
            || !(second.baseParameters() == copy.baseParameters()))
            std::abort();
    }
}

void checkLiveTelegram(const QByteArray& input, const Vtl15CmmR26LiveModeHarmonicsPhase& asked)
{
    Vtl15CtmR26LiveGet telegram;
    telegram.setLiveValues(asked);
    const int payloadBytes = telegram.answerSize() - Vtl15ItgR26::kCrcBytes;
    for (const QByteArray& frame : {input, withCrc(input), withCrc(input.left(payloadBytes))}) {
        Vtl15CtmR26LiveGet copy = telegram;
        const Status status = copy.setAnswer(frame);
        if (status != copy.status())
            std::abort();
        if (status != Status_Ok) {
            if (!(copy.liveValues() == asked))
                std::abort();
            continue;
        }
        const QByteArray again = copy.answer();
        Vtl15CtmR26LiveGet second = telegram;
        if (second.setAnswer(again) != Status_Ok || !(second.liveValues() == copy.liveValues()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    checkBlock<Vtl15CmmR26PhaseValues, Vtl15CssR26mmPhaseValues_Entire>(input, 112);
    checkBlock<Vtl15CmmR26AggregatedValues, Vtl15CssR26mmAggregatedValues_Entire>(input, 108);
    checkBlock<Vtl15CmmR26Shared, Vtl15CssR26mmShared_Entire>(input, 144);
    checkBlock<Vtl15CmmR26TotalValues, Vtl15CssR26mmTotalValues_Entire>(input, 96);
    checkBlock<Vtl15CmmR26InstantaneousValues, Vtl15CssR26mmInstantaneousValues_Entire>(input, 104);
    checkCodec<Vtl15CmmR26BaseParameters, Vtl15CssR26mmBaseParameters_Request>(
        input.left(2), Vtl15CmmR26BaseParameters());
    checkCodec<Vtl15CmmR26BaseParameters, Vtl15CssR26mmBaseParameters_Request>(
        input, Vtl15CmmR26BaseParameters());
    for (int frameType = 0; frameType < Vtl15CmmR26BaseParameters::kFrameTypeCount; ++frameType) {
        Vtl15CmmR26BaseParameters asked;
        asked.setFrameType(frameType);
        checkCodec<Vtl15CmmR26BaseParameters, Vtl15CssR26mmBaseParameters_Entire>(input, asked);
        checkTelegram(input, asked);
    }
    checkCodec<Vtl15CmmR26LiveModeHarmonicsPhase, Vtl15CssR26mmLiveModeHarmonicsPhase_Request>(
        input.left(3), Vtl15CmmR26LiveModeHarmonicsPhase());
    // The sets of the request the input starts with decide the layout the rest is read as.
    Vtl15CmmR26LiveModeHarmonicsPhase asked;
    if (Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&asked).deserialize(input.left(3))
        == Status_Ok) {
        checkCodec<Vtl15CmmR26LiveModeHarmonicsPhase, Vtl15CssR26mmLiveModeHarmonicsPhase_Entire>(
            input.mid(3), asked);
        checkLiveTelegram(input.mid(3), asked);
    }
    Vtl15CmmR26OscillogramValues oscillogram;
    checkCodec<Vtl15CmmR26OscillogramValues, Vtl15CssR26mmOscillogramGet_Request>(input.left(3),
                                                                                  oscillogram);
    if (Vtl15CssR26mmOscillogramGet_Request(&oscillogram).deserialize(input.left(3)) == Status_Ok) {
        // Samples are integers x a scale from the input, which need not survive a second
        // rounding; what must hold is an unchanged record on failure and an answer of the
        // announced size on success.
        Vtl15CmmR26OscillogramValues decoded = oscillogram;
        if (Vtl15CssR26mmOscillogramGet_Answer(&decoded).deserialize(input.mid(3)) != Status_Ok) {
            if (!(decoded == oscillogram))
                std::abort();
        } else {
            QByteArray image;
            Status status = Status_Undefined;
            if (Vtl15CssR26mmOscillogramGet_Answer(&decoded).serialize(image) != Status_Ok
                || image.size()
                    != Vtl15CssR26mmOscillogramGet_Answer::answerBytes(oscillogram, status))
                std::abort();
        }
        Vtl15CtmR26OscillogramGet telegram;
        telegram.setOscillogram(oscillogram);
        const QByteArray payload = input.mid(3);
        for (const QByteArray& frame : {payload, withCrc(payload)}) {
            Vtl15CtmR26OscillogramGet copy = telegram;
            const Status status = copy.setAnswer(frame);
            if (status != copy.status()
                || (status != Status_Ok && !(copy.oscillogram() == oscillogram)))
                std::abort();
        }
    }
    return 0;
}
