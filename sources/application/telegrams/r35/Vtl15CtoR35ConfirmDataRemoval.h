#pragma once

#include "Vtl15CmoR35DataRemoval.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Tells an R35-family analyzer which points' recorded data were removed (4 bytes); the
// answer is empty.
class Vtl15CtoR35ConfirmDataRemoval final : public Vtl15ItgR35
{
public:
    Vtl15CtoR35ConfirmDataRemoval();
    ~Vtl15CtoR35ConfirmDataRemoval() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmoR35DataRemoval& record() const { return m_record; }
    Vtl15CmoR35DataRemoval& record() { return m_record; }
    void setRecord(const Vtl15CmoR35DataRemoval& record) { m_record = record; }

private:
    Vtl15CmoR35DataRemoval m_record;
};

} // namespace Vtl15
