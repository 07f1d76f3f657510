/*
 * Keeps the ordered address list and the medium flag; access by index goes through contains()
 * first, because QList itself does not accept an index outside its range.
 */
#include "Vtl15CpdGprs.h"

namespace Vtl15 {

Vtl15CpdGprs::Vtl15CpdGprs(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpdGprs::Vtl15CpdGprs(const Vtl15CpdGprs& other)
    : Vtl15Ipg(other)
    , m_items(other.m_items)
    , m_active(other.m_active)
{
}

Vtl15CpdGprs& Vtl15CpdGprs::operator=(const Vtl15CpdGprs& other)
{
    m_items = other.m_items;
    m_active = other.m_active;
    return *this;
}

Vtl15CpdGprsItem Vtl15CpdGprs::item(int index) const
{
    return contains(index) ? m_items.at(index) : Vtl15CpdGprsItem();
}

void Vtl15CpdGprs::append(const Vtl15CpdGprsItem& item)
{
    m_items.append(item);
}

void Vtl15CpdGprs::replace(int index, const Vtl15CpdGprsItem& item)
{
    if (contains(index))
        m_items[index] = item;
}

void Vtl15CpdGprs::removeAt(int index)
{
    // Later entries move down: after removeAt(1) on three entries, the former index 2 is index 1,
    // so indexes kept by a caller must be renewed.
    if (contains(index))
        m_items.removeAt(index);
}

void Vtl15CpdGprs::setItemActive(int index, bool active)
{
    if (contains(index))
        m_items[index].setActive(active);
}

} // namespace Vtl15
