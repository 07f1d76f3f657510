/*
 * Building the presenter default-constructs the state it holds by value.
 */
#include "Vtl15CagPresenterAppState.h"

namespace Vtl15 {

Vtl15CagPresenterAppState::Vtl15CagPresenterAppState() = default;

} // namespace Vtl15
