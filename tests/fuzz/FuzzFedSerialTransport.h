#pragma once

#include "FakeCapabilities.h"
#include "FuzzAnswerFeed.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {
class Vtl15IctTaskSpooler;
} // namespace Vtl15

// A serial link of the analyzers whose port is the feed: each request counts as sent, its reads
// and waits come from the feed. Base is the link, constructed with the model name.
template <typename Base>
class FuzzFedSerialTransport : public Base
{
public:
    FuzzFedSerialTransport(FuzzAnswerFeed* feed, const QString& model,
                           Vtl15::Vtl15Imd::Medium medium)
        : Base(model)
        , m_capabilities(medium)
        , m_feed(feed)
    {
    }
    const Vtl15::Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15::Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

protected:
    Vtl15::Status writeData(const QByteArray&) override
    {
        m_feed->sent();
        return Vtl15::Status_Ok;
    }
    Vtl15::Status readData(QByteArray& bytes) override
    {
        bytes = m_feed->read(bytes.size());
        return Vtl15::Status_Ok;
    }
    bool waitForAnswerBytes(int) override { return m_feed->wait(); }

private:
    VtlTest::FakeCapabilities m_capabilities;
    FuzzAnswerFeed* m_feed;
};
