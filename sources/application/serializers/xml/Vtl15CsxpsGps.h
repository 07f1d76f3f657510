#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsGps;

// Codec of "Gps" in an analyzer configuration file: the GPS resynchronisation settings.
class Vtl15CsxpsGps final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsGps(Vtl15CpsGps* gps, QDomElement* parent);

    QString tagName() const override;
    // A threshold beyond 16 bits is refused (Status_ArgumentInvalid), not cut to its low bits.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsGps* m_gps = nullptr;
};

} // namespace Vtl15
