/*
 * Holds only the destructor; all link behaviour comes from the batch base.
 */
#include "Vtl15IctR64TcpSocketWiFi.h"

namespace Vtl15 {

Vtl15IctR64TcpSocketWiFi::~Vtl15IctR64TcpSocketWiFi() = default;

} // namespace Vtl15
