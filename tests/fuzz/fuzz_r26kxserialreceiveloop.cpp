// fuzz-links: vtl_communication_transports
// Arbitrary bytes as what an R26kx analyzer sends back over its RS-232 line while the
// transport's receive loop gathers an answer: the input is the chunks the line delivers, one after
// the other (see FuzzParts.h and FuzzAnswerFeed.h), each cut to what the loop asks for. The loop
// runs for a state request (a fixed frame) and a directory listing (a frame that announces its
// length), with and without repeats. The seeds are frames laid out as the analyzer sends them,
// whole, split and damaged. Whatever the bytes: the loop ends, asks for no more bytes than the
// telegram's largest frame holds, reads past a complete fixed frame no more often than its
// waits allow, and an answer it accepts is a status answer or a frame that encodes back as the
// telegram's own.

#include "FuzzAnswerFeed.h"
#include "FuzzFedSerialTransport.h"
#include "FuzzParts.h"
#include "FuzzR26Answers.h"
#include "FuzzScratch.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15IctR26kxSerial.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

constexpr int kMostChunks = 32;

class Transport final : public FuzzFedSerialTransport<Vtl15IctR26kxSerial>
{
public:
    explicit Transport(FuzzAnswerFeed* feed)
        : FuzzFedSerialTransport(feed, QStringLiteral("OQT-R26Kx"), Vtl15Imd::Medium_Serial)
    {
    }

protected:
    // No port is opened: the feed is the port.
    Status checkPort() const override { return Status_Ok; }
};

void run(const QList<QByteArray>& chunks, bool retry)
{
    runR26StateAndListing<Transport>(chunks, retry,
                                     retry ? Vtl15IctR26kxSerial::kAttemptsWithRepeats : 1,
                                     Vtl15IctR26kxSerial::kUnknownAnswerBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> chunks = fuzzParts(fuzzBytes(data, size), kMostChunks);
    for (const bool retry : {false, true})
        run(chunks, retry);
    return 0;
}
