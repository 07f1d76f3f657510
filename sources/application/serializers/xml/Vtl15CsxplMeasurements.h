#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplMeasurements;

// Codec of "Measurements" in the live-mode settings: the user settings of the measurements view.
class Vtl15CsxplMeasurements final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplMeasurements(Vtl15CplMeasurements* view, QDomElement* parent);

    QString tagName() const override;
    // Reads the user element when there is exactly one; otherwise the view is left as it was.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplMeasurements* m_view = nullptr;
};

} // namespace Vtl15
