/*
 * Writes one child element per path item and rebuilds the list from such elements. Reading
 * collects the items in a local list first and replaces the stored list only once each element has
 * been accepted.
 */
#include "Vtl15CsxpcSettingsDefault.h"

#include "Vtl15CsxpcSettingsPathItem.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcSettingsDefault.h"

#include <QtCore/QVector>

namespace Vtl15 {

Vtl15CsxpcSettingsDefault::Vtl15CsxpcSettingsDefault(Vtl15CpcSettingsDefault* settings,
                                                     QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_settings(settings)
{
}

QString Vtl15CsxpcSettingsDefault::tagName() const
{
    return QStringLiteral("Settings");
}

void Vtl15CsxpcSettingsDefault::writeElement(QDomElement& element)
{
    for (int i = 0; i < m_settings->pathItemCount(); ++i) {
        // The item codec needs a pointer to a changeable item, so each entry is copied into a
        // local that outlives the serialize call.
        Vtl15CpcSettingsPathItem item = m_settings->pathItem(i);
        Vtl15CsxpcSettingsPathItem(&item, &element).serialize();
    }
}

Status Vtl15CsxpcSettingsDefault::readElement(const QDomElement& element)
{
    // All items are read before the list is touched.
    QVector<Vtl15CpcSettingsPathItem> items;
    for (const QDomElement& unit :
         descendantsNamed(element, QLatin1String(Vtl15CpcSettingsDefault::kKeyPathUnit))) {
        Vtl15CpcSettingsPathItem item;
        const Status status = Vtl15CsxpcSettingsPathItem(&item, nullptr).readElement(unit);
        if (status != Status_Ok)
            return status;
        items << item;
    }
    // Clearing comes first because items are appended: three old items and two in the file leave
    // two, and a file with none leaves the list empty.
    m_settings->clearPathItems();
    for (const Vtl15CpcSettingsPathItem& item : items)
        m_settings->appendPathItem(item);
    return Status_Ok;
}

} // namespace Vtl15
