/*
 * Turns registered creators into installed modules and filters the factory's list for the screens.
 * Creators wait in a map keyed by module identifier until installModules walks the fixed order, so
 * the order of registration does not matter, but a creator registered after that walk has no
 * effect on it. The filters ask modelRoles on every call and keep the factory's order.
 */
#include "ModuleInstallation.h"

#include "CoreLogging.h"
#include "ModelRoles.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgMainModule.h"

#include <QtCore/QMap>

#include <memory>
#include <vector>

namespace Vtl15 {

namespace {

const char kR82[] = "OQT-R82";

// A creator registered under an identifier that is not in this table is never called by
// installModules.
const char* const kOrder[] = {
    "OQT-R18",  "OQT-R18P", "OQT-R26",    "OQT-R26K", "OQT-R26KX", "OQT-R35",
    "OQT-R35B", "OQT-R35M", "OQT-R43",    "OQT-R57",  "OQT-R64",   "OQT-R69",
    "OQT-R69P", "DVX-R91",  "DVX-R91-PS", kR82,       "HQZ-R57",   "JMV-R91",
};

QMap<QString, ModuleCreator>& creators()
{
    static QMap<QString, ModuleCreator> map;
    return map;
}

// Holds the modules for the factory and the returned lists, which carry plain pointers.
std::vector<std::unique_ptr<Vtl15IcgMainModule>>& ownedModules()
{
    static std::vector<std::unique_ptr<Vtl15IcgMainModule>> modules;
    return modules;
}

// Simulators are dropped in either case; r57Family only decides whether the R57 family goes too.
QList<Vtl15IcgMainModule*> without(const Vtl15CagModuleFactory& factory, bool r57Family)
{
    QList<Vtl15IcgMainModule*> modules;
    for (Vtl15IcgMainModule* module : factory.modules()) {
        const ModelRoles roles = modelRoles(moduleIdOf(module));
        if (roles.simulator || (r57Family && roles.r57Family))
            continue;
        modules << module;
    }
    return modules;
}

} // namespace

void registerModuleCreator(const QString& moduleId, const ModuleCreator& creator)
{
    // Registering an identifier again replaces its earlier creator.
    creators().insert(moduleId, creator);
}

void clearModuleCreators()
{
    creators().clear();
}

QStringList installationOrder(bool withR82)
{
    QStringList order;
    for (const char* moduleId : kOrder) {
        if (withR82 || qstrcmp(moduleId, kR82) != 0)
            order << QString::fromLatin1(moduleId);
    }
    return order;
}

QList<Vtl15IcgMainModule*> installModules(Vtl15CagModuleFactory& factory, bool withR82)
{
    QList<Vtl15IcgMainModule*> installed;
    for (const QString& moduleId : installationOrder(withR82)) {
        // value() gives an empty function for an unregistered identifier, so a missing creator and
        // one that returns null take the same path below.
        const ModuleCreator creator = creators().value(moduleId);
        Vtl15IcgMainModule* module = creator ? creator() : nullptr;
        if (!module) {
            qWarning().noquote() << "no module of the model" << moduleId;
            continue;
        }
        // Ownership is taken here, so a creator must hand over a new heap object that nothing else
        // deletes.
        ownedModules().emplace_back(module);
        factory.installModule(module);
        installed << module;
    }
    if (!installed.isEmpty())
        qCDebug(lcAgentsCore) << "";
    return installed;
}

QList<Vtl15IcgMainModule*> modulesWithoutSimulators(const Vtl15CagModuleFactory& factory)
{
    return without(factory, false);
}

QList<Vtl15IcgMainModule*> listedModules(const Vtl15CagModuleFactory& factory)
{
    return without(factory, true);
}

Vtl15IcgMainModule* defaultModule(const Vtl15CagModuleFactory& factory, const QString& type)
{
    const QList<Vtl15IcgMainModule*> modules = factory.modules();
    if (modules.isEmpty())
        return nullptr;
    Vtl15IcgMainModule* module = factory.moduleByName(type);
    return module ? module : modules.first();
}

} // namespace Vtl15
