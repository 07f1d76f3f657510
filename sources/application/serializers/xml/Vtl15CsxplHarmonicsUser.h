#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplHarmonicsUser;

// Codec of "HarmonicsUser": one wire's settings of the live harmonics view.
class Vtl15CsxplHarmonicsUser final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplHarmonicsUser(Vtl15CplHarmonicsUser* user, QDomElement* parent);

    QString tagName() const override;
    // A measure type's visibility or colour that is absent keeps its value; the rest is set.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplHarmonicsUser* m_user = nullptr;
};

} // namespace Vtl15
