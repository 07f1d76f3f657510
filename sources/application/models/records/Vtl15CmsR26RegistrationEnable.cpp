#include "Vtl15CmsR26RegistrationEnable.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26RegistrationEnable::~Vtl15CmsR26RegistrationEnable() = default;

bool Vtl15CmsR26RegistrationEnable::setAction(int action)
{
    // Compared unsigned, so that negative values are refused with the large ones.
    if (unsigned(action) > unsigned(kHighestAction)) {
        qWarning() << "value not handled in switch:" << action;
        return false;
    }
    m_action = action;
    return true;
}

} // namespace Vtl15
