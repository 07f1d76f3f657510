#pragma once

#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Which current clamps of an R35-family analyzer are fitted the other way round (4 bytes). The Read and Write telegrams share the record.
class Vtl15ItsR35ClampsOrientation : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35ClampsOrientation() override;

    const Vtl15CmsR35ClampsOrientation& record() const { return m_record; }
    Vtl15CmsR35ClampsOrientation& record() { return m_record; }
    void setRecord(const Vtl15CmsR35ClampsOrientation& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35ClampsOrientation(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR35ClampsOrientation m_record;
};

} // namespace Vtl15
