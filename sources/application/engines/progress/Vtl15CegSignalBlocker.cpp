/*
 * Sets an object's signal-blocking flag on construction and puts it back on destruction.
 */
#include "Vtl15CegSignalBlocker.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CegSignalBlocker::Vtl15CegSignalBlocker(QObject* pObject)
    : m_object(pObject)
{
    if (!m_object) {
        qWarning() << "Null pointer argument";
        return;
    }
    // The returned state is true inside an outer blocker, so the inner destructor leaves signals
    // blocked.
    m_previouslyBlocked = m_object->blockSignals(true);
}

Vtl15CegSignalBlocker::~Vtl15CegSignalBlocker()
{
    if (m_object)
        m_object->blockSignals(m_previouslyBlocked);
}

} // namespace Vtl15
