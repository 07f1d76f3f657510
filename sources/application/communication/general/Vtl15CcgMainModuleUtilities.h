#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IcgAnalyzerValidator;
class Vtl15IcgMainModule;
class Vtl15ImgAnalyzerFeatures;
class Vtl15ImgDirTreeLayout;
class Vtl15IcsUsage;

// One-call access, by module name, to the parts of an installed model (through the module
// factory's instance). Holds no state; safe from any thread once the models are installed.
class Vtl15CcgMainModuleUtilities
{
public:
    Vtl15CcgMainModuleUtilities() = delete;

    // Null for a name no installed module has.
    static Vtl15IcgMainModule* mainModule(const QString& moduleName);
    // Null without the module; "communicator not set for module:" when it has no communicator.
    static Vtl15IcgAnalyzerValidator* analyzerValidator(const QString& moduleName);
    static const Vtl15ImgDirTreeLayout* dirTreeSpecs(const QString& moduleName);
    static const Vtl15ImgAnalyzerFeatures* analyzerSpecs(const QString& moduleName);
    // The settings controller of the spooler of the store's present link; null as soon as a step
    // gives null (no link open among them).
    static Vtl15IcsUsage* settingsController(const QString& moduleName);
    // Vtl15ImgModuleDescription::kNoAnalyzerType without the module.
    static int analyzerType(const QString& moduleName);
};

} // namespace Vtl15
