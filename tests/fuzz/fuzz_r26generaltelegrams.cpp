// fuzz-links: vtl_telegrams_r26
// Feeds arbitrary bytes to the telegrams of long R26 operations (operation progress "OR" and the
// bare status answer), to the protection, clamps, allocation, card-geometry, clock and
// recording-control, point-configuration and R26kx port-settings telegrams, to the file read,
// radio write and format telegrams and to the
// progress, protection and file-read codecs: the input itself, with
// a correct CRC around it, and its leading bytes of each exact size. A decode either fails and
// leaves the record as it was, or succeeds with a record that writes and reads back (a progress
// of at most 100, every protection flag kept).

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26maDirectoryChange_Answer.h"
#include "Vtl15CssR26maDirectoryChange_Command.h"
#include "Vtl15CssR26maFileLogUpdate_Entire.h"
#include "Vtl15CssR26maFileRead_Answer.h"
#include "Vtl15CssR26mgStringList_FAT32PathEntire.h"
#include "Vtl15CssR26msOperationProgress_Entire.h"
#include "Vtl15CssR26msOperationProgress_Operation.h"
#include "Vtl15CssR26msRegistrationProtection_Entire.h"
#include "Vtl15CtcR26ClampsOrientationGet.h"
#include "Vtl15CtcR26ClampsOrientationSet.h"
#include "Vtl15CtcR26DiskGeometryGet.h"
#include "Vtl15CtcR26MeasurementPointGet.h"
#include "Vtl15CtcR26MeasurementPointSet.h"
#include "Vtl15CtcR26MemoryAllocationGet.h"
#include "Vtl15CtcR26MemoryAllocationSet.h"
#include "Vtl15CtcR26RegistrationControlSet.h"
#include "Vtl15CtcR26RegistrationProtectionGet.h"
#include "Vtl15CtcR26RegistrationProtectionSet.h"
#include "Vtl15CtcR26TimeGet.h"
#include "Vtl15CtcR26TimeSet.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "Vtl15CtcR26kxPortSettingsSet.h"
#include "Vtl15CtgR26OperationProgress.h"
#include "Vtl15CtgR26StatusAnswer.h"
#include "Vtl15CttR26CurrentDirectoryChange.h"
#include "Vtl15CttR26DataCarrierFormat.h"
#include "Vtl15CttR26FileLogUpdate.h"
#include "Vtl15CttR26FileRead.h"
#include "Vtl15CttR26FileWriteXr9.h"
#include "Vtl15CttR26TriggerFormat.h"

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

// The analyzer's side: the input's leading bytes as a whole request payload.
template <typename Telegram>
void checkRequest(const QByteArray& input)
{
    Telegram request;
    const int payloadBytes =
        request.requestSize() - Vtl15ItgR26::kCommandCodeBytes - Vtl15ItgR26::kCrcBytes;
    if (request.setRequest(withCrc(request.commandCode() + input.left(payloadBytes))) != Status_Ok)
        return;
    Telegram second;
    if (second.setRequest(request.request()) != Status_Ok || second.request() != request.request())
        std::abort();
}

// A read answer decoded against a window of 100 bytes: it keeps the window, holds at most the
// bytes asked for and writes back only when it is exactly that long.
void checkFileReadAnswer(const QByteArray& input)
{
    Vtl15CmaR26FileRead start;
    start.seekInfo().setOffsetAndSize(512, 100);
    start.setData("old");
    Vtl15CmaR26FileRead record = start;
    if (Vtl15CssR26maFileRead_Answer(&record).deserialize(input) != Status_Ok) {
        if (record != start)
            std::abort();
        return;
    }
    if (record.seekInfo() != start.seekInfo() || record.data().size() > 100
        || record.data() != input.mid(Vtl15CssR26maFileRead_Answer::kLengthBytes))
        std::abort();
    QByteArray image;
    const Status status = Vtl15CssR26maFileRead_Answer(&record).serialize(image);
    if ((status == Status_Ok) != (record.data().size() == 100)
        || (status == Status_Ok && image != input))
        std::abort();
}

// "/" and the empty path both name the root.
QString rootAsEmpty(const QString& path)
{
    return path == QStringLiteral("/") ? QString() : path;
}

