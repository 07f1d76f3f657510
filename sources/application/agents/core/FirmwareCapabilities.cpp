/*
 * Decides whether a firmware version reaches what a model requires, for a version text, a
 * recording, a unit or the connected analyzer. The full-functionality questions meet in
 * firmwareRequirements(), which asks the installed lookup, and in firmwareMeets(), which compares
 * the versions. Questions about the live data layout go to LiveFeatureSets instead. The functions
 * for the connected analyzer fetch the present unit from the transfer units and apply the unit
 * rules to it.
 */
#include "FirmwareCapabilities.h"

#include "LiveFeatureSets.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

// Compared as text in requirementOffered(), so a lookup must spell it exactly like this; "9.990"
// would count as an offered requirement. The default in FirmwareRequirements has to stay equal to
// it.
const QString kNever = QStringLiteral("9.99");

// Function-local statics are created on first use, so a call from another file's static
// initialisation still finds the mutex and the lookup constructed.
QMutex& lookupMutex()
{
    static QMutex mutex;
    return mutex;
}

FirmwareRequirementsLookup& lookupFunction()
{
    static FirmwareRequirementsLookup lookup;
    return lookup;
}

QString versionOf(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString version = unit.medium().firmwareVersion();
    // Only a null version falls back to firmware(); an empty but non-null text is used as it is.
    return version.isNull() ? unit.medium().firmware() : version;
}

} // namespace

void setFirmwareRequirementsLookup(const FirmwareRequirementsLookup& lookup)
{
    QMutexLocker locker(&lookupMutex());
    lookupFunction() = lookup;
}

FirmwareRequirements firmwareRequirements(const QString& moduleId)
{
    FirmwareRequirementsLookup lookup;
    {
        QMutexLocker locker(&lookupMutex());
        // The function is copied under the mutex and called after its release, so a lookup may
        // call back into these functions without deadlocking, and replacing it meanwhile does not
        // disturb a running call.
        lookup = lookupFunction();
    }
    return lookup ? lookup(moduleId) : FirmwareRequirements();
}

bool requirementOffered(const QString& required)
{
    return required != kNever;
}

// The models' own rule for every firmware minimum, so that these questions and the features
// tables never disagree.
bool firmwareMeets(const QString& firmware, const QString& required)
{
    return Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmware, required);
}

bool analyzerSupportsCapability(const QString& moduleId)
{
    return requirementOffered(firmwareRequirements(moduleId).fullFunctionality);
}

bool analyzerSupportsCapability(const Vtl15IcgMainModule* module)
{
    return module && analyzerSupportsCapability(moduleIdOf(module));
}

bool firmwareSupportsCapability(const QString& firmware, const QString& moduleId)
{
    return firmwareMeets(firmware, firmwareRequirements(moduleId).fullFunctionality);
}

bool firmwareSupportsCapability(const QString& firmware, const Vtl15IcgMainModule* module)
{
    return module && firmwareSupportsCapability(firmware, moduleIdOf(module));
}

bool recordingSupportsCapability(const Vtl15IeaArchiver& archive)
{
    const Vtl15CestAnalyzerIdProvider identity(archive);
    if (identity.analyzerName().isEmpty())
        return false;
    // A name without an installed module gives a null pointer here, which the module overload
    // answers with false.
    return firmwareSupportsCapability(
        identity.version(),
        Vtl15CagModuleFactory::instance()->moduleByName(identity.analyzerName()));
}

bool unitNeedsUpdate(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.isValid())
        return false;
    const QString model = unit.medium().module();
    // With a requirement of "1.30", firmware "1.29" needs an update and "1.30" does not. A model
    // at "9.99" never needs one, since no update would bring the capability.
    return analyzerSupportsCapability(model) && !firmwareSupportsCapability(versionOf(unit), model);
}

bool unitFirmwareTooOld(const Vtl15CmgAnalyzerUnit& unit)
{
    // Not the same as unitNeedsUpdate(): an invalid unit counts as too old, and so does firmware
    // "1.30" on a model at "9.99", although neither needs an update.
    return !unit.isValid() || !firmwareSupportsCapability(versionOf(unit), unit.medium().module());
}

// The live layouts are decided where the simulator asks too, from the installed models.
bool unitHasLiveDataLayoutFirmware(const Vtl15CmgAnalyzerUnit& unit)
{
    // The validity test comes first, so an invalid unit is answered without consulting the model
    // tables.
    return unit.isValid()
        && LiveFeatureSets::hasLiveDataLayoutFirmware(unit.medium().module(), versionOf(unit));
}

bool unitR57UsesLiveDataLayout(const Vtl15CmgAnalyzerUnit& unit)
{
    return LiveFeatureSets::isR57Line(unit.medium().module())
        && unitHasLiveDataLayoutFirmware(unit);
}

bool presentAnalyzerNeedsUpdate()
{
    // The returned copy lives until the call has finished, so the reference stays valid even if
    // another thread replaces the present unit meanwhile.
    return unitNeedsUpdate(Vtl15CagUnitsTransfer::instance()->presentUnit());
}

bool presentAnalyzerFirmwareTooOld()
{
    return unitFirmwareTooOld(Vtl15CagUnitsTransfer::instance()->presentUnit());
}

bool presentAnalyzerHasLiveDataLayoutFirmware()
{
    return unitHasLiveDataLayoutFirmware(Vtl15CagUnitsTransfer::instance()->presentUnit());
}

bool presentR57UsesLiveDataLayout()
{
    return LiveFeatureSets::isR57Line(
               Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module())
        && presentAnalyzerHasLiveDataLayoutFirmware();
}

} // namespace Vtl15
