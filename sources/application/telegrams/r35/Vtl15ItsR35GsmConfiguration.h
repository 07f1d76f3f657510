#pragma once

#include "Vtl15CmsR35GsmConfiguration.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The GSM data connection of an R35-family analyzer (113 bytes). The Read and Write telegrams share the record.
class Vtl15ItsR35GsmConfiguration : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35GsmConfiguration() override;

    const Vtl15CmsR35GsmConfiguration& record() const { return m_record; }
    Vtl15CmsR35GsmConfiguration& record() { return m_record; }
    void setRecord(const Vtl15CmsR35GsmConfiguration& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35GsmConfiguration(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR35GsmConfiguration m_record;
};

} // namespace Vtl15
