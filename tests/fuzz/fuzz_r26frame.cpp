// fuzz-links: vtl_telegrams_r26
// Feeds arbitrary bytes to the R26 frame layer and the decoders of its records. Every telegram
// takes the input as an answer and as a request, and again with its command code and a correct
// CRC around it, so that the payload decoders are reached past the CRC check; the record codecs
// and the installation-check record take the input itself and its leading bytes of their size.
// A decode either fails and leaves the record as it was, or succeeds with a record whose frame
// decodes again to the same frame (and, where the layout keeps every byte, to the input).

#include "AnalyzerInstallationCorrectness.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26maDirectoryList_Answer.h"
#include "Vtl15CssR26maFileWrite_Request.h"
#include "Vtl15CssR26msAnalyzerState_Entire.h"
#include "Vtl15CssR26msFileNameSizeDateTime_Entire.h"
#include "Vtl15CssR26msFileSeekInfo_Entire.h"
#include "Vtl15CssR26msVersion_Entire.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26ConnectionEnd.h"
#include "Vtl15CtcR26FirmwareUpdateStart.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileClose.h"
#include "Vtl15CttR26FileCreate.h"
#include "Vtl15CttR26FileRemove.h"
#include "Vtl15CttR26FileWrite.h"

#include "Vtl15CmsR26FileSeekInfoRead.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

bool isAscii(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// The version's texts are kept as UTF-8 cut to their widths, so bytes that are not ASCII need
// not come back whole; every other layout here keeps or normalises its bytes.
template <typename Telegram>
bool keepsItsText(const QByteArray& frame)
{
    Q_UNUSED(frame)
    return true;
}

template <>
bool keepsItsText<Vtl15CtcR26VersionGet>(const QByteArray& frame)
{
    return isAscii(frame.left(Vtl15CssR26msVersion_Entire::kSerialNumberOffset));
}

// Which layouts keep every byte of a full answer, so that the frame built from the decoded
// record is the received one.
template <typename Telegram>
bool keepsEveryAnswerByte(const Telegram&)
{
    return false;
}

bool keepsEveryAnswerByte(const Vtl15CtcR26StateGet&)
{
    return true;
}

// The removal's answer value 0 is written as the status byte Ok, not as the two bytes read.
bool keepsEveryAnswerByte(const Vtl15CttR26FileRemove& remove)
{
    return remove.fileRemove().answerValue() != 0;
}

template <typename Telegram>
void checkAnswer(const QByteArray& frame)
{
    Telegram telegram;
    const Status status = telegram.setAnswer(frame);
    if (status != telegram.status())
        std::abort();
    if (status != Status_Ok) {
        // A failed answer never changes the operation status of a fresh telegram.
        if (telegram.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok)
            std::abort();
        return;
    }
    const QByteArray again = telegram.answer();
    if (telegram.status() != Status_Ok)
        std::abort();
    if (frame.size() == Vtl15ItgR26::kStatusAnswerBytes) {
        // A failure status answers as its own byte and CRC.
        if (telegram.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok && again != frame)
            std::abort();
    } else if (keepsEveryAnswerByte(telegram) && again != frame) {
        std::abort();
    }
    if (!keepsItsText<Telegram>(frame))
        return;
    Telegram second;
    if (second.setAnswer(again) != Status_Ok || second.answer() != again)
        std::abort();
}

template <typename Telegram>
void checkRequest(const QByteArray& frame)
{
    Telegram telegram;
    const Status status = telegram.setRequest(frame);
    if (status != Status_Ok)
        return;
    const QByteArray again = telegram.request();
    if (telegram.status() != Status_Ok || again.size() != telegram.requestSize())
        std::abort();
    Telegram second;
    if (second.setRequest(again) != Status_Ok || second.request() != again)
        std::abort();
}

template <typename Telegram>
void checkTelegram(const QByteArray& input)
{
    const Telegram shape;
    const QByteArray code = shape.commandCode();
    checkAnswer<Telegram>(input);
    checkAnswer<Telegram>(withCrc(input));
    checkRequest<Telegram>(input);
    checkRequest<Telegram>(withCrc(code + input));
    // The exact payload lengths, which random inputs seldom have.
    if (shape.answerSize() > Vtl15ItgR26::kCrcBytes)
        checkAnswer<Telegram>(withCrc(input.left(shape.answerSize() - Vtl15ItgR26::kCrcBytes)));
    const int requestPayloadBytes =
        shape.requestSize() - Vtl15ItgR26::kCommandCodeBytes - Vtl15ItgR26::kCrcBytes;
    checkRequest<Telegram>(withCrc(code + input.left(requestPayloadBytes)));
}

// Reads input into a copy of start; on failure the copy must equal start, on success its bytes
// must read back to themselves.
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
    QByteArray second;
    if (Codec(&again).deserialize(image) != Status_Ok
        || Codec(&again).serialize(second) != Status_Ok || second != image)
        std::abort();
}

