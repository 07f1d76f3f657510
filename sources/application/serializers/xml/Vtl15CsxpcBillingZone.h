#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcBillingZone;

// Codec of one "BillingZone" of a tariff: its dates and year, days of the week, the four peak
// times, the evening-peak switch and whether the zone is in use.
class Vtl15CsxpcBillingZone final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcBillingZone(Vtl15CpcBillingZone* zone, QDomElement* parent);

    QString tagName() const override;
    // A year beyond the zone's range is refused (Status_ArgumentInvalid), zone unchanged. Dates
    // and times that do not parse are stored as unset; day names outside the table are dropped.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcBillingZone* m_zone = nullptr;
};

} // namespace Vtl15
