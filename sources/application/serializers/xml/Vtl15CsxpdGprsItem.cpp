#include "Vtl15CsxpdGprsItem.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpdGprsItem.h"

namespace Vtl15 {
namespace {

const QString kIpAddress = QStringLiteral("IpAddress");
const QString kPort = QStringLiteral("Port");
const QString kName = QStringLiteral("Name");
const QString kActive = QStringLiteral("Active");

} // namespace

Vtl15CsxpdGprsItem::Vtl15CsxpdGprsItem(Vtl15CpdGprsItem* item, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_item(item)
{
}

QString Vtl15CsxpdGprsItem::tagName() const
{
    return QStringLiteral("Item");
}

void Vtl15CsxpdGprsItem::writeElement(QDomElement& element)
{
    setTextAttribute(element, kIpAddress, m_item->ipAddress());
    setTextAttribute(element, kPort, intToText(quint32(m_item->port())));
    setTextAttribute(element, kName, m_item->name());
    setTextAttribute(element, kActive, boolToText(m_item->isActive()));
}

Status Vtl15CsxpdGprsItem::readElement(const QDomElement& element)
{
    // The port is written as the unsigned form of its 32 bits; a text that is no such number
    // (wider, signed, not digits) reads as 0, the rest of the item as it stands.
    const quint32 port = textToUInt(textAttribute(element, kPort));
    Vtl15CpdGprsItem fresh;
    fresh.setIpAddress(textAttribute(element, kIpAddress));
    fresh.setPort(qint32(port));
    fresh.setName(textAttribute(element, kName));
    fresh.setActive(textToBool(textAttribute(element, kActive)));
    *m_item = fresh;
    return Status_Ok;
}

} // namespace Vtl15
