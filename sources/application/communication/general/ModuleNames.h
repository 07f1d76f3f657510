#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IcgMainModule;

// The module name (the description's moduleId, the key of the model) of a main module; empty
// without a module or description.
QString moduleIdOf(const Vtl15IcgMainModule* module);
// The model name (the description's name) of a main module; empty without a module or
// description.
QString modelNameOf(const Vtl15IcgMainModule* module);

} // namespace Vtl15
