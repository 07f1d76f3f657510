#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// What an analyzer unit's firmware and board allow, against the features of its installed model
// (found by the descriptor's module name; isSettingsRevisionSupported takes the first model that
// accepts the descriptor). Firmware texts and minima compare as version numbers ("10.00" is
// above "9.99", the R26 family's "FW" prefix is skipped); a minimum of "9.99" is never reached.
// The connection wizard asks them of its present unit, the remote-settings synchronizer of the
// unit it sends to. None of them changes anything; any thread once the models are installed.
//
// The model's minima, by the names of its features: full functionality is the recording format
// (minFirmwareRecordingFormat), the minimum firmware that of the fifty harmonics, extended norm
// and aggregation the norm option A and the TDD, the time plot the live mode, the settings
// revision the additional averaging, the averaging events the wave-shape and phase-jump events,
// IEEE 519 the norm option B; the automatic clamps hardware is autoProbeHardwareVersions.
//
// Without an installed model for the descriptor isFirmwareUpToDate answers true (there is no
// model to ask for an update) and every other check false (nothing can be confirmed).
class AnalyzerUnitChecks
{
public:
    // The clamps type code of the automatic probe selection, which needs its own hardware.
    static constexpr quint8 kAutomaticClampsType = 16;
    // The lowest transient threshold the restricted boards accept.
    static constexpr double kLowestRestrictedTransientThresholdV = 150.0;
    // The main averaging-time code whose events need their own firmware.
    static constexpr quint8 kHalfPeriodAveraging = 1;

    // True for the models without PIN (R57, DVX-R91, DVX-R91-PS, HQZ-R57, JMV-R91) and for a
    // model whose full functionality no firmware gives ("9.99"); otherwise the firmware reaches
    // the full functionality.
    static bool isFirmwareUpToDate(const Vtl15CmgAnalyzerUnit& unit);
    // A valid descriptor, an access code, and the firmware reaches the model's minimum.
    static bool isPresentAnalyzerSupported(const Vtl15CmgAnalyzerUnit& unit);
    static bool isExtendedNormSupported(const Vtl15CmgAnalyzerUnit& unit);
    static bool isExtendedAggregationSupported(const Vtl15CmgAnalyzerUnit& unit);
    // The firmware reaches the minimum of that clamps type (a type without one asks nothing).
    static bool isClampsTypeSupportedByFirmware(const Vtl15CmgAnalyzerUnit& unit,
                                                quint8 clampsType);
    // The automatic probe selection needs a board of the model's list (exact texts); every other
    // clamps type passes.
    static bool isClampsTypeSupportedByHardware(const Vtl15CmgAnalyzerUnit& unit,
                                                quint8 clampsType);
    // On the boards of the model's restricted list the threshold must be at least 150 V (NaN
    // fails); other boards take any threshold.
    static bool isTransientThresholdSupported(const Vtl15CmgAnalyzerUnit& unit, double thresholdV);
    static bool isTimeplotSupported(const Vtl15CmgAnalyzerUnit& unit);
    // The firmware reaches the averaging events, or the settings ask nothing of them: not both
    // the half-period averaging and one of the two events.
    static bool isAveragingEventsSupported(const Vtl15CmgAnalyzerUnit& unit, quint8 averaging,
                                           bool firstEvent, bool secondEvent);
    static bool isIeee519Supported(const Vtl15CmgAnalyzerUnit& unit);
    // A model without settings revisions passes; otherwise the version read from the firmware
    // text (one digit, a point, two digits, an optional "FW" before) reaches the revision's
    // minimum, and a text without such a version reaches none.
    static bool isSettingsRevisionSupported(const Vtl15CmgAnalyzerUnit& unit);

    // The firmware the unit needs for the program's full functionality: the highest firmware
    // minimum its model offers (a feature it never offers left aside), from which on the program
    // refuses the analyzer nothing as needing an update. Empty for a unit without a model or
    // whose model names no minimum.
    static QString neededFirmware(const Vtl15CmgAnalyzerUnit& unit);
    // The line of the "Analyzer needs update" message that names that firmware
    // ("Firmware 1.56 or later is needed."); empty when there is none to name.
    static QString neededFirmwareLine(const Vtl15CmgAnalyzerUnit& unit);
};

} // namespace Vtl15
