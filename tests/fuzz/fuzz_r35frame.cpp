// fuzz-links: vtl_telegrams_r35
// Arbitrary bytes as R35 frames: the header codec, whole answer and request frames of several
// telegram kinds, the transport container (its inner frames sliced by expected sizes with one
// retry each) and the packet, both taking all answers at once and member by member. The input is
// also framed correctly around its own bytes, so that every payload decoder behind a good header
// and CRC is reached. Each must answer with a status and never read outside the bytes.

#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "GsmStatusTelegramRead.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CmtR35Header.h"
#include "Vtl15CssR35mtHeader_Entire.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Waveforms.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35MeasurementPointRead.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

void silenceQtMessagesOnce()
{
    static const bool silenced =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    Q_UNUSED(silenced);
}

// The telegrams the input is offered to, fresh for every input.
std::vector<std::unique_ptr<Vtl15ItgR35>> telegrams()
{
    std::vector<std::unique_ptr<Vtl15ItgR35>> list;
    list.emplace_back(new Vtl15CtsR35ConnectionBegin());
    list.emplace_back(new Vtl15CtsR35AnalyzerInfo());
    list.emplace_back(new Vtl15CtsR35AnalyzerStatus());
    list.emplace_back(new Vtl15CtsR35DiskInfo());
    list.emplace_back(new Vtl15CtsR35MeasurementPointRead());
    list.emplace_back(new GsmStatusTelegramRead());
    list.emplace_back(new Vtl::AnalyzerInstallationCorrectnessTelegram());
    auto* measurements = new Vtl15CtmR35Parameters();
    measurements->record().prepare(0x0F);
    list.emplace_back(measurements);
    auto* waveforms = new Vtl15CtmR35Waveforms();
    waveforms->record().setSamples(0, Wire_L1, {});
    list.emplace_back(waveforms);
    return list;
}

Vtl15CtoR35Transport container()
{
    Vtl15CmoR35TelegramList list;
    for (const auto& telegram : telegrams())
        list.append(*telegram);
    Vtl15CtoR35Transport transport;
    transport.setTelegramList(list);
    return transport;
}

// A correct frame of the telegram's answer direction around payload.
QByteArray framed(const Vtl15ItgR35& telegram, const QByteArray& payload, bool answer)
{
    if (payload.size() > Vtl15ItgR35::kMaximumPayloadBytes)
        return QByteArray();
    Vtl15CmtR35Header header = telegram.header();
    const auto message = answer ? Consts::TelegramMessage_Answer : Consts::TelegramMessage_Request;
    header.setMessage(message);
    header.setErrorCode(Consts::TelegramErrorCode_Ok);
    header.setSize(message, quint16(payload.size() + Vtl15ItgR35::kEmptyFrameBytes));
    QByteArray bytes;
    if (Vtl15CssR35mtHeader_Entire(&header).serialize(bytes) != Status_Ok)
        std::abort();
    bytes.append(payload);
    return bytes + Vtl15CmgR35CrcCalculator().calculate(bytes);
}

void offer(const QByteArray& input)
{
    for (const auto& telegram : telegrams()) {
        telegram->setAnswer(input);
        telegram->setRequest(input);
        // An accepted answer has told its size: the frame it was given.
        if (telegram->setAnswer(framed(*telegram, input, true)) == Status_Ok
            && telegram->answerSize() != input.size() + Vtl15ItgR35::kEmptyFrameBytes)
            std::abort();
        telegram->setRequest(framed(*telegram, input, false));
        telegram->answer();
        telegram->request();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceQtMessagesOnce();
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    Vtl15CmtR35Header header(Consts::TelegramIdentifier_Settings_Login,
                             Consts::TelegramOperation_Read);
    if (Vtl15CssR35mtHeader_Entire(&header).deserialize(input.left(4)) == Status_Ok) {
        QByteArray bytes;
        if (Vtl15CssR35mtHeader_Entire(&header).serialize(bytes) != Status_Ok
            || bytes != input.left(4))
            std::abort();
    }

    offer(input);

    Vtl15CtoR35Transport transport = container();
    transport.setAnswer(input);
    transport.setAnswerPayload(input);
    Vtl15CtoR35Transport wrapped = container();
    wrapped.setAnswer(framed(wrapped, input, true));
    Vtl15CtoR35Transport requests = container();
    requests.setRequestPayload(input);

    Vtl15CmoR35Packet record;
    record.append(container());
    record.append(container());
    Vtl15CtoR35Packet packet;
    packet.setPacket(&record);
    packet.setAnswer(input);
    packet.setMemberAnswer(input, 1);
    packet.setMemberAnswer(input, 2);
    return 0;
}
