#pragma once

#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

class Vtl15IcgMainModule;
class Vtl15CmgAnalyzerUnit;
class Vtl15IeaArchiver;

// What firmware a model needs: from fullFunctionality on the program's full functionality is
// available. "9.99" means the model never offers it, "0.00" that every firmware does. (From which
// firmware the R57 types use their second layout of live data the installed models' feature
// tables say, LiveFeatureSets.)
struct FirmwareRequirements
{
    QString fullFunctionality = QStringLiteral("9.99");
};

// The requirements of a module by its module identifier. The model catalogue installs its
// lookup at start-up; without one (or for a module it does not know) every requirement is
// "9.99", so nothing is offered that no model promised.
using FirmwareRequirementsLookup = std::function<FirmwareRequirements(const QString& moduleId)>;
void setFirmwareRequirementsLookup(const FirmwareRequirementsLookup& lookup);
FirmwareRequirements firmwareRequirements(const QString& moduleId);

// Version texts ("1.30") compare as numbers, part by part: "1.29" is below "1.30" and "10.00"
// above "9.99"; the rule of the models' features (Vtl15ImgAnalyzerFeatures::isFirmwareReached).
// A text that is no version number never meets a requirement.
bool requirementOffered(const QString& required);
bool firmwareMeets(const QString& firmware, const QString& required);

// The model offers the capability at all (its requirement is not "9.99").
bool analyzerSupportsCapability(const Vtl15IcgMainModule* module);
bool analyzerSupportsCapability(const QString& moduleId);
// The firmware is at least the model's requirement (never for "9.99").
bool firmwareSupportsCapability(const QString& firmware, const Vtl15IcgMainModule* module);
bool firmwareSupportsCapability(const QString& firmware, const QString& moduleId);
// The same for the analyzer that made a recording: the identity stored in the archive names the
// model (its installed module) and the firmware. False for a recording without a readable
// identity or of a model no module is installed for.
bool recordingSupportsCapability(const Vtl15IeaArchiver& archive);

// The same questions about one analyzer unit (its descriptor's module and firmware version).
bool unitNeedsUpdate(const Vtl15CmgAnalyzerUnit& unit);
bool unitFirmwareTooOld(const Vtl15CmgAnalyzerUnit& unit);
bool unitHasLiveDataLayoutFirmware(const Vtl15CmgAnalyzerUnit& unit);
bool unitR57UsesLiveDataLayout(const Vtl15CmgAnalyzerUnit& unit);

// The questions about the connected analyzer (the present unit of the transfer units): false,
// true, false and false without one.
bool presentAnalyzerNeedsUpdate();
bool presentAnalyzerFirmwareTooOld();
bool presentAnalyzerHasLiveDataLayoutFirmware();
bool presentR57UsesLiveDataLayout();

} // namespace Vtl15
