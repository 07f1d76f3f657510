/*
 * Prints the access point password record with a fixed mask in place of the password, so neither
 * its content nor its length shows.
 */
#include "Vtl15CmsR35ApnPassword.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35ApnPassword::~Vtl15CmsR35ApnPassword() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35ApnPassword& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35ApnPassword]";
    debug << "\n\tpassword:"
          << "****";
    return debug;
}

} // namespace Vtl15
