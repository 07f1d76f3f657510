/*
 * Keeps the list of installed modules and searches it by name, by serial number or by trial
 * import. Each search walks a copy of the list taken by modules(), so the lock is held only while
 * copying and a module called during the walk may use the factory itself. Where several modules
 * match, list order decides.
 */
#include "Vtl15CagModuleFactory.h"

#include "GeneralLogging.h"
#include "ModuleNames.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeimImportStrategyFactory.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Includes the null check for moduleAcceptingAnalyzer, whose named module may not be installed; a
// module without communicator or validator accepts nothing.
bool validatorAccepts(Vtl15IcgMainModule* module, const Vtl15Imd& descriptor)
{
    Vtl15IcgCommunicator* communicator = module ? module->communicator() : nullptr;
    const Vtl15IcgAnalyzerValidator* validator = communicator ? communicator->validator() : nullptr;
    return validator && validator->isSerialNumberValid(descriptor.serial());
}

// The analyzer features of the module's model; null without a description or features.
const Vtl15ImgAnalyzerFeatures* featuresOf(const Vtl15IcgMainModule* module)
{
    const Vtl15ImgModuleDescription* description = module->moduleDescription();
    return description ? description->analyzerSpecs() : nullptr;
}

} // namespace

Vtl15CagModuleFactory::Vtl15CagModuleFactory()
    : QObject(nullptr)
{
}

void Vtl15CagModuleFactory::installModule(Vtl15IcgMainModule* module)
{
    if (!module) {
        qWarning() << "unable to install NULL module";
        return;
    }
    qCDebug(lcCommunicationGeneral) << "<Module Factory> installing module:" << moduleIdOf(module);
    // Done before the write lock is taken: lookups find the module only once install() has
    // returned, and install() can call them without deadlocking on m_lock.
    module->install();
    QWriteLocker locker(&m_lock);
    m_modules.append(module);
}

void Vtl15CagModuleFactory::removeModule(Vtl15IcgMainModule* module)
{
    QWriteLocker locker(&m_lock);
    // Drops every entry of the module, should it have been installed twice. Lists handed out
    // earlier by modules() still hold the pointer.
    m_modules.removeAll(module);
}

QList<Vtl15IcgMainModule*> Vtl15CagModuleFactory::modules() const
{
    QReadLocker locker(&m_lock);
    return m_modules;
}

Vtl15IcgMainModule* Vtl15CagModuleFactory::moduleByName(const QString& name) const
{
    for (Vtl15IcgMainModule* module : modules()) {
        if (moduleIdOf(module) == name)
            return module;
    }
    return nullptr;
}

Vtl15IcgMainModule* Vtl15CagModuleFactory::moduleForAnalyzer(const Vtl15Imd& descriptor) const
{
    return moduleByName(descriptor.module());
}

Vtl15IcgMainModule* Vtl15CagModuleFactory::moduleAcceptingAnalyzer(const Vtl15Imd& descriptor) const
{
    if (!descriptor.isValid()) {
        qWarning() << "descriptor not valid.";
        return nullptr;
    }
    // If modules A and B both accept a serial number and A was installed first, a descriptor
    // naming B still gets B; one naming an unknown module gets A.
    Vtl15IcgMainModule* const named = moduleForAnalyzer(descriptor);
    if (validatorAccepts(named, descriptor))
        return named;
    for (Vtl15IcgMainModule* module : modules()) {
        if (validatorAccepts(module, descriptor))
            return module;
    }
    return nullptr;
}

Vtl15IcgMainModule* Vtl15CagModuleFactory::moduleForImport(const QString& sourcePath) const
{
    for (Vtl15IcgMainModule* module : modules()) {
        const Vtl15IeimImportStrategyFactory* factory = module->importStrategyFactory();
        if (factory && factory->import(sourcePath) == Status_Ok)
            return module;
    }
    return nullptr;
}

QList<Vtl15IcgMainModule*> Vtl15CagModuleFactory::listedModules() const
{
    return modulesWithout(true);
}

QList<Vtl15IcgMainModule*> Vtl15CagModuleFactory::modulesWithoutSimulators() const
{
    return modulesWithout(false);
}

QList<Vtl15IcgMainModule*> Vtl15CagModuleFactory::modulesWithout(bool linuxMeters) const
{
    QList<Vtl15IcgMainModule*> kept;
    for (Vtl15IcgMainModule* module : modules()) {
        const Vtl15ImgAnalyzerFeatures* features = featuresOf(module);
        // A module without features is kept, as nothing marks it as a simulator. Simulators are
        // dropped in either case; linuxMeters only adds the Linux meters to them.
        if (features && (features->isSimulator() || (linuxMeters && features->isLinuxMeter())))
            continue;
        kept << module;
    }
    return kept;
}

} // namespace Vtl15
