#include "SimPeer.h"

namespace Vtl {

SimPeer::~SimPeer() = default;

} // namespace Vtl
