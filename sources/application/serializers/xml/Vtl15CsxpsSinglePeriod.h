#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsSinglePeriod;

// Codec of "SinglePeriod" under "Periods": one recording period's start and stop.
class Vtl15CsxpsSinglePeriod final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsSinglePeriod(Vtl15CpsSinglePeriod* period, QDomElement* parent);

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsSinglePeriod* m_period = nullptr;
};

} // namespace Vtl15
