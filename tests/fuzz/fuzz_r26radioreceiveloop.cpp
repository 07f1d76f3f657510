// fuzz-links: vtl_communication_transports
// Arbitrary bytes as what an R26-family analyzer sends back through the XR-9 radio receiver while
// the radio transport's receive loop gathers an answer: the real receiver driver runs on a serial
// port of this target, which answers the driver's version request when it opens and then delivers
// the input as the chunks the radio brings (see FuzzParts.h and FuzzAnswerFeed.h), each cut to
// what the loop asks for. The loop runs for a state request (a fixed frame) and a directory
// listing (a frame that announces its length), with and without repeats. The seeds are frames
// laid out as the analyzer sends them, whole, split and damaged. Whatever the bytes: the loop
// ends, asks for no more bytes than the telegram's largest frame holds, and an answer it accepts
// is a status answer or a frame that encodes back as the telegram's own.

#include "FakeCapabilities.h"
#include "FuzzAnswerFeed.h"
#include "FuzzParts.h"
#include "FuzzR26Answers.h"
#include "FuzzScratch.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcXr9VersionGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15IctR26SerialWireless.h"
#include "Xr9Port.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace Vtl15;

constexpr int kMostChunks = 32;

// The receiver's serial port: in the configuration state (DTR high) it answers the version
// request and no other command; in the transfer state it passes the analyzer's bytes, which
// come from the feed.
class Port final : public Xr9Port
{
public:
    explicit Port(FuzzAnswerFeed* feed)
        : m_feed(feed)
    {
    }
    QString portName() const override { return QStringLiteral("fuzz-xr9"); }
    bool open() override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    // The analyzer's bytes show only to a wait; what waits when a request goes out is dropped by
    // the write itself.
    qint64 bytesAvailable() const override { return m_configuration ? m_reply.size() : 0; }
    qint64 read(char* data, qint64 maxSize) override
    {
        QByteArray part;
        if (m_configuration) {
            part = m_reply.left(int(maxSize));
            m_reply.remove(0, part.size());
        } else {
            part = m_feed->read(maxSize);
        }
        std::memcpy(data, part.constData(), size_t(part.size()));
        return part.size();
    }
    qint64 write(const QByteArray& bytes) override
    {
        if (m_configuration) {
            Vtl15CtcXr9VersionGet version;
            if (bytes == version.request())
                m_reply = version.answer();
        } else
            m_feed->sent();
        return bytes.size();
    }
    bool waitForReadyRead(int) override
    {
        return m_configuration ? !m_reply.isEmpty() : m_feed->wait();
    }
    bool waitForBytesWritten(int) override { return true; }
    bool setDataTerminalReady(bool asserted) override
    {
        m_configuration = asserted;
        return true;
    }
    bool setRequestToSend(bool) override { return true; }
    int lines() const override { return 0; }
    QString errorString() const override { return QString(); }

private:
    FuzzAnswerFeed* m_feed;
    QByteArray m_reply;
    bool m_open = false;
    bool m_configuration = false;
};

class Transport final : public Vtl15IctR26SerialWireless
{
public:
    explicit Transport(FuzzAnswerFeed* feed)
        : Vtl15IctR26SerialWireless(
            QStringLiteral("OQT-R26"),
            [feed](const QString&) { return std::make_unique<Port>(feed); }, [](int) {})
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

    // One telegram through the open receiver, without the reconnection a dropped link asks for.
    Status receive(Vtl15Itg& telegram, bool retry)
    {
        if (receiver().open(QStringLiteral("fuzz-xr9")) != Status_Ok)
            std::abort();
        return repeatProcedure(telegram, retry, false);
    }

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_Radio};
};

void run(const QList<QByteArray>& chunks, bool retry)
{
    {
        // Bytes past a frame are read on with the size of an unknown answer, until the waits
        // end them.
        Vtl15CtcR26StateGet state;
        FuzzAnswerFeed feed(chunks, Vtl15IctXr9SerialWireless::kUnknownAnswerBytes);
        Transport transport(&feed);
        if (transport.receive(state, retry) == Status_Ok)
            checkR26Accepted(state, feed.received(), true);
    }
    {
        Vtl15CttR26DirectoryList listing;
        FuzzAnswerFeed feed(
            chunks, qMax(Vtl15IctXr9SerialWireless::kUnknownAnswerBytes, largestR26Listing()));
        Transport transport(&feed);
        if (transport.receive(listing, retry) == Status_Ok)
            checkR26Accepted(listing, feed.received(), false);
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
