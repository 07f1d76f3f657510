/*
 * Converts one path item to three attributes and back: two plain texts and a flag. The list codec
 * creates one of these per item and points it at a local item, so the item must outlive the codec.
 */
#include "Vtl15CsxpcSettingsPathItem.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcSettingsDefault.h"

namespace Vtl15 {
namespace {

const QString kType = QLatin1String(Vtl15CpcSettingsPathItem::kKeyType);
const QString kPath = QLatin1String(Vtl15CpcSettingsPathItem::kKeyPath);
const QString kUsePath = QLatin1String(Vtl15CpcSettingsPathItem::kKeyUsePath);

} // namespace

Vtl15CsxpcSettingsPathItem::Vtl15CsxpcSettingsPathItem(Vtl15CpcSettingsPathItem* item,
                                                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_item(item)
{
}

QString Vtl15CsxpcSettingsPathItem::tagName() const
{
    // The list codec searches by this same key when reading, so the element name is kept in one
    // place.
    return QLatin1String(Vtl15CpcSettingsDefault::kKeyPathUnit);
}

void Vtl15CsxpcSettingsPathItem::writeElement(QDomElement& element)
{
    setTextAttribute(element, kType, m_item->type());
    setTextAttribute(element, kPath, m_item->path());
    setTextAttribute(element, kUsePath, boolToText(m_item->usePath()));
}

Status Vtl15CsxpcSettingsPathItem::readElement(const QDomElement& element)
{
    // Nothing is checked here: an absent attribute overwrites the field just as a present one
    // does.
    m_item->setType(textAttribute(element, kType));
    m_item->setPath(textAttribute(element, kPath));
    m_item->setUsePath(textToBool(textAttribute(element, kUsePath)));
    return Status_Ok;
}

} // namespace Vtl15
