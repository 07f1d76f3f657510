/*
 * Defines just the defaulted destructor, outside the class definition.
 */
#include "Vtl15IctR82TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15IctR82TcpSocketWiFi::~Vtl15IctR82TcpSocketWiFi() = default;

} // namespace Vtl15
