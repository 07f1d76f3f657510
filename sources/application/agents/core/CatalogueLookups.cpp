/*
 * Answers questions about a model from its installed main module. installCatalogueLookups()
 * registers the two lookup functions with the core, and each of them finds the module through the
 * factory on every call, so no result is cached here. Where a module or one of its parts is
 * absent, the starting values stay.
 */
#include "CatalogueLookups.h"

#include "FirmwareCapabilities.h"
#include "ModelRoles.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl15 {

namespace {

const Vtl15ImgModuleDescription* descriptionOf(const QString& moduleId)
{
    Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(moduleId);
    return module ? module->moduleDescription() : nullptr;
}

ModelRoles rolesOf(const QString& moduleId)
{
    // The built-in roles are the base; the steps below overwrite only what the installed module
    // supplies.
    ModelRoles roles = builtInModelRoles(moduleId);
    Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(moduleId);
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    // A description exists only if the module does, so module can be used below without another
    // null test.
    if (!description)
        return roles;
    if (const Vtl15ImgAnalyzerFeatures* specs = description->analyzerSpecs()) {
        roles.simulator = specs->isSimulator();
        roles.r57Family = specs->isLinuxMeter();
    }
    roles.familyName = description->familyName();
    roles.familyKey = description->familyKey();
    if (Vtl15IcgCommunicator* communicator = module->communicator()) {
        // Without a communicator or validator the built-in serial pattern and length remain.
        if (const Vtl15IcgAnalyzerValidator* validator = communicator->validator()) {
            roles.serialPattern = validator->serialNumberPattern();
            roles.serialLength = validator->serialNumberLength();
        }
    }
    return roles;
}

FirmwareRequirements requirementsOf(const QString& moduleId)
{
    FirmwareRequirements requirements;
    const Vtl15ImgModuleDescription* description = descriptionOf(moduleId);
    const Vtl15ImgAnalyzerFeatures* specs = description ? description->analyzerSpecs() : nullptr;
    // Without features the default "9.99" stays, which counts as not offered.
    if (specs)
        requirements.fullFunctionality = specs->minFirmwareFullSupport();
    return requirements;
}

} // namespace

void installCatalogueLookups()
{
    setModelRolesLookup(rolesOf);
    setFirmwareRequirementsLookup(requirementsOf);
}

} // namespace Vtl15
