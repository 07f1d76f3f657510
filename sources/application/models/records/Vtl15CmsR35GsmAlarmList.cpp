#include "Vtl15CmsR35GsmAlarmList.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35GsmAlarmList::Vtl15CmsR35GsmAlarmList()
    : m_entries(kDefaultEntryCount)
{
}

Vtl15CmsR35GsmAlarmList::~Vtl15CmsR35GsmAlarmList() = default;

void Vtl15CmsR35GsmAlarmList::setCount(int count)
{
    m_entries.resize(qMax(0, count));
}

QString Vtl15CmsR35GsmAlarmList::number(int index) const
{
    return contains(index) ? m_entries.at(index).number : QString();
}

bool Vtl15CmsR35GsmAlarmList::isActive(int index) const
{
    return contains(index) && m_entries.at(index).active;
}

void Vtl15CmsR35GsmAlarmList::setNumber(int index, const QString& number)
{
    if (contains(index))
        m_entries[index].number = number;
}

void Vtl15CmsR35GsmAlarmList::setActive(int index, bool active)
{
    if (contains(index))
        m_entries[index].active = active;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35GsmAlarmList& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35GsmAlarmList]";
    for (int i = 0; i < record.count(); ++i)
        debug << "\n\tindex:" << i << " number:" << record.number(i)
              << " active:" << (record.isActive(i) ? "true" : "false");
    return debug;
}

} // namespace Vtl15
