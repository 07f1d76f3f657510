/*
 * Passes name and parent to the base; keeps no state.
 */
#include "Vtl15IctSerial.h"

namespace Vtl15 {

Vtl15IctSerial::Vtl15IctSerial(const QString& name, QObject* parent)
    : Vtl15Ict(name, parent)
{
}

Vtl15IctSerial::~Vtl15IctSerial() = default;

} // namespace Vtl15
