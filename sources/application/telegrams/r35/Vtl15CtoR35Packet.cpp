#include "Vtl15CtoR35Packet.h"

#include "Vtl15CmoR35Packet.h"
#include "Vtl15CssR35moPacket_Answer.h"
#include "Vtl15CssR35moPacket_Request.h"
#include "Vtl15CtoR35Transport.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CtoR35Packet::Vtl15CtoR35Packet(QObject* parent)
    : QObject(parent)
    , Vtl15ItgR35(Consts::TelegramIdentifier_Other_Packet, Consts::TelegramOperation_Write)
{
}

Vtl15CtoR35Packet::~Vtl15CtoR35Packet() = default;

int Vtl15CtoR35Packet::requestSize() const
{
    int size = 0;
    for (int i = 0; m_packet != nullptr && i < m_packet->count(); ++i)
        size += m_packet->at(i)->requestSize();
    return size;
}

int Vtl15CtoR35Packet::answerSize() const
{
    int size = 0;
    for (int i = 0; m_packet != nullptr && i < m_packet->count(); ++i)
        size += m_packet->at(i)->answerSize();
    return size;
}

QByteArray Vtl15CtoR35Packet::request()
{
    return requestPayload();
}

Status Vtl15CtoR35Packet::setRequest(const QByteArray& bytes)
{
    setRequestPayload(bytes);
    return status();
}

QByteArray Vtl15CtoR35Packet::answer()
{
    return answerPayload();
}

Status Vtl15CtoR35Packet::setAnswer(const QByteArray& bytes)
{
    setAnswerPayload(bytes);
    return status();
}

Vtl15ItgR35* Vtl15CtoR35Packet::clone() const
{
    return nullptr;
}

bool Vtl15CtoR35Packet::isEqual(const Vtl15ItgR35& other) const
{
    const auto* packet = dynamic_cast<const Vtl15CtoR35Packet*>(&other);
    if (packet == nullptr || !Vtl15ItgR35::isEqual(other))
        return false;
    if (m_packet == nullptr || packet->m_packet == nullptr)
        return m_packet == nullptr && packet->m_packet == nullptr;
    return *m_packet == *packet->m_packet;
}

QByteArray Vtl15CtoR35Packet::requestPayload()
{
    if (m_packet == nullptr)
        return payloadResult(Status_ArgumentInvalid, QByteArray());
    QByteArray bytes;
    const Status status = Vtl15CssR35moPacket_Request(m_packet).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtoR35Packet::setRequestPayload(const QByteArray& payload)
{
    if (m_packet == nullptr)
        return setStatus(Status_ArgumentInvalid);
    return setStatus(Vtl15CssR35moPacket_Request(m_packet).deserialize(payload));
}

QByteArray Vtl15CtoR35Packet::answerPayload()
{
    if (m_packet == nullptr)
        return payloadResult(Status_ArgumentInvalid, QByteArray());
    QByteArray bytes;
    const Status status = Vtl15CssR35moPacket_Answer(m_packet).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtoR35Packet::setAnswerPayload(const QByteArray& payload)
{
    if (m_packet == nullptr)
        return setStatus(Status_ArgumentInvalid);
    const Status status = Vtl15CssR35moPacket_Answer(m_packet).deserialize(payload);
    if (m_packet->count() > 0)
        setErrorCode(m_packet->at(0)->errorCode());
    return setStatus(status);
}

Status Vtl15CtoR35Packet::setMemberAnswer(const QByteArray& answer, int index)
{
    if (m_packet == nullptr) {
        qWarning() << "Packet is NULL";
        return setStatus(Status_ArgumentInvalid);
    }
    Vtl15CtoR35Transport* member = m_packet->at(index);
    if (member == nullptr) {
        qWarning() << "Telegram is NULL";
        return setStatus(Status_ArgumentInvalid);
    }
    const Status status = member->setAnswer(answer);
    if (status == Status_Ok)
        emit signalAnswerCollected(uint(index));
    return setStatus(status);
}

} // namespace Vtl15
