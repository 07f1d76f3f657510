/*
 * The constructor and destructor are defaulted here, so the gap settings start from the header's
 * initialisers.
 */
#include "Vtl15ImgrWaveformDual.h"

namespace Vtl15 {

Vtl15ImgrWaveformDual::Vtl15ImgrWaveformDual() = default;

Vtl15ImgrWaveformDual::~Vtl15ImgrWaveformDual() = default;

} // namespace Vtl15
