#include "Vtl15CmotMassStorageEnter.h"

namespace Vtl15 {

} // namespace Vtl15
