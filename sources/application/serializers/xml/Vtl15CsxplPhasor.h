#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplPhasor;

// Codec of "Phasor" in the live-mode settings: the user settings of the phasor view.
class Vtl15CsxplPhasor final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplPhasor(Vtl15CplPhasor* view, QDomElement* parent);

    QString tagName() const override;
    // Reads the user element when there is exactly one; otherwise the view is left as it was.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplPhasor* m_view = nullptr;
};

} // namespace Vtl15
