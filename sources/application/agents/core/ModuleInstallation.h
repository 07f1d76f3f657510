#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

class Vtl15CagModuleFactory;
class Vtl15IcgMainModule;

// The installation of the analyzer models into the module factory, in the one fixed order that
// decides every first-module rule: R18, R18p, R26, R26k, R26kx, R35, R35b, R35m, R43, R57, R64,
// R69, R69p, DVX-R91, DVX-R91-PS, R82 (only with "--oqtR82"), HQZ-R57, JMV-R91.
//
// Each model registers the function that creates its main module under its module identifier
// (the model catalogue does so for all of them); the modules are created once, owned here and
// never deleted before the process ends. GUI thread, at start-up.
using ModuleCreator = std::function<Vtl15IcgMainModule*()>;
void registerModuleCreator(const QString& moduleId, const ModuleCreator& creator);
void clearModuleCreators();

// The module identifiers in installation order, with or without the R82 model.
QStringList installationOrder(bool withR82);
// Creates and installs the module of every registered model in installation order; a model
// without a creator is skipped with a warning. Returns the installed modules.
QList<Vtl15IcgMainModule*> installModules(Vtl15CagModuleFactory& factory, bool withR82);

// The factory's modules without the simulated models, and (listed) also without the R57 family:
// the models the screens offer.
QList<Vtl15IcgMainModule*> modulesWithoutSimulators(const Vtl15CagModuleFactory& factory);
QList<Vtl15IcgMainModule*> listedModules(const Vtl15CagModuleFactory& factory);
// The module of the configured analyzer type, else the first module; null without modules.
Vtl15IcgMainModule* defaultModule(const Vtl15CagModuleFactory& factory, const QString& type);

} // namespace Vtl15
