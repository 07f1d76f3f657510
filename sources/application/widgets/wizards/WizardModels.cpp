/*
 * Decides which analyzer models the wizard offers and translates a model name into its
 * description, its features and the document's analyzer setting. Everything rests on
 * wizardModules(), which joins the factory's listed modules with the connected analyzer's module.
 * The list is made anew on each call, so the answers can change when an analyzer is connected or
 * removed.
 */
#include "WizardModels.h"

#include "ConfigurationWizardServices.h"
#include "RemoteSettingsServices.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl {
namespace wizards {

namespace {

// The module of the connected analyzer's model; null without an analyzer.
Vtl15::Vtl15IcgMainModule* connectedModule()
{
    // Each link may be absent: the installed services, the remote settings services and a valid
    // present unit are checked in turn before the factory is asked.
    ConfigurationWizardServices* services = ConfigurationWizardServices::installed();
    RemoteSettingsServices* remote = services ? services->remoteSettingsServices() : nullptr;
    if (!remote)
        return nullptr;
    const Vtl15::Vtl15CmgAnalyzerUnit unit = remote->presentUnit();
    if (!unit.isValid())
        return nullptr;
    return Vtl15::Vtl15CagModuleFactory::instance()->moduleByName(unit.medium().module());
}

// The Linux meters keep their recording settings on the device.
bool takesRecordingSettings(const Vtl15::Vtl15IcgMainModule* module)
{
    const Vtl15::Vtl15ImgModuleDescription* description =
        module ? module->moduleDescription() : nullptr;
    const Vtl15::Vtl15ImgAnalyzerFeatures* features =
        description ? description->analyzerSpecs() : nullptr;
    // A module without a description is refused, while one whose description has no analyzer specs
    // is accepted, since nothing marks it as a Linux meter.
    return description && !(features && features->isLinuxMeter());
}

} // namespace

QList<Vtl15::Vtl15IcgMainModule*> wizardModules()
{
    QList<Vtl15::Vtl15IcgMainModule*> modules =
        Vtl15::Vtl15CagModuleFactory::instance()->listedModules();
    Vtl15::Vtl15IcgMainModule* connected = connectedModule();
    // The contains() test keeps a listed model from appearing twice. Appending puts the extra
    // model last, so a search by name meets the listed ones first.
    if (connected && !modules.contains(connected) && takesRecordingSettings(connected))
        modules.append(connected);
    return modules;
}

QString connectedWizardModel()
{
    Vtl15::Vtl15IcgMainModule* connected = connectedModule();
    // Checked against the offered list itself, so that a name given here is one the wizard can
    // also select.
    if (!connected || !wizardModules().contains(connected))
        return QString();
    return connected->moduleDescription()->name();
}

const Vtl15::Vtl15ImgModuleDescription* wizardModelDescription(const QString& name)
{
    // Stops early, so an empty field never matches a description with an empty name.
    if (name.isEmpty())
        return nullptr;
    for (Vtl15::Vtl15IcgMainModule* module : wizardModules()) {
        const Vtl15::Vtl15ImgModuleDescription* description =
            module ? module->moduleDescription() : nullptr;
        if (description && description->name() == name)
            return description;
    }
    return nullptr;
}

void setWizardModel(Vtl15::Vtl15Cps& document, const QString& name)
{
    // The name leads to the description, and its module id to the catalogue's analyzer. Both are
    // resolved before the loop, so a failed lookup changes no point and a successful one sets them
    // all.
    const Vtl15::Vtl15ImgModuleDescription* description = wizardModelDescription(name);
    if (!description)
        return;
    const Vtl15::Vtl15IpsAnalyzerCapabilities* model =
        Vtl15::Vtl15CmgModelCatalogue::instance().analyzerByName(description->moduleId());
    if (!model)
        return;
    for (const Vtl15::Vtl15CmgMeasurementPointNumber& number :
         Vtl15::Vtl15CmgMeasurementPointNumber::all())
        document.measurementPoint(number).general().setAnalyzer(model);
}

bool supportsMicroinstallations(const QString& name)
{
    const Vtl15::Vtl15ImgModuleDescription* description = wizardModelDescription(name);
    const Vtl15::Vtl15ImgAnalyzerFeatures* features =
        description ? description->analyzerSpecs() : nullptr;
    // An unknown name or a model without analyzer specs counts as not supporting them.
    return features && features->hasAdditionalAveraging();
}

} // namespace wizards
} // namespace Vtl
