#pragma once

namespace Vtl15 {

class Vtl15CagModuleFactory;
class Vtl15IasAnalyzerLookup;

// Creates the main module of every model in the fixed installation order and installs each in
// the factory: 17 modules, 18 when withR82 (the program's "--oqtR82" flag) adds the OQT-R82.
// lookup is handed to the modules' settings adapters. The modules are never deleted: the factory
// keeps them until the process ends. Call on the GUI thread before any commander runs.
void installModelModules(Vtl15CagModuleFactory& factory, bool withR82,
                         const Vtl15IasAnalyzerLookup* lookup);

// The program's start-up step: installs the models in the program's module factory with the
// program's model catalogue, and registers that catalogue as the installed model list of the
// settings pages. Only the first call installs; it answers whether this call did.
bool installProgramModels(bool withR82);

} // namespace Vtl15
