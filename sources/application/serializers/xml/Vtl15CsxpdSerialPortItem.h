#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpdSerialPortItem;

// Codec of one "Item" of the serial-port list: a port name and its remembered line settings.
class Vtl15CsxpdSerialPortItem final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpdSerialPortItem(Vtl15CpdSerialPortItem* item, QDomElement* parent);

    QString tagName() const override;
    // Replaces the item; a baud rate written as "invalid baud rate: <rate>" reads back as that
    // rate.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpdSerialPortItem* m_item = nullptr;
};

} // namespace Vtl15
