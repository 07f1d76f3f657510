#pragma once

#include "Vtl15IasAnalyzerLookup.h"
#include "Vtl15IasPointFolders.h"
#include "Vtl15IestAnalyzerCatalogue.h"
#include "Vtl15IpsModelList.h"
#include "Vtl15IsxpsAnalyzerModels.h"

namespace Vtl15 {

class Vtl15CagModuleFactory;
class Vtl15CmgModelDescription;

// The installed analyzer models as the settings layer, the settings files and the archive
// checks ask for them: every answer comes from the main modules of a module factory, found by
// module name. Holds nothing but the factory pointer; may be asked from any thread once the
// modules are installed.
class Vtl15CmgModelCatalogue final : public Vtl15IasAnalyzerLookup,
                                     public Vtl15IasPointFolders,
                                     public Vtl15IsxpsAnalyzerModels,
                                     public Vtl15IestAnalyzerCatalogue,
                                     public Vtl15IpsModelList
{
public:
    // factory is not owned and outlives the catalogue.
    explicit Vtl15CmgModelCatalogue(const Vtl15CagModuleFactory* factory);
    ~Vtl15CmgModelCatalogue() override = default;

    // The catalogue over the program's module factory.
    static const Vtl15CmgModelCatalogue& instance();

    // The description of an installed model; null for an unknown name or a module whose
    // description is not one of the catalogue's.
    const Vtl15CmgModelDescription* description(const QString& moduleName) const;
    // The description of the model an analyzer's capabilities belong to; null for none.
    const Vtl15CmgModelDescription* descriptionOf(const Vtl15IpsAnalyzerCapabilities* model) const;
    // The lowest firmware whose recordings a norm report may evaluate without their flagged data;
    // "9.99" (never reached) for a name no installed model has.
    QString flaggedDataMinimumFirmware(const QString& moduleName) const;

    // Vtl15IasAnalyzerLookup
    const Vtl15IpsAnalyzerCapabilities* analyzerByName(const QString& moduleName) const override;
    // Vtl15IasPointFolders
    std::optional<QList<Vtl15CmgMeasurementPointNumber>>
    measurementPoints(const QString& moduleName) const override;
    // Vtl15IsxpsAnalyzerModels
    const Vtl15IpsAnalyzerCapabilities* modelByName(const QString& moduleName) const override;
    QString moduleName(const Vtl15IpsAnalyzerCapabilities* model) const override;
    QString
    quadrantMeasuresMinimumFirmware(const Vtl15IpsAnalyzerCapabilities* model) const override;
    QString powerDirectionMinimumFirmware(const Vtl15IpsAnalyzerCapabilities* model) const override;
    // Vtl15IestAnalyzerCatalogue
    QString r26ModelForSerial(const QString& serialNumber) const override;
    // supportedVersion is the settings adapter's supported firmware, currentVersion the model's
    // full support.
    bool firmwareLimits(const QString& modelName, QString& supportedVersion,
                        QString& currentVersion) const override;
    // The model's own recording-format threshold, not its settings' supported firmware.
    bool recordingFormatFirmware(const QString& modelName, QString& version) const override;
    // Vtl15IpsModelList
    QStringList installedModels() const override;
    QStringList listedModels() const override;

private:
    const Vtl15CagModuleFactory* m_factory = nullptr;
};

} // namespace Vtl15