// A current-path answer that decodes writes back a path that reads as the same path.
void checkCurrentPath(const QByteArray& input)
{
    Vtl15CmaR26DirectoryChange start;
    start.setCommand(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory);
    start.setPath(QStringLiteral("/OLD"));
    Vtl15CmaR26DirectoryChange record = start;
    if (Vtl15CssR26maDirectoryChange_Answer(&record).deserialize(input) != Status_Ok) {
        if (record != start)
            std::abort();
        return;
    }
    QByteArray image;
    if (Vtl15CssR26maDirectoryChange_Answer(&record).serialize(image) != Status_Ok)
        return; // a trimmed component may still be refused, e.g. a path over 255 bytes
    Vtl15CmaR26DirectoryChange again = start;
    if (Vtl15CssR26maDirectoryChange_Answer(&again).deserialize(image) != Status_Ok
        || rootAsEmpty(again.path()) != rootAsEmpty(record.path()))
        std::abort();
    Status status = Status_Undefined;
    if (Vtl15CssR26maDirectoryChange_Answer::remainingBytes(again.command(), image, &status)
            != image.size() - 1
        || status != Status_Ok)
        std::abort();
}

// The bytes a decoded command writes are stable: they read back into a record that writes them
// again. (A name such as ".." without its padding becomes the command of that text.)
void checkDirectoryCommand(const QByteArray& input)
{
    Vtl15CmaR26DirectoryChange record;
    if (Vtl15CssR26maDirectoryChange_Command(&record).deserialize(input) != Status_Ok)
        return;
    QByteArray image;
    if (Vtl15CssR26maDirectoryChange_Command(&record).serialize(image) != Status_Ok)
        std::abort();
    Vtl15CmaR26DirectoryChange again;
    QByteArray second;
    if (Vtl15CssR26maDirectoryChange_Command(&again).deserialize(image) != Status_Ok
        || Vtl15CssR26maDirectoryChange_Command(&again).serialize(second) != Status_Ok
        || second != image)
        std::abort();
}

// A decoded log update holds only flags and writes back the bytes it came from; a refused one
// is untouched.
void checkLogUpdate(const QByteArray& input)
{
    Vtl15CmaR26LogUpdate start;
    start.setPointStatus(3, 1);
    Vtl15CmaR26LogUpdate record = start;
    if (Vtl15CssR26maFileLogUpdate_Entire(&record).deserialize(input) != Status_Ok) {
        if (record != start)
            std::abort();
        return;
    }
    QByteArray image;
    if (Vtl15CssR26maFileLogUpdate_Entire(&record).serialize(image) != Status_Ok || image != input)
        std::abort();
}

// A decoded FAT path is written again without failing and reads back as a list.
void checkFatPath(const QByteArray& input)
{
    QStringList list{QStringLiteral("KEEP")};
    if (Vtl15CssR26mgStringList_FAT32PathEntire(&list).deserialize(input) != Status_Ok) {
        if (list != QStringList{QStringLiteral("KEEP")})
            std::abort();
        return;
    }
    QByteArray image;
    if (list.isEmpty()
        || Vtl15CssR26mgStringList_FAT32PathEntire(&list).serialize(image) != Status_Ok)
        std::abort();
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
    checkTelegram<Vtl15CtcR26MeasurementPointGet>(input);
    checkTelegram<Vtl15CtcR26MeasurementPointSet>(input);
    checkRequest<Vtl15CtcR26MeasurementPointSet>(input);
    checkTelegram<Vtl15CtcR26kxPortSettingsGet>(input);
    checkTelegram<Vtl15CtcR26kxPortSettingsSet>(input);
    checkRequest<Vtl15CtcR26kxPortSettingsSet>(input);
    checkTelegram<Vtl15CttR26FileRead>(input);
    checkTelegram<Vtl15CttR26FileWriteXr9>(input);
    checkTelegram<Vtl15CttR26DataCarrierFormat>(input);
    checkTelegram<Vtl15CttR26TriggerFormat>(input);
    checkRequest<Vtl15CttR26FileRead>(input);
    checkRequest<Vtl15CttR26FileWriteXr9>(input);
    checkFileReadAnswer(input);
    checkTelegram<Vtl15CttR26CurrentDirectoryChange>(input);
    checkRequest<Vtl15CttR26CurrentDirectoryChange>(input);
    checkCurrentPath(input);
    checkTelegram<Vtl15CttR26FileLogUpdate>(input);
    checkRequest<Vtl15CttR26FileLogUpdate>(input);
    checkLogUpdate(input.left(Vtl15CssR26maFileLogUpdate_Entire::kSizeBytes));
    checkFatPath(input);
    checkDirectoryCommand(input.left(Vtl15CssR26maDirectoryChange_Command::kSizeBytes));
    return 0;
}
