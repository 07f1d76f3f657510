#pragma once

#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15IestASchema.h"

#include <memory>

namespace Vtl15 {

// The A1 schema of a measurement point for an A1 set code (0 user, 1 standard, 2 fast stream,
// 3 fast stream with standard, 4 all): the plain schema of the user's averaging when the program
// does not support the recording firmware, else the separate schema of the set; null for a
// supported firmware and a code outside 0 to 4. The schema reads settings, which must outlive it.
std::unique_ptr<Vtl15IestASchema> createA1Schema(const Vtl15IestA1SchemaSettings& settings,
                                                 int setCode);

} // namespace Vtl15
