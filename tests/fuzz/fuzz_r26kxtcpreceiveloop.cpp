// fuzz-links: vtl_communication_transports
// Arbitrary bytes as what an R26kx analyzer sends back over its TCP link (the GSM modem) while the
// transport's receive loop gathers an answer: the input is the chunks the socket delivers, one
// after the other (see FuzzParts.h and FuzzAnswerFeed.h), each cut to what the loop asks for. The
// loop runs for a state request (a fixed frame), a directory listing (a frame that announces its
// length) and a log update (answered by a status answer alone), with and without repeats. The
// seeds are frames laid out as the analyzer sends them, whole, split and damaged. Whatever the
// bytes: the loop ends, asks for no more bytes than the telegram's largest frame holds, makes no
// read once the bytes of a send outgrew a frame whose length is known, and an answer it accepts
// is a status answer or a frame that encodes back as the telegram's own.

#include "FakeCapabilities.h"
#include "FuzzAnswerFeed.h"
#include "FuzzParts.h"
#include "FuzzR26Answers.h"
#include "FuzzScratch.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileLogUpdate.h"
#include "Vtl15IctR26kxTcpSocket.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

constexpr int kMostChunks = 32;

class Transport final : public Vtl15IctR26kxTcpSocket
{
public:
    explicit Transport(FuzzAnswerFeed* feed)
        : Vtl15IctR26kxTcpSocket(QStringLiteral("OQT-R26Kx"))
        , m_feed(feed)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

protected:
    Status write(const QByteArray&) override
    {
        m_feed->sent();
        return Status_Ok;
    }
    Status read(QByteArray& bytes) override
    {
        bytes = m_feed->read(bytes.size());
        return Status_Ok;
    }
    bool waitForData() override { return m_feed->wait(); }

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_GSM};
    FuzzAnswerFeed* m_feed;
};

void run(const QList<QByteArray>& chunks, bool retry)
{
    runR26StateAndListing<Transport>(chunks, retry, 0, Vtl15IctR26kxTcpSocket::kUnknownAnswerBytes);
    {
        // Its size table gives no frame: the loop asks for an unknown answer's size.
        Vtl15CttR26FileLogUpdate logUpdate;
        FuzzAnswerFeed feed(chunks, Vtl15IctR26kxTcpSocket::kUnknownAnswerBytes);
        feed.setFrameBytes(Vtl15ItgR26::kStatusAnswerBytes);
        Transport transport(&feed);
        const Status result = transport.processTelegram(&logUpdate, retry);
        if (feed.readsPastFrame() > 0)
            std::abort();
        if (result == Status_Ok && feed.received().size() != Vtl15ItgR26::kStatusAnswerBytes)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> chunks = fuzzParts(fuzzBytes(data, size), kMostChunks);
    for (const bool retry : {false, true})
        run(chunks, retry);
    return 0;
}
