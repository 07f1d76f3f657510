#pragma once

#include "Vtl15ItgR35.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmoR35Packet;

// The packet (identifier 62): the whole frames of its member transports back to back, with no
// header or CRC of its own, sent in one write on the GSM and Wi-Fi links. It does not own its
// packet record, which must outlive it; it cannot be cloned, so it never enters a telegram list
// or another packet. Lives on the thread of the exchange.
class Vtl15CtoR35Packet : public QObject, public Vtl15ItgR35
{
    Q_OBJECT

public:
    explicit Vtl15CtoR35Packet(QObject* parent = nullptr);
    ~Vtl15CtoR35Packet() override;

    Vtl15CmoR35Packet* packet() const { return m_packet; }
    void setPacket(Vtl15CmoR35Packet* packet) { m_packet = packet; }

    // Sums of the members' sizes; 0 without a packet record.
    int requestSize() const override;
    // The payloads themselves: the packet has no frame of its own.
    QByteArray request() override;
    Status setRequest(const QByteArray& bytes) override;
    int answerSize() const override;
    QByteArray answer() override;
    Status setAnswer(const QByteArray& bytes) override;

    // Null: a packet is not copied.
    Vtl15ItgR35* clone() const override;
    // Another packet with both records absent, or both present and equal.
    bool isEqual(const Vtl15ItgR35& other) const override;
    // Without a packet record: empty and Status_ArgumentInvalid.
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    // All member answers at once (trailing bytes accepted); afterwards the packet's error code is
    // that of its first member.
    Status setAnswerPayload(const QByteArray& payload) override;

    // The answer frame of one member: without a packet record "Packet is NULL", no member at
    // index "Telegram is NULL", both Status_ArgumentInvalid; otherwise the member's setAnswer,
    // and signalAnswerCollected(index) when it succeeded. The result is also the status.
    Status setMemberAnswer(const QByteArray& answer, int index);

signals:
    // A member's answer was accepted; emitted on the exchanging thread.
    void signalAnswerCollected(uint uiIndex);

private:
    Vtl15CmoR35Packet* m_packet = nullptr;
};

} // namespace Vtl15
