#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsPeriods;

// Codec of "Periods" in a measurement point of an analyzer configuration file: the four
// recording periods in the order 1 to 4.
class Vtl15CsxpsPeriods final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsPeriods(Vtl15CpsPeriods* periods, QDomElement* parent);

    QString tagName() const override;
    // With anything but four "SinglePeriod" children no period changes (Status_PartiallyRead).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsPeriods* m_periods = nullptr;
};

} // namespace Vtl15
