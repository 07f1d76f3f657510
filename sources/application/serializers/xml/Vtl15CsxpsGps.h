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
    // A number that does not read reads as 0; a threshold beyond 16 bits keeps its low 16 bits.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsGps* m_gps = nullptr;
};

} // namespace Vtl15
