#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpiConfig;

// Codec of "Import" of the program configuration: excluded card-search paths and the time zone of analysis times.
class Vtl15CsxpiConfig final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpiConfig(Vtl15CpiConfig* config, QDomElement* parent);

    QString tagName() const override;
    // Replaces paths and time zone together (no signal); a repeated path is read once.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpiConfig* m_config = nullptr;
};

} // namespace Vtl15
