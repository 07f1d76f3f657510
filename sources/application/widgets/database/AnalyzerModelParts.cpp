/*
 * Looks up one part of a model by going from the module name to the module and on to its
 * communicator or description. Each step may yield null, which ends the search with null, so
 * callers must test the result before use. The pointers are passed on as the module returns them;
 * nothing is created here.
 */
#include "AnalyzerModelParts.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl15 {

const Vtl15IcgAnalyzerValidator* modelValidator(const QString& module)
{
    Vtl15IcgMainModule* mainModule = Vtl15CagModuleFactory::instance()->moduleByName(module);
    Vtl15IcgCommunicator* communicator = mainModule ? mainModule->communicator() : nullptr;
    return communicator ? communicator->validator() : nullptr;
}

const Vtl15ImgAnalyzerFeatures* modelFeatures(const QString& module)
{
    Vtl15IcgMainModule* mainModule = Vtl15CagModuleFactory::instance()->moduleByName(module);
    const Vtl15ImgModuleDescription* description =
        mainModule ? mainModule->moduleDescription() : nullptr;
    return description ? description->analyzerSpecs() : nullptr;
}

} // namespace Vtl15
