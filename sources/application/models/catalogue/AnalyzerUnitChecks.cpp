/*
 * Answers whether an analyzer's firmware, board or model allows a function, and which firmware it
 * would need. Each question finds the model's module through the factory from the unit's medium,
 * takes the model's specs, and compares a minimum firmware text with the unit's own or looks for
 * its board in a list. Nothing is kept between calls. An unknown model fails the support checks,
 * but counts as up to date and gives an empty needed firmware.
 */
#include "AnalyzerUnitChecks.h"

#include "Vtl15AnalyzerType.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

using Features = Vtl15ImgAnalyzerFeatures;

// A null module gives a null description, so a failed lookup passes down the chain and callers
// test only the end result.
const Vtl15ImgModuleDescription* descriptionOf(const Vtl15IcgMainModule* module)
{
    return module ? module->moduleDescription() : nullptr;
}

// The description of the model named by the descriptor's module name.
const Vtl15ImgModuleDescription* namedDescription(const Vtl15CmgAnalyzerUnit& unit)
{
    return descriptionOf(Vtl15CagModuleFactory::instance()->moduleForAnalyzer(unit.medium()));
}

const Features* namedFeatures(const Vtl15CmgAnalyzerUnit& unit)
{
    const Vtl15ImgModuleDescription* description = namedDescription(unit);
    return description ? description->analyzerSpecs() : nullptr;
}

// The unit's firmware text reaches the minimum the model gives; false without a model.
bool reaches(const Vtl15CmgAnalyzerUnit& unit, QString (Features::*minimum)() const)
{
    const Features* features = namedFeatures(unit);
    // The null test must stay first, because the member pointer is called on features.
    return features
        && Features::isFirmwareReached(unit.medium().firmware(), (features->*minimum)());
}

// The models that connect without PIN keep their own firmware line: the program never asks
// them for an update.
bool isExemptFromUpdate(int analyzerType)
{
    return analyzerType == AnalyzerType_R57 || analyzerType == AnalyzerType_DvxR91
        || analyzerType == AnalyzerType_DvxR91ps || analyzerType == AnalyzerType_HqzR57
        || analyzerType == AnalyzerType_JmvR91;
}

} // namespace

bool AnalyzerUnitChecks::isFirmwareUpToDate(const Vtl15CmgAnalyzerUnit& unit)
{
    const Vtl15ImgModuleDescription* description = namedDescription(unit);
    // Unlike the support checks, this one answers true when no model is found; the null test also
    // guards the analyzerType() call after it.
    if (!description || isExemptFromUpdate(description->analyzerType()))
        return true;
    const Features* features = description->analyzerSpecs();
    if (!features)
        return true;
    // "9.99": no firmware of the model gives it, so no update would help.
    const QString minimum = features->minFirmwareRecordingFormat();
    return minimum == Features::neverFirmware()
        || Features::isFirmwareReached(unit.medium().firmware(), minimum);
}

bool AnalyzerUnitChecks::isPresentAnalyzerSupported(const Vtl15CmgAnalyzerUnit& unit)
{
    // A unit without a valid medium or a code fails here before any model lookup.
    return unit.medium().isValid() && !unit.code().isNull()
        && reaches(unit, &Features::minFirmwareFiftyHarmonics);
}

bool AnalyzerUnitChecks::isExtendedNormSupported(const Vtl15CmgAnalyzerUnit& unit)
{
    return reaches(unit, &Features::minFirmwareNormOptionA);
}

bool AnalyzerUnitChecks::isExtendedAggregationSupported(const Vtl15CmgAnalyzerUnit& unit)
{
    return reaches(unit, &Features::minFirmwareTdd);
}

bool AnalyzerUnitChecks::isClampsTypeSupportedByFirmware(const Vtl15CmgAnalyzerUnit& unit,
                                                         quint8 clampsType)
{
    const Features* features = namedFeatures(unit);
    return features
        && Features::isFirmwareReached(unit.medium().firmware(),
                                       features->minFirmwareForClamps(clampsType));
}

