#pragma once

#include "ChunkedPeer.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {
class Vtl15ImtcCapabilities;
class Vtl15IctTaskSpooler;
} // namespace Vtl15

namespace VtlTest {

// A serial link of the analyzers with its port steps replaced by a peer that delivers chunks.
// Base is the link, constructed with the model name.
template <typename Base>
class PeerFedSerialLink : public Base
{
public:
    PeerFedSerialLink(ChunkedPeer* peer, const QString& model)
        : Base(model)
        , m_peer(peer)
    {
    }
    const Vtl15::Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15::Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

protected:
    Vtl15::Status writeData(const QByteArray&) override
    {
        m_peer->sent();
        return Vtl15::Status_Ok;
    }
    Vtl15::Status readData(QByteArray& bytes) override
    {
        bytes = m_peer->read(bytes.size());
        return Vtl15::Status_Ok;
    }
    bool waitForAnswerBytes(int) override { return m_peer->wait(); }

private:
    ChunkedPeer* m_peer;
};

} // namespace VtlTest
