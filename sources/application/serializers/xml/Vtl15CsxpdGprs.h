#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpdGprs;

// Codec of "Gprs" in the media settings: the GSM flag and the list of GPRS addresses.
class Vtl15CsxpdGprs final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpdGprs(Vtl15CpdGprs* gprs, QDomElement* parent);

    QString tagName() const override;
    // Replaces the flag and the list; an item refused (Status_ArgumentInvalid) leaves both as they
    // were.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpdGprs* m_gprs = nullptr;
};

} // namespace Vtl15
