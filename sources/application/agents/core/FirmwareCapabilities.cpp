#include "FirmwareCapabilities.h"

#include "LinuxMeterModelNames.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15CmgVersion.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

const QString kNever = QStringLiteral("9.99");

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
        lookup = lookupFunction();
    }
    return lookup ? lookup(moduleId) : FirmwareRequirements();
}

bool requirementOffered(const QString& required)
{
    return required != kNever;
}

bool firmwareMeets(const QString& firmware, const QString& required)
{
    if (!requirementOffered(required))
        return false;
    bool ok = false;
    const int order = Vtl15CmgVersion::compareTexts(firmware, required, &ok);
    return ok && order >= 0;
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
    return firmwareSupportsCapability(
        identity.version(),
        Vtl15CagModuleFactory::instance()->moduleByName(identity.analyzerName()));
}

bool unitNeedsUpdate(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.isValid())
        return false;
    const QString required = firmwareRequirements(unit.medium().module()).fullFunctionality;
    return requirementOffered(required) && !firmwareMeets(versionOf(unit), required);
}

bool unitFirmwareTooOld(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.isValid())
        return true;
    const QString required = firmwareRequirements(unit.medium().module()).fullFunctionality;
    return !firmwareMeets(versionOf(unit), required);
}

bool unitHasLiveDataLayoutFirmware(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.isValid())
        return false;
    return firmwareMeets(versionOf(unit),
                         firmwareRequirements(unit.medium().module()).liveDataLayout);
}

bool unitR57UsesLiveDataLayout(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString model = unit.medium().module();
    return (model == modelNameOqtR57() || model == Vtl15CmgHQZR57ModuleId::name())
        && unitHasLiveDataLayoutFirmware(unit);
}

bool presentAnalyzerNeedsUpdate()
{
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
    return unitR57UsesLiveDataLayout(Vtl15CagUnitsTransfer::instance()->presentUnit());
}

} // namespace Vtl15
