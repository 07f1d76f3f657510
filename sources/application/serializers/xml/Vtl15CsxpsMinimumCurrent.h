#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsMinimumCurrent;

// Codec of "MinimumCurrent" under "General": the minimum current of the one clamp type the
// general section selects.
class Vtl15CsxpsMinimumCurrent final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsMinimumCurrent(Vtl15CpsMinimumCurrent* minimumCurrent, QDomElement* parent);

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

    // The clamp type whose value the next serialize or deserialize writes or reads.
    quint8 clampsType() const { return m_clampsType; }
    void setClampsType(quint8 clampsType) { m_clampsType = clampsType; }

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsMinimumCurrent* m_minimumCurrent = nullptr;
    quint8 m_clampsType = 0;
};

} // namespace Vtl15
