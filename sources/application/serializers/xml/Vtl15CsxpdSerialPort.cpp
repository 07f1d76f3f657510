/*
 * Writes one nested element per remembered port through Vtl15CsxpdSerialPortItem and reads them
 * back in the order found. The list can end up shorter than the number of elements, because its
 * add rule decides what stays. The target is assigned only after the last item, so a failing one
 * leaves it as it was.
 */
#include "Vtl15CsxpdSerialPort.h"

#include "Vtl15CsxpdSerialPortItem.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpdSerialPort.h"

namespace Vtl15 {
namespace {

// Must equal Vtl15CsxpdSerialPortItem::tagName, because reading looks the items up by this name.
const QString kItem = QStringLiteral("Item");

} // namespace

Vtl15CsxpdSerialPort::Vtl15CsxpdSerialPort(Vtl15CpdSerialPort* serialPort, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_serialPort(serialPort)
{
}

QString Vtl15CsxpdSerialPort::tagName() const
{
    return QStringLiteral("SerialPort");
}

void Vtl15CsxpdSerialPort::writeElement(QDomElement& element)
{
    for (int i = 0; i < m_serialPort->count(); ++i) {
        Vtl15CpdSerialPortItem item = m_serialPort->item(i);
        Vtl15CsxpdSerialPortItem(&item, &element).serialize();
    }
}

Status Vtl15CsxpdSerialPort::readElement(const QDomElement& element)
{
    Vtl15CpdSerialPort fresh;
    for (const QDomElement& itemElement : descendantsNamed(element, kItem)) {
        Vtl15CpdSerialPortItem item;
        const Status status = Vtl15CsxpdSerialPortItem(&item, nullptr).readElement(itemElement);
        if (status != Status_Ok)
            return status;
        // Drops a nameless item and keeps one entry per port, the settings read last.
        fresh.add(item);
    }
    *m_serialPort = fresh;
    return Status_Ok;
}

} // namespace Vtl15
