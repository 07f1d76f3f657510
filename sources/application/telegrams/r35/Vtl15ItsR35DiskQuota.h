#pragma once

#include "Vtl15CmsR35DiskQuota.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The card quota of the four points of an R35-family analyzer (8 bytes). The Read and Write telegrams share the record.
class Vtl15ItsR35DiskQuota : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35DiskQuota() override;

    const Vtl15CmsR35DiskQuota& record() const { return m_record; }
    Vtl15CmsR35DiskQuota& record() { return m_record; }
    void setRecord(const Vtl15CmsR35DiskQuota& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35DiskQuota(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR35DiskQuota m_record;
};

} // namespace Vtl15