bool AnalyzerUnitChecks::isClampsTypeSupportedByHardware(const Vtl15CmgAnalyzerUnit& unit,
                                                         quint8 clampsType)
{
    const Features* features = namedFeatures(unit);
    if (!features)
        return false;
    // The board matters only for the automatic type; with any other type a known model is enough.
    return clampsType != kAutomaticClampsType
        || features->autoProbeHardwareVersions().contains(unit.medium().board(), Qt::CaseSensitive);
}

// A board outside the restricted list takes any threshold; a listed one needs at least
// kLowestRestrictedTransientThresholdV, the limit itself included.
bool AnalyzerUnitChecks::isTransientThresholdSupported(const Vtl15CmgAnalyzerUnit& unit,
                                                       double thresholdV)
{
    const Features* features = namedFeatures(unit);
    if (!features)
        return false;
    // Written so that a NaN threshold fails on the restricted boards.
    return !features->lowTransientThresholdUnsupportedHardware().contains(unit.medium().board(),
                                                                          Qt::CaseSensitive)
        || thresholdV >= kLowestRestrictedTransientThresholdV;
}

bool AnalyzerUnitChecks::isTimeplotSupported(const Vtl15CmgAnalyzerUnit& unit)
{
    return reaches(unit, &Features::minFirmwareLiveMode);
}

bool AnalyzerUnitChecks::isAveragingEventsSupported(const Vtl15CmgAnalyzerUnit& unit,
                                                    quint8 averaging, bool firstEvent,
                                                    bool secondEvent)
{
    // Needed on its own: reaches() is also false without a model, and the second condition below
    // would then answer true for any averaging but the half period.
    if (!namedFeatures(unit))
        return false;
    // Below the minimum firmware, only half-period averaging together with at least one of the two
    // events is refused; half period with neither event passes.
    return reaches(unit, &Features::minFirmwareWaveShapePhaseJump)
        || !(averaging == kHalfPeriodAveraging && (firstEvent || secondEvent));
}

bool AnalyzerUnitChecks::isIeee519Supported(const Vtl15CmgAnalyzerUnit& unit)
{
    return reaches(unit, &Features::minFirmwareNormOptionB);
}

bool AnalyzerUnitChecks::isSettingsRevisionSupported(const Vtl15CmgAnalyzerUnit& unit)
{
    // The lookup uses moduleAcceptingAnalyzer(), not the moduleForAnalyzer() behind
    // namedFeatures(), so that helper cannot simply replace it.
    const Vtl15ImgModuleDescription* description =
        descriptionOf(Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(unit.medium()));
    const Features* features = description ? description->analyzerSpecs() : nullptr;
    if (!features)
        return false;
    // A model without additional averaging passes whatever its firmware.
    if (!features->hasAdditionalAveraging())
        return true;
    // A text without a version ("1.2", "FW12.34") is older than every version.
    const QString version = unit.medium().firmwareVersion();
    return !version.isNull()
        && Features::isFirmwareReached(version, features->minFirmwareAdditionalAveraging());
}

QString AnalyzerUnitChecks::neededFirmware(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.isValid())
        return QString();
    const Features* features = namedFeatures(unit);
    if (!features)
        return QString();
    QString highest;
    for (int firmware = 0; firmware < Features::kFirmwareCount; ++firmware) {
        const QString minimum = features->minimumFirmware(Features::Firmware(firmware));
        // The never-reached minimum has to be skipped, or it would win as the highest.
        if (minimum.isEmpty() || minimum == Features::neverFirmware())
            continue;
        // Keeps the higher text: with minima 1.20, 2.10 and 1.50, highest goes from 1.20 to 2.10
        // and stays there, since 2.10 reaches 1.50.
        if (highest.isEmpty() || !Features::isFirmwareReached(highest, minimum))
            highest = minimum;
    }
    return highest;
}

QString AnalyzerUnitChecks::neededFirmwareLine(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString firmware = neededFirmware(unit);
    if (firmware.isEmpty())
        return QString();
    // The context names another class and must match the one in the translation files, or the
    // English text is shown. The firmware is filled in after translation, so the lookup uses the
    // text with %1.
    return QCoreApplication::translate("Vtl15::Vtl15CagDialogFactory",
                                       "Firmware %1 or later is needed.")
        .arg(firmware);
}

} // namespace Vtl15