// A state answer whose point byte is refused keeps the state its first byte gave; any other
// refusal changes nothing. What is read comes back as the codec's round trip.
void checkAnalyzerState(const QByteArray& input)
{
    const Vtl15CmsR26AnalyzerState start;
    Vtl15CmsR26AnalyzerState record = start;
    if (Vtl15CssR26msAnalyzerState_Entire(&record).deserialize(input) != Status_Ok) {
        record.setState(start.state());
        if (!(record == start))
            std::abort();
        return;
    }
    checkCodec<Vtl15CmsR26AnalyzerState, Vtl15CssR26msAnalyzerState_Entire>(input, start);
}

void checkInstallationCorrectness(const QByteArray& input)
{
    Vtl::AnalyzerInstallationCorrectness record;
    record.setFrequency(Vtl::AnalyzerInstallationCorrectness::Correctness_Correct);
    const Vtl::AnalyzerInstallationCorrectness start = record;
    const Status status = record.readAnswerPayload(input);
    if (status != Status_Ok) {
        if (record != start || input.size() >= record.kAnswerPayloadBytes)
            std::abort();
        return;
    }
    for (int code : {record.voltageRms(), record.currentRms(), record.currentSum(),
                     record.voltagePhi(), record.currentPhi(), record.frequency()}) {
        if (code < 0 || code > 3)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    checkTelegram<Vtl15CtcR26ConnectionBegin>(input);
    checkTelegram<Vtl15CtcR26ConnectionEnd>(input);
    checkTelegram<Vtl15CtcR26FirmwareUpdateStart>(input);
    checkTelegram<Vtl15CtcR26StateGet>(input);
    checkTelegram<Vtl15CtcR26VersionGet>(input);
    checkTelegram<Vtl15CttR26DirectoryList>(input);
    checkTelegram<Vtl15CttR26FileCreate>(input);
    checkTelegram<Vtl15CttR26FileClose>(input);
    checkTelegram<Vtl15CttR26FileRemove>(input);
    checkTelegram<Vtl15CttR26FileWrite>(input);

    Vtl15CmaR26DirectoryList list;
    list.append(Vtl15CmsR26FileNameSizeDateTime(
        Vtl15CmsR26FileName(QStringLiteral("KEEP"), QStringLiteral("ME")), {}));
    checkCodec<Vtl15CmaR26DirectoryList, Vtl15CssR26maDirectoryList_Answer>(input, list);
    const Vtl15CmsR26FileNameSizeDateTime entry = list.at(0);
    checkCodec<Vtl15CmsR26FileNameSizeDateTime, Vtl15CssR26msFileNameSizeDateTime_Entire>(
        input.left(Vtl15CssR26msFileNameSizeDateTime_Entire::kSizeBytes), entry);
    checkAnalyzerState(input.left(Vtl15CssR26msAnalyzerState_Entire::kSizeBytes));
    // Whatever the bytes, a read window holds only windows its rule accepts.
    Vtl15CmsR26FileSeekInfoRead window;
    Vtl15CssR26msFileSeekInfo_Entire(&window).deserialize(
        input.left(Vtl15CssR26msFileSeekInfo_Entire::kSizeBytes));
    if (!window.isValid(window.offset(), window.size()))
        std::abort();
    Vtl15CmaR26FileWrite write;
    checkCodec<Vtl15CmaR26FileWrite, Vtl15CssR26maFileWrite_Request>(
        input.left(Vtl15CssR26maFileWrite_Request::kSizeBytes), write);

    checkInstallationCorrectness(input);
    checkInstallationCorrectness(
        input.left(Vtl::AnalyzerInstallationCorrectness::kAnswerPayloadBytes));
    return 0;
}
