/*
 * Holds only the destructor, defaulted here and not in the header.
 */
#include "Vtl15IctR69TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15IctR69TcpSocketWiFi::~Vtl15IctR69TcpSocketWiFi() = default;

} // namespace Vtl15
