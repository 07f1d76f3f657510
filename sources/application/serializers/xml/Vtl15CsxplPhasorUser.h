#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplPhasorUser;

// Codec of "PhasorUser": the live phasor view: visibility and colour of U, I, P and T, the angle,
// background and grid.
class Vtl15CsxplPhasorUser final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplPhasorUser(Vtl15CplPhasorUser* user, QDomElement* parent);

    QString tagName() const override;
    // An "angle" beyond 32 bits is refused (Status_ArgumentInvalid) before anything is set.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplPhasorUser* m_user = nullptr;
};

} // namespace Vtl15
