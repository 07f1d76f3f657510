#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmsTimeInterval;

// Codec of "TimeInterval": a start and an end date-time, each with the flag that says whether
// that boundary is in force.
class Vtl15CsxmsTimeInterval final : public Vtl15IsxElementSerializer
{
public:
    // parent is not owned; null for reading and for a top-level element.
    explicit Vtl15CsxmsTimeInterval(Vtl15CmsTimeInterval* interval, QDomElement* parent = nullptr);

    QString tagName() const override;
    // Start and end are read only from exactly two "DateTime" elements, each flag only from its
    // one boundary element (absent "enabled": not in force). A date-time whose fields form no
    // date reads as the unset time (Vtl15CsxmsDateTime).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsTimeInterval* m_interval = nullptr;
};

} // namespace Vtl15
