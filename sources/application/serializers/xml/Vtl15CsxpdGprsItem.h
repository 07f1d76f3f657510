#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpdGprsItem;

// Codec of one "Item" of the GPRS address list.
class Vtl15CsxpdGprsItem final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpdGprsItem(Vtl15CpdGprsItem* item, QDomElement* parent);

    QString tagName() const override;
    // Replaces the item; a "Port" beyond 32 bits is refused (Status_ArgumentInvalid), item
    // unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpdGprsItem* m_item = nullptr;
};

} // namespace Vtl15
