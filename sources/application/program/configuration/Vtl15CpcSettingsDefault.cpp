/*
 * Keeps the default settings paths in the order they were appended. Duplicate types are not
 * rejected, so a lookup by type finds the earliest.
 */
#include "Vtl15CpcSettingsDefault.h"

namespace Vtl15 {

Vtl15CpcSettingsDefault::Vtl15CpcSettingsDefault(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpcSettingsDefault& Vtl15CpcSettingsDefault::operator=(const Vtl15CpcSettingsDefault& other)
{
    // Comparing contents covers self-assignment too.
    if (m_pathItems == other.m_pathItems)
        return *this;
    m_pathItems = other.m_pathItems;
    emit signalDataChanged();
    return *this;
}

Vtl15CpcSettingsPathItem Vtl15CpcSettingsDefault::pathItem(int index) const
{
    // isInside() compares as unsigned: -1 becomes a huge number, so one test rejects negative
    // indexes too.
    return isInside(index) ? m_pathItems.at(index) : Vtl15CpcSettingsPathItem();
}

int Vtl15CpcSettingsDefault::indexOfType(const QString& type) const
{
    for (int i = 0; i < m_pathItems.size(); ++i) {
        if (m_pathItems.at(i).type() == type)
            return i;
    }
    return -1;
}

void Vtl15CpcSettingsDefault::clearPathItems()
{
    m_pathItems.clear();
    emit signalDataChanged();
}

void Vtl15CpcSettingsDefault::appendPathItem(const Vtl15CpcSettingsPathItem& item)
{
    m_pathItems.append(item);
    emit signalDataChanged();
}

void Vtl15CpcSettingsDefault::setPathItem(int index, const Vtl15CpcSettingsPathItem& item)
{
    // The -1 of indexOfType() can be passed straight in: the item is then appended.
    if (!isInside(index)) {
        appendPathItem(item);
        return;
    }
    m_pathItems[index] = item;
}

} // namespace Vtl15
