#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15Cpc50160DefaultNorm;

// Codec of "DefaultNorm" of the program configuration: the name of the norm proposed for new evaluations.
class Vtl15Csxpc50160DefaultNorm final : public Vtl15IsxElementSerializer
{
public:
    Vtl15Csxpc50160DefaultNorm(Vtl15Cpc50160DefaultNorm* norm, QDomElement* parent);

    QString tagName() const override;
    // An empty name keeps the present one; a new one is stored with its change signal.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15Cpc50160DefaultNorm* m_norm = nullptr;
};

} // namespace Vtl15
