/*
 * Default construction suffices, as the report data is held by value.
 */
#include "Vtl15CagPresenterReport.h"

namespace Vtl15 {

Vtl15CagPresenterReport::Vtl15CagPresenterReport() = default;

} // namespace Vtl15
