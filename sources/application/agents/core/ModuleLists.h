#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CagModuleFactory;
class Vtl15IcgMainModule;

// The factory's modules without the simulated models, and (listed) also without the R57 family:
// the models the screens offer.
QList<Vtl15IcgMainModule*> modulesWithoutSimulators(const Vtl15CagModuleFactory& factory);
QList<Vtl15IcgMainModule*> listedModules(const Vtl15CagModuleFactory& factory);
// The module of the configured analyzer type, else the first module; null without modules.
Vtl15IcgMainModule* defaultModule(const Vtl15CagModuleFactory& factory, const QString& type);

} // namespace Vtl15
