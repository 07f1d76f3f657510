#pragma once

#include "Vtl15CmsR35GsmAlarmList.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The SMS alarm recipients of an R35-family analyzer (81 bytes). The Read and Write telegrams share the record.
class Vtl15ItsR35GsmAlarmList : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35GsmAlarmList() override;

    const Vtl15CmsR35GsmAlarmList& record() const { return m_record; }
    Vtl15CmsR35GsmAlarmList& record() { return m_record; }
    void setRecord(const Vtl15CmsR35GsmAlarmList& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35GsmAlarmList(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR35GsmAlarmList m_record;
};

} // namespace Vtl15
