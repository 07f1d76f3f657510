/*
 * Ties the groups of the program configuration to their root and copies them one after another.
 * The copy runs through the groups' own assignment operators, so each group decides there whether
 * it signals.
 */
#include "Vtl15Cpc.h"

namespace Vtl15 {

Vtl15Cpc::Vtl15Cpc(QObject* parent)
    : Vtl15Ipg(parent)
{
    // A group missing here is not relayed; a new group needs an entry here and, separately, a line
    // in operator=.
    const Vtl15Ipg* const boundGroups[] = {&m_defaultNorm,  &m_display, &m_language,    &m_analyzer,
                                           &m_analyzerBase, &m_updates, &m_importConfig};
    for (const Vtl15Ipg* group : boundGroups)
        connect(group, &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
}

Vtl15Cpc& Vtl15Cpc::operator=(const Vtl15Cpc& other)
{
    if (this == &other)
        return *this;
    m_defaultNorm = other.m_defaultNorm;
    m_display = other.m_display;
    m_language = other.m_language;
    m_analyzer = other.m_analyzer;
    m_analyzerBase = other.m_analyzerBase;
    m_updates = other.m_updates;
    m_importConfig = other.m_importConfig;
    m_settingsDefault = other.m_settingsDefault;
    return *this;
}

} // namespace Vtl15
