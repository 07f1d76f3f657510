// fuzz-links: vtl_telegrams_r26
// Feeds arbitrary bytes to the telegrams of long R26 operations (operation progress "OR" and the
// bare status answer), to the protection, clamps, allocation, card-geometry, clock and
// recording-control telegrams and to the progress and protection codecs: the input itself, with
// a correct CRC around it, and its leading bytes of each exact size. A decode either fails and
// leaves the record as it was, or succeeds with a record that writes and reads back (a progress
// of at most 100, every protection flag kept).

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26msOperationProgress_Entire.h"
#include "Vtl15CssR26msOperationProgress_Operation.h"
#include "Vtl15CssR26msRegistrationProtection_Entire.h"
#include "Vtl15CtcR26ClampsOrientationGet.h"
#include "Vtl15CtcR26ClampsOrientationSet.h"
#include "Vtl15CtcR26DiskGeometryGet.h"
#include "Vtl15CtcR26MemoryAllocationGet.h"
#include "Vtl15CtcR26MemoryAllocationSet.h"
#include "Vtl15CtcR26RegistrationControlSet.h"
#include "Vtl15CtcR26RegistrationProtectionGet.h"
#include "Vtl15CtcR26RegistrationProtectionSet.h"
#include "Vtl15CtcR26TimeGet.h"
#include "Vtl15CtcR26TimeSet.h"
#include "Vtl15CtgR26OperationProgress.h"
#include "Vtl15CtgR26StatusAnswer.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

template <typename Codec>
void checkProgressCodec(const QByteArray& input)
{
    Vtl15CmsR26OperationProgress start;
    start.setProgress(42);
    Vtl15CmsR26OperationProgress record = start;
    if (Codec(&record).deserialize(input) != Status_Ok) {
        if (record != start)
            std::abort();
        return;
    }
    if (record.progress() > Vtl15CmsR26OperationProgress::kProgressDonePercent)
        std::abort();
    QByteArray image;
    if (Codec(&record).serialize(image) != Status_Ok || image.size() != Codec::kSizeBytes)
        std::abort();
    Vtl15CmsR26OperationProgress again = start;
    if (Codec(&again).deserialize(image) != Status_Ok || again != record)
        std::abort();
}

template <typename Telegram>
void checkAnswer(const QByteArray& frame)
{
    Telegram telegram;
    const Status status = telegram.setAnswer(frame);
    if (status != telegram.status())
        std::abort();
    if (status != Status_Ok) {
        if (telegram.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok)
            std::abort();
        return;
    }
    const QByteArray again = telegram.answer();
    Telegram second;
    if (second.setAnswer(again) != Status_Ok || second.answer() != again)
        std::abort();
}

template <typename Telegram>
void checkTelegram(const QByteArray& input)
{
    const Telegram shape;
    checkAnswer<Telegram>(input);
    checkAnswer<Telegram>(withCrc(input));
    if (shape.answerSize() > Vtl15ItgR26::kCrcBytes)
        checkAnswer<Telegram>(withCrc(input.left(shape.answerSize() - Vtl15ItgR26::kCrcBytes)));
    checkAnswer<Telegram>(withCrc(input.left(1)));
    Telegram request;
    if (request.setRequest(withCrc(shape.commandCode() + input.left(1))) == Status_Ok) {
        Telegram second;
        if (second.setRequest(request.request()) != Status_Ok)
            std::abort();
    }
}

void checkProtection(const QByteArray& input)
{
    Vtl15CmsR26RegistrationProtection start;
    start.setThirdFlag(true);
    Vtl15CmsR26RegistrationProtection record = start;
    if (Vtl15CssR26msRegistrationProtection_Entire(&record).deserialize(input) != Status_Ok) {
        if (record != start)
            std::abort();
        return;
    }
    // Every bit the analyzer uses comes back; the five unused ones are written as zero.
    QByteArray image;
    if (Vtl15CssR26msRegistrationProtection_Entire(&record).serialize(image) != Status_Ok
        || (quint8(image.at(0)) & 0x07) != (quint8(input.at(0)) & 0x07))
        std::abort();
    Vtl15CmsR26RegistrationProtection again;
    if (Vtl15CssR26msRegistrationProtection_Entire(&again).deserialize(image) != Status_Ok
        || again != record)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    checkProgressCodec<Vtl15CssR26msOperationProgress_Entire>(input);
    checkProgressCodec<Vtl15CssR26msOperationProgress_Entire>(input.left(2));
    checkProgressCodec<Vtl15CssR26msOperationProgress_Operation>(input);
    checkProgressCodec<Vtl15CssR26msOperationProgress_Operation>(input.left(1));
    checkTelegram<Vtl15CtgR26OperationProgress>(input);
    checkTelegram<Vtl15CtgR26StatusAnswer>(input);
    checkProtection(input);
    checkProtection(input.left(Vtl15CssR26msRegistrationProtection_Entire::kSizeBytes));
    checkTelegram<Vtl15CtcR26RegistrationProtectionGet>(input);
    checkTelegram<Vtl15CtcR26RegistrationProtectionSet>(input);
    checkTelegram<Vtl15CtcR26ClampsOrientationGet>(input);
    checkTelegram<Vtl15CtcR26ClampsOrientationSet>(input);
    checkTelegram<Vtl15CtcR26MemoryAllocationGet>(input);
    checkTelegram<Vtl15CtcR26MemoryAllocationSet>(input);
    checkTelegram<Vtl15CtcR26DiskGeometryGet>(input);
    checkTelegram<Vtl15CtcR26TimeGet>(input);
    checkTelegram<Vtl15CtcR26TimeSet>(input);
    checkTelegram<Vtl15CtcR26RegistrationControlSet>(input);
    return 0;
}
