#pragma once

#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15IetR35Processor.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QVector>
#include <QtCore/QtEndian>

// Little-endian IEEE bytes of floats, as the live answers of the R35 family carry them.
inline QByteArray r35FloatBytes(const QVector<float>& values)
{
    QByteArray bytes(values.size() * 4, '\0');
    for (int i = 0; i < values.size(); ++i)
        qToLittleEndian(values.at(i), reinterpret_cast<uchar*>(bytes.data()) + 4 * i);
    return bytes;
}

// The analyzer's side of live polls for tests: every telegram the live processor sends, and
// every one inside a container, takes as its answer payload the next payload queued for its
// telegram identifier (the last one again when the queue is down to one), and the exchange gives
// the payload's decoding status, as the link does for a received frame.
class R35LiveAnswers final : public Vtl15::Vtl15IetR35Processor
{
public:
    using Identifier = Vtl15::Vtl15CmtR35ProtocolConsts::TelegramIdentifier;

    void add(Identifier identifier, const QByteArray& payload)
    {
        m_payloads[int(identifier)].append(payload);
    }

    Vtl15::Status process(Vtl15::Vtl15ItgR35* telegram) override
    {
        ++exchanges;
        return answer(*telegram);
    }

    int exchanges = 0;

private:
    Vtl15::Status answer(Vtl15::Vtl15ItgR35& telegram)
    {
        if (auto* container = dynamic_cast<Vtl15::Vtl15CtoR35Transport*>(&telegram)) {
            for (int i = 0; i < container->telegramList().count(); ++i) {
                const Vtl15::Status status = answer(*container->telegramList().at(i));
                if (status != Vtl15::Status_Ok)
                    return status;
            }
            return Vtl15::Status_Ok;
        }
        QList<QByteArray>& queue = m_payloads[int(telegram.identifier())];
        if (queue.isEmpty())
            return Vtl15::Status_TimedOut;
        const QByteArray payload = queue.size() > 1 ? queue.takeFirst() : queue.first();
        return telegram.setAnswerPayload(payload);
    }

    QHash<int, QList<QByteArray>> m_payloads;
};
