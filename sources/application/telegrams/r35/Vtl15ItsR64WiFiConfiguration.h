#pragma once

#include "Vtl15CmsR64WiFiConfiguration.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The Wi-Fi module settings of the R64, R69 and R82 (119 bytes). The Read and Write telegrams share the record.
class Vtl15ItsR64WiFiConfiguration : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR64WiFiConfiguration() override;

    const Vtl15CmsR64WiFiConfiguration& record() const { return m_record; }
    Vtl15CmsR64WiFiConfiguration& record() { return m_record; }
    void setRecord(const Vtl15CmsR64WiFiConfiguration& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR64WiFiConfiguration(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR64WiFiConfiguration m_record;
};

} // namespace Vtl15
