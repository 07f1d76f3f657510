#include "Vtl15Ipg.h"

#include <algorithm>

namespace Vtl15 {

namespace {

// The innermost hand-over collecting on this thread; null almost always.
thread_local Vtl15IpgThreadHandOver* tCollector = nullptr;

} // namespace

Vtl15Ipg::Vtl15Ipg(QObject* parent)
    : QObject(parent)
{
    if (tCollector)
        tCollector->m_groups.push_back(this);
}

Vtl15Ipg::Vtl15Ipg(const Vtl15Ipg& other)
    : QObject(other.parent())
{
    if (tCollector)
        tCollector->m_groups.push_back(this);
}

Vtl15Ipg::~Vtl15Ipg()
{
    // A group destroyed while its tree is built (a temporary) must not be moved later; such
    // groups are the last collected, so the search from the back is short.
    for (Vtl15IpgThreadHandOver* collector = tCollector; collector;
         collector = collector->m_outer) {
        const auto it = std::find(collector->m_groups.rbegin(), collector->m_groups.rend(), this);
        if (it != collector->m_groups.rend()) {
            collector->m_groups.erase(std::next(it).base());
            break;
        }
    }
}

Vtl15Ipg& Vtl15Ipg::operator=(const Vtl15Ipg& other)
{
    Q_UNUSED(other)
    return *this;
}

void Vtl15Ipg::slotDataChanged()
{
    emit signalDataChanged();
}

void Vtl15Ipg::slotConfigChanged()
{
    emit signalConfigChanged();
}

Vtl15IpgThreadHandOver::Vtl15IpgThreadHandOver()
    : m_outer(tCollector)
{
    tCollector = this;
}

Vtl15IpgThreadHandOver::~Vtl15IpgThreadHandOver()
{
    if (m_collecting)
        tCollector = m_outer;
}

void Vtl15IpgThreadHandOver::moveToThread(QThread* thread)
{
    if (m_collecting) {
        m_collecting = false;
        tCollector = m_outer;
    }
    for (Vtl15Ipg* group : m_groups) {
        if (!group->parent())
            group->QObject::moveToThread(thread);
    }
    m_groups.clear();
}

} // namespace Vtl15
