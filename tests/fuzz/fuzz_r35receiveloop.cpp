// fuzz-links: vtl_communication_transports
// Arbitrary bytes as what an R35-family analyzer sends back over TCP while the transport's receive
// loop gathers the answer of a file-read telegram: the input is the chunks the socket delivers, one
// after the other (see FuzzParts.h), each cut to what the loop asks for, the rest kept for the next
// read. The seeds are answers the telegram's own writer makes, whole and split into chunks, and
// damaged forms of them. Whatever the bytes, with and without the repeat: the loop ends with an
// answer, asks for no more bytes than a frame can hold, and an answer it accepts is a frame that
// encodes back to the bytes received (a refusal to its header alone, see FuzzR35WrittenBack.h).

#include "FakeCapabilities.h"
#include "FuzzParts.h"
#include "FuzzR35WrittenBack.h"
#include "FuzzScratch.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15IctR35TcpSocket.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

// The largest frame of the R35 family: its size field has 16 bits.
constexpr int kLargestFrameBytes = 0xFFFF;
constexpr int kMostChunks = 32;

class Transport final : public Vtl15IctR35TcpSocket
{
public:
    explicit Transport(const QList<QByteArray>& chunks)
        : Vtl15IctR35TcpSocket(QStringLiteral("OQT-R35"))
        , m_chunks(chunks)
    {
        setWaitMs(0);
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

    Status exchange(Vtl15ItgR35& telegram, bool retry) { return transaction(telegram, retry); }
    QByteArray received() const { return m_received; }

protected:
    bool waitForReadyRead(int) override { return !m_chunks.isEmpty(); }
    Status write(const QByteArray&) override
    {
        m_received.clear();
        return Status_Ok;
    }
    Status read(QByteArray& bytes) override
    {
        if (bytes.size() > kLargestFrameBytes)
            std::abort();
        if (m_chunks.isEmpty()) {
            bytes.clear();
            return Status_Ok;
        }
        QByteArray chunk = m_chunks.takeFirst();
        if (chunk.size() > bytes.size()) {
            m_chunks.prepend(chunk.mid(bytes.size()));
            chunk.truncate(bytes.size());
        }
        bytes = chunk;
        m_received += chunk;
        return Status_Ok;
    }
    bool terminationRequested() const override { return false; }

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_GSM};
    QList<QByteArray> m_chunks;
    QByteArray m_received;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QList<QByteArray> chunks = fuzzParts(fuzzBytes(data, size), kMostChunks);
    // The parts that fill up the count are no chunks the input gives; an empty one it gives is
    // a read that found nothing.
    while (!chunks.isEmpty() && chunks.last().isEmpty())
        chunks.removeLast();
    for (const bool retry : {false, true}) {
        Transport transport(chunks);
        Vtl15CtfR35FileRead telegram;
        if (transport.exchange(telegram, retry) == Status_Ok
            && telegram.answer() != fuzzR35WrittenBack(transport.received()))
            std::abort();
    }
    return 0;
}
