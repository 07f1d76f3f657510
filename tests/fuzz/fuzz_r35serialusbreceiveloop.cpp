// fuzz-links: vtl_communication_transports
// Arbitrary bytes as what an R35-family analyzer sends back over its USB serial port while the
// transport's receive loop gathers the answer of a file-read telegram: the input is the chunks the
// port delivers, one after the other (see FuzzParts.h and FuzzAnswerFeed.h), each cut to what the
// loop asks for. The seeds are frames laid out as the analyzer sends them: whole, split, with a
// size field that does not fit, and followed by bytes that never end. Whatever the bytes, with and
// without repeats: the loop ends, asks for at least one byte and no more than a frame can hold,
// reads no byte past the frame the answer's header announces (or an empty frame before the header
// came), and an answer it accepts is a frame that encodes back to the bytes received (a refusal to its
// header alone, see FuzzR35WrittenBack.h).

#include "FuzzAnswerFeed.h"
#include "FuzzFedSerialTransport.h"
#include "FuzzParts.h"
#include "FuzzR35WrittenBack.h"
#include "FuzzScratch.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15IctR35SerialUsb.h"

#include <QtCore/QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

// The largest frame of the R35 family: its size field has 16 bits.
constexpr int kLargestFrameBytes = 0xFFFF;
constexpr int kMostChunks = 32;

class Transport final : public FuzzFedSerialTransport<Vtl15IctR35SerialUsb>
{
public:
    explicit Transport(FuzzAnswerFeed* feed)
        : FuzzFedSerialTransport(feed, QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb)
    {
    }
};

// The most bytes the loop may gather in one send: the frame the header announces, or an empty
// frame while no header came.
int mostGathered(const QByteArray& received)
{
    if (received.size() < Vtl15ItgR35::kHeaderBytes)
        return Vtl15ItgR35::kEmptyFrameBytes;
    const int announced = qFromLittleEndian<quint16>(received.constData());
    return qMax(announced, int(Vtl15ItgR35::kEmptyFrameBytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> chunks = fuzzParts(fuzzBytes(data, size), kMostChunks);
    for (const bool retry : {false, true}) {
        FuzzAnswerFeed feed(chunks, kLargestFrameBytes);
        Transport transport(&feed);
        Vtl15CtfR35FileRead telegram;
        const Status result = transport.processTelegram(&telegram, retry);
        if (feed.received().size() > mostGathered(feed.received()))
            std::abort();
        if (result == Status_Ok && telegram.answer() != fuzzR35WrittenBack(feed.received()))
            std::abort();
    }
    return 0;
}
