#include "Vtl15CmgModelCatalogue.h"

#include "Vtl15CcgR26AnalyzerValidator.h"
#include "Vtl15CcgR26kAnalyzerValidator.h"
#include "Vtl15CcgR26kxAnalyzerValidator.h"
#include "Vtl15CmgAnalyzerFeatures.h"
#include "Vtl15CmgModelDescription.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgDirTreeLayout.h"

namespace Vtl15 {

Vtl15CmgModelCatalogue::Vtl15CmgModelCatalogue(const Vtl15CagModuleFactory* factory)
    : m_factory(factory)
{
}

const Vtl15CmgModelCatalogue& Vtl15CmgModelCatalogue::instance()
{
    static const Vtl15CmgModelCatalogue kCatalogue(Vtl15CagModuleFactory::instance());
    return kCatalogue;
}

const Vtl15CmgModelDescription* Vtl15CmgModelCatalogue::description(const QString& moduleName) const
{
    const Vtl15IcgMainModule* module = m_factory ? m_factory->moduleByName(moduleName) : nullptr;
    return module ? dynamic_cast<const Vtl15CmgModelDescription*>(module->moduleDescription())
                  : nullptr;
}

const Vtl15CmgModelDescription*
Vtl15CmgModelCatalogue::descriptionOf(const Vtl15IpsAnalyzerCapabilities* model) const
{
    if (model == nullptr || m_factory == nullptr)
        return nullptr;
    for (const Vtl15IcgMainModule* module : m_factory->modules()) {
        const auto* found =
            dynamic_cast<const Vtl15CmgModelDescription*>(module->moduleDescription());
        if (found != nullptr && found->capabilities() == model)
            return found;
    }
    return nullptr;
}

QString Vtl15CmgModelCatalogue::flaggedDataMinimumFirmware(const QString& moduleName) const
{
    const Vtl15CmgModelDescription* found = description(moduleName);
    return found && found->features() ? found->features()->minFirmwareNormReportSelection()
                                      : Vtl15ImgAnalyzerFeatures::neverFirmware();
}

const Vtl15IpsAnalyzerCapabilities*
Vtl15CmgModelCatalogue::analyzerByName(const QString& moduleName) const
{
    const Vtl15CmgModelDescription* found = description(moduleName);
    return found ? found->capabilities() : nullptr;
}

std::optional<QList<Vtl15CmgMeasurementPointNumber>>
Vtl15CmgModelCatalogue::measurementPoints(const QString& moduleName) const
{
    const Vtl15IcgMainModule* module = m_factory ? m_factory->moduleByName(moduleName) : nullptr;
    const Vtl15ImgDirTreeLayout* layout = module && module->moduleDescription()
        ? module->moduleDescription()->dirTreeSpecs()
        : nullptr;
    if (layout == nullptr)
        return std::nullopt;
    return layout->measurementPoints();
}

const Vtl15IpsAnalyzerCapabilities*
Vtl15CmgModelCatalogue::modelByName(const QString& moduleName) const
{
    return analyzerByName(moduleName);
}

QString Vtl15CmgModelCatalogue::moduleName(const Vtl15IpsAnalyzerCapabilities* model) const
{
    const Vtl15CmgModelDescription* found = descriptionOf(model);
    return found ? found->moduleId() : QString();
}

QString Vtl15CmgModelCatalogue::quadrantMeasuresMinimumFirmware(
    const Vtl15IpsAnalyzerCapabilities* model) const
{
    const Vtl15CmgModelDescription* found = descriptionOf(model);
    return found && found->features() ? found->features()->quadrantMeasuresMinimumFirmware()
                                      : Vtl15ImgAnalyzerFeatures::neverFirmware();
}

QString Vtl15CmgModelCatalogue::powerDirectionMinimumFirmware(
    const Vtl15IpsAnalyzerCapabilities* model) const
{
    const Vtl15CmgModelDescription* found = descriptionOf(model);
    return found && found->features() ? found->features()->powerDirectionMinimumFirmware()
                                      : Vtl15ImgAnalyzerFeatures::neverFirmware();
}

QString Vtl15CmgModelCatalogue::r26ModelForSerial(const QString& serialNumber) const
{
    static const Vtl15CcgR26AnalyzerValidator kR26;
    static const Vtl15CcgR26kAnalyzerValidator kR26k;
    static const Vtl15CcgR26kxAnalyzerValidator kR26kx;
    const Vtl15IcgAnalyzerValidator* const family[] = {&kR26, &kR26k, &kR26kx};
    for (const Vtl15IcgAnalyzerValidator* validator : family) {
        if (validator->isSerialNumberValid(serialNumber))
            return validator->modelName(Vtl15CmgR26ModuleId::name());
    }
    return QString();
}

bool Vtl15CmgModelCatalogue::firmwareLimits(const QString& modelName, QString& supportedVersion,
                                            QString& currentVersion) const
{
    Vtl15IcgMainModule* module = m_factory ? m_factory->moduleByName(modelName) : nullptr;
    const Vtl15CmgModelDescription* found = description(modelName);
    if (module == nullptr || found == nullptr || found->features() == nullptr)
        return false;
    const Vtl15IaaSettings* adapter = module->settings();
    supportedVersion = adapter ? adapter->supportedVersion() : QString();
    currentVersion = found->features()->minFirmwareFullSupport();
    return true;
}

bool Vtl15CmgModelCatalogue::recordingFormatFirmware(const QString& modelName,
                                                     QString& version) const
{
    Vtl15IcgMainModule* module = m_factory ? m_factory->moduleByName(modelName) : nullptr;
    const Vtl15CmgModelDescription* found = description(modelName);
    if (module == nullptr || found == nullptr || found->features() == nullptr)
        return false;
    version = found->features()->minFirmwareRecordingFormat();
    return true;
}

QStringList Vtl15CmgModelCatalogue::installedModels() const
{
    QStringList names;
    if (m_factory == nullptr)
        return names;
    for (const Vtl15IcgMainModule* module : m_factory->modules()) {
        if (module->moduleDescription())
            names << module->moduleDescription()->moduleId();
    }
    return names;
}

QStringList Vtl15CmgModelCatalogue::listedModels() const
{
    // The simulators are reached only through their own entries; the lists of models leave
    // them out.
    QStringList names;
    if (m_factory == nullptr)
        return names;
    for (const Vtl15IcgMainModule* module : m_factory->modules()) {
        const Vtl15ImgModuleDescription* item = module->moduleDescription();
        if (item == nullptr)
            continue;
        const Vtl15ImgAnalyzerFeatures* features = item->analyzerSpecs();
        if (features != nullptr && features->isSimulator())
            continue;
        names << item->moduleId();
    }
    return names;
}

} // namespace Vtl15
