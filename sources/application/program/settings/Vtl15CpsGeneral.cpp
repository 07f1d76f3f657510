/*
 * Keeps the general settings of a measuring point as raw codes and derives from them the effective
 * voltages, averaging times, norm mode and the measures and channels on offer. Setters for the
 * frequency, start mode and clamps also run normalizeMains(), because the mains type has to fit
 * them. Most other limits are applied when a value is read, so a stored code the present analyzer
 * does not allow is kept and takes effect again once it is allowed. The analyzer and the norm
 * source are borrowed pointers that may be null; the queries then fall back to false, -1, NaN or
 * the stored code. Lookup tables are built on first use and shared between instances.
 */
#include "Vtl15CpsGeneral.h"

#include "Vtl15CmgVersion.h"
#include "Vtl15CpsTrackerNormSource.h"
#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15IpsNormSource.h"

#include "Norm.h"
#include "NormParameters.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Mains.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace Vtl15 {

namespace {

using NP = Norms::NormParameters;

constexpr quint8 kFrequencyDc = 2;
constexpr quint8 kClampsAuto = 16;
// Answer of eventChannelOf() when a measure has no channel at the given position.
constexpr quint8 kNoChannel = MeasureChannel_Unknown;
// Values of the passive power method. They decide in isPassivePowerPermitted() whether measures 6
// and 8 or measures 128 and 129 are offered.
constexpr int kBudeanuMethod = 0;
constexpr int kIeee1459Method = 1;
// Bounds a voltage before setNominalVoltageValue() casts it to int, since converting a double
// outside the int range is undefined.
constexpr double kLargestVoltageV = 1.0e6;
const QString kPolishLocale = QStringLiteral("pl_PL");

// A set of byte codes from single codes and inclusive ranges {first, last}.
QSet<quint8> codeSet(std::initializer_list<std::pair<int, int>> ranges)
{
    QSet<quint8> set;
    for (const auto& range : ranges) {
        // The counter is an int on purpose: a quint8 would wrap from 255 to 0 and never end a
        // range that reaches 255. The range {27, 29} adds 27, 28 and 29; a range whose first code
        // is larger than its last adds nothing.
        for (int code = range.first; code <= range.second; ++code)
            set.insert(quint8(code));
    }
    return set;
}

// Wraps a single code as a range of length one, so that codes and ranges can stand in the same
// list.
std::pair<int, int> one(int code)
{
    return {code, code};
}

// Mains types with a neutral conductor (the inverters' 1-phase system 14 and 3-phase 4-wire
// system 16 among them); the other valid codes have none.
const QSet<quint8>& neutralMains()
{
    static const QSet<quint8> set =
        codeSet({one(1), one(2), one(3), one(8), one(10), one(14), one(16)});
    return set;
}

// 1 to 12, and the inverters' systems 14 (1-phase), 15 (3-phase 3-wire) and 16 (3-phase 4-wire).
bool isValidMains(quint8 code)
{
    // Code 13 lies in the gap between the two ranges and is invalid, as is 0.
    return (code >= Mains_SinglePhase && code <= Mains_Transducer2PT) || (code >= 14 && code <= 16);
}

// Phase-to-neutral nominal voltage code -> phase-to-phase voltage in volts.
const Vtl15CmgMap<int, double>& phaseToPhaseTable()
{
    // Standard voltages are listed because multiplying by the square root of three does not hit
    // them: code 230 gives 400 and not 398.4. Codes 24, 48 and 72 have no row, so
    // phaseToPhaseVoltage() answers NaN for them.
    static const Vtl15CmgMap<int, double> table = Vtl15CmgMap<int, double>()
        << qMakePair(58, 100.0) << qMakePair(64, 110.0) << qMakePair(110, 190.0)
        << qMakePair(115, 200.0) << qMakePair(120, 208.0) << qMakePair(127, 220.0)
        << qMakePair(133, 230.0) << qMakePair(220, 380.0) << qMakePair(230, 400.0)
        << qMakePair(240, 415.0) << qMakePair(254, 440.0) << qMakePair(265, 460.0)
        << qMakePair(277, 480.0) << qMakePair(290, 500.0) << qMakePair(346, 600.0)
        << qMakePair(400, 690.0) << qMakePair(462, 800.0) << qMakePair(480, 830.0);
    return table;
}

// Codes that effectiveNominalVoltage() accepts. They are the AC values of the next table plus 24,
// 48 and 72; a code added to one of the voltage tables has to be added here as well.
const QSet<int>& nominalVoltageCodes()
{
    static const QSet<int> set{24,  48,  58,  64,  72,  110, 115, 120, 127, 133, 220,
                               230, 240, 254, 265, 277, 290, 346, 400, 462, 480};
    return set;
}

// Phase-to-neutral voltages accepted as they are on AC mains with a neutral.
const QSet<int>& acPhaseToNeutralValues()
{
    static const QSet<int> set{58,  64,  110, 115, 120, 127, 133, 220, 230,
                               240, 254, 265, 277, 290, 346, 400, 462, 480};
    return set;
}

// Phase-to-neutral voltages accepted as they are on DC mains with a neutral.
const QSet<int>& dcPhaseToNeutralValues()
{
    // 24, 48 and 72 are accepted on mains with a neutral at DC but not at AC.
    static const QSet<int> set{24, 48, 72, 120, 220};
    return set;
}

// Phase-to-phase voltage -> nominal voltage code, for mains without a neutral.
const Vtl15CmgMap<int, int>& phaseToPhaseCodes()
{
    // Not a plain inverse of phaseToPhaseTable(): 120 and 208 both lead to code 120, which reads
    // back as 208. The same number can also mean another code than on mains with a neutral, where
    // 110 is its own code while here it gives 64.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(24, 24) << qMakePair(48, 48) << qMakePair(72, 72) << qMakePair(100, 58)
        << qMakePair(110, 64) << qMakePair(120, 120) << qMakePair(190, 110) << qMakePair(200, 115)
        << qMakePair(208, 120) << qMakePair(220, 127) << qMakePair(230, 133) << qMakePair(380, 220)
        << qMakePair(400, 230) << qMakePair(415, 240) << qMakePair(440, 254) << qMakePair(460, 265)
        << qMakePair(480, 277) << qMakePair(500, 290) << qMakePair(600, 346) << qMakePair(690, 400)
        << qMakePair(800, 462) << qMakePair(830, 480);
    return table;
}

// Rows of phaseToPhaseCodes that differ at DC.
const Vtl15CmgMap<int, int>& phaseToPhaseCodesDc()
{
    // Consulted before phaseToPhaseCodes() at DC, where 220 V keeps code 220 instead of becoming
    // 127.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>() << qMakePair(220, 220);
    return table;
}

// Nominal frequency code -> Hz (NaN for DC).
const Vtl15CmgMap<quint8, double>& frequencyTable()
{
    // DC has a row of its own with NaN, so that it is told apart from an unknown code, which is
    // logged.
    static const Vtl15CmgMap<quint8, double> table = Vtl15CmgMap<quint8, double>()
        << qMakePair(quint8(0), 50.0) << qMakePair(quint8(1), 60.0)
        << qMakePair(quint8(2), invalidDouble());
    return table;
}

// Clamps type -> nominal current in amperes; automatic detection (16) has none.
const Vtl15CmgMap<quint8, double>& clampsCurrentTable()
{
    // Some types come in pairs 16 apart with the same current, such as 1 and 17 with 3000 A.
    // Automatic detection is listed with NaN so that it does not count as an invalid type.
    static const Vtl15CmgMap<quint8, double> table = Vtl15CmgMap<quint8, double>()
        << qMakePair(quint8(0), 0.0) << qMakePair(quint8(1), 3000.0)
        << qMakePair(quint8(17), 3000.0) << qMakePair(quint8(2), 1000.0)
        << qMakePair(quint8(3), 1000.0) << qMakePair(quint8(18), 1000.0)
        << qMakePair(quint8(19), 1000.0) << qMakePair(quint8(4), 10.0)
        << qMakePair(quint8(20), 10.0) << qMakePair(quint8(5), 100.0)
        << qMakePair(quint8(21), 100.0) << qMakePair(quint8(8), 6000.0)
        << qMakePair(quint8(24), 6000.0) << qMakePair(quint8(9), 1500.0)
        << qMakePair(quint8(25), 1500.0) << qMakePair(kClampsAuto, invalidDouble());
    return table;
}

// Registration mode read from an analyzer -> the additional averaging code it fixes.
const Vtl15CmgMap<int, quint8>& fixedAdditionalAveraging()
{
    // Must stay the exact inverse of registrationModeOfAdditional(): the setter writes a mode
    // through that table and additionalAveragingTime() reads it back through this one.
    static const Vtl15CmgMap<int, quint8> table = Vtl15CmgMap<int, quint8>()
        << qMakePair(4, quint8(Averaging_3s)) << qMakePair(7, quint8(Averaging_1s))
        << qMakePair(8, quint8(Averaging_5s)) << qMakePair(9, quint8(Averaging_10s))
        << qMakePair(10, quint8(Averaging_30s));
    return table;
}

// Additional averaging code -> the registration mode it selects.
const Vtl15CmgMap<quint8, int>& registrationModeOfAdditional()
{
    static const Vtl15CmgMap<quint8, int> table = Vtl15CmgMap<quint8, int>()
        << qMakePair(quint8(Averaging_1s), 7) << qMakePair(quint8(Averaging_3s), 4)
        << qMakePair(quint8(Averaging_5s), 8) << qMakePair(quint8(Averaging_10s), 9)
        << qMakePair(quint8(Averaging_30s), 10);
    return table;
}

// Additional averaging code -> micro-installations registration mode.
const Vtl15CmgMap<quint8, RegistrationStandardMode>& microinstallationModes()
{
    // 3 s has no row here, so a micro-installations norm with that averaging ends up as EN50160 in
    // registrationStandardMode().
    static const Vtl15CmgMap<quint8, RegistrationStandardMode> table =
        Vtl15CmgMap<quint8, RegistrationStandardMode>()
        << qMakePair(quint8(Averaging_1s), RegistrationStandardMode::Microinstallations_1s)
        << qMakePair(quint8(Averaging_5s), RegistrationStandardMode::Microinstallations_5s)
        << qMakePair(quint8(Averaging_10s), RegistrationStandardMode::Microinstallations_10s)
        << qMakePair(quint8(Averaging_30s), RegistrationStandardMode::Microinstallations_30s);
    return table;
}

// Analyzer types whose norm recording uses fixed averaging (R18 and the R26 family).
const QSet<int>& fixedAveragingAnalyzerTypes()
{
    static const QSet<int> set{0, 2, 3, 4};
    return set;
}

// Classes of measures for the channel of a recorded event.
const QSet<quint8>& voltageLikeMeasures()
{
    // This set and the three after it share no code, so the order in which eventChannelOf() tests
    // them does not matter. A new measure should be placed in just one of them.
    static const QSet<quint8> set = codeSet({one(0),
                                             one(2),
                                             one(4),
                                             one(15),
                                             one(20),
                                             one(22),
                                             {27, 29},
                                             one(31),
                                             {33, 35},
                                             one(37),
                                             {49, 50},
                                             one(235)});
    return set;
}

const QSet<quint8>& currentLikeMeasures()
{
    static const QSet<quint8> set =
        codeSet({one(1), one(3), one(16), one(21), {23, 24}, one(30), one(32)});
    return set;
}

const QSet<quint8>& powerLikeMeasures()
{
    static const QSet<quint8> set = codeSet({{5, 14},
                                             {17, 19},
                                             {25, 26},
                                             {45, 46},
                                             {112, 115},
                                             {128, 129},
                                             {195, 196},
                                             {203, 222},
                                             {236, 243},
                                             {245, 252}});
    return set;
}

const QSet<quint8>& phaseToPhaseMeasures()
{
    static const QSet<quint8> set = codeSet({one(202), one(234)});
    return set;
}

using ChannelRow = std::array<quint8, 9>;
// Indexed by the phase index of an event: 0 to 2 are the phases, 3 is N-PE, and 8 gives channel
// code 8. The positions between have no channel.
constexpr ChannelRow kEventChannelsWithNeutral{
    MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N,
    MeasureChannel_NPE, kNoChannel,         kNoChannel,
    kNoChannel,         kNoChannel,         8};
// Without a neutral the first three positions are phase pairs, and index 3 has no channel because
// there is no N-PE voltage.
constexpr ChannelRow kEventChannelsWithoutNeutral{
    MeasureChannel_L1L2, MeasureChannel_L2L3, MeasureChannel_L3L1, kNoChannel, kNoChannel,
    kNoChannel,          kNoChannel,          kNoChannel,          8};
// Index 3 is the neutral for current events but the total for power events in the row below.
constexpr std::array<quint8, 4> kEventChannelsCurrent{MeasureChannel_L1, MeasureChannel_L2,
                                                      MeasureChannel_L3, MeasureChannel_N};
constexpr std::array<quint8, 4> kEventChannelsPower{MeasureChannel_L1, MeasureChannel_L2,
                                                    MeasureChannel_L3, MeasureChannel_Total};

// Bounds-checked access: a negative index or one past the row gives kNoChannel, so a phase index
// can be passed in unchecked.
template <std::size_t N>
quint8 channelAt(const std::array<quint8, N>& row, int index)
{
    return (index >= 0 && index < int(N)) ? row[std::size_t(index)] : kNoChannel;
}

// Which availability rule a measure follows on the channels of the point.
enum class ChannelRule {
    // Also accepts channel L2 on mains with more than one phase.
    Voltage,        // measure 0
    VoltageWithNpe, // voltage channels, NPE when enabled
    CurrentWithN,   // current channels, N when enabled
    Frequency,
    Power,
    // Like Power, but with no channel on mains without a neutral and none on system 14.
    Dpf,
    HarmonicPower,
    Unbalance,
    TotalOnly,
    VoltagePlain,
    VoltageWithTotal,
    PhaseToPhase
};

// Measure -> rule used by isChannelAvailable(). Each code stands under one rule; a measure missing
// here is reported as having no channel at all, even if the analyzer supports it.
const Vtl15CmgMap<quint8, ChannelRule>& channelRules()
{
    static const Vtl15CmgMap<quint8, ChannelRule> table = [] {
        Vtl15CmgMap<quint8, ChannelRule> rules;
        // Expands the ranges to single codes, so that the lookup by measure is direct.
        const auto add = [&rules](ChannelRule rule, std::initializer_list<std::pair<int, int>> r) {
            for (quint8 code : codeSet(r))
                rules << qMakePair(code, rule);
        };
        add(ChannelRule::Voltage, {one(0)});
        add(ChannelRule::VoltageWithNpe,
            {one(2), one(15), one(20), one(22), one(29), one(31), one(35)});
        add(ChannelRule::CurrentWithN,
            {one(1), one(3), one(16), one(21), {23, 24}, one(30), one(32), one(51), one(197)});
        add(ChannelRule::Frequency, {one(4), one(235)});
        add(ChannelRule::Power,
            {{5, 8},
             {10, 14},
             {45, 46},
             {112, 115},
             {128, 129},
             {195, 196},
             {203, 222},
             {236, 243}});
        add(ChannelRule::Dpf, {one(9)});
        add(ChannelRule::HarmonicPower, {{17, 19}});
        add(ChannelRule::Unbalance, {{25, 26}, {245, 252}});
        add(ChannelRule::TotalOnly, {one(36)});
        add(ChannelRule::VoltagePlain, {{27, 28}, {33, 34}, {228, 229}});
        add(ChannelRule::VoltageWithTotal, {one(37)});
        add(ChannelRule::PhaseToPhase, {one(202), one(234)});
        return rules;
    }();
    return table;
}

// The mains types with a neutral apart from the single-phase codes 1 and 14. On these, power
// exists for each phase and as a total. The list has to follow neutralMains() when a type is
// added.
bool isSplitOrWyeWithNeutral(quint8 mains)
{
    return mains == 2 || mains == 3 || mains == 8 || mains == 10 || mains == 16;
}

} // namespace

// Norms come from the shared tracker until setNormSource() replaces it.
Vtl15CpsGeneral::Vtl15CpsGeneral(QObject* parent)
    : Vtl15Ipg(parent)
    , m_normSource(&Vtl15CpsTrackerNormSource::instance())
{
    bindMembers();
}

// QObject connections are not copied, so the new object has to bind its own member sections. The
// norm source set in the initializer list is replaced by the other object's in the assignment.
Vtl15CpsGeneral::Vtl15CpsGeneral(const Vtl15CpsGeneral& other)
    : Vtl15Ipg(other)
    , Vtl15IpsGeneral()
    , m_normSource(&Vtl15CpsTrackerNormSource::instance())
{
    bindMembers();
    *this = other;
}

// Passes changes of the three nested sections on to this object's slotDataChanged. Called once by
// each constructor; a second call would connect the signals twice.
void Vtl15CpsGeneral::bindMembers()
{
    connect(&m_voltageTransducer, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_currentTransducer, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_minimumCurrent, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

// Copies field by field and emits nothing itself, so a caller that needs listeners to react has to
// signal. A new field must be added here, and the copy constructor then carries it too.
Vtl15CpsGeneral& Vtl15CpsGeneral::operator=(const Vtl15CpsGeneral& other)
{
    if (this == &other)
        return *this;
    // The pointers are copied, not what they point to: both objects then read the same analyzer
    // and the same norm source, which must outlive both.
    m_analyzer = other.m_analyzer;
    m_normSource = other.m_normSource;
    m_mainsType = other.m_mainsType;
    m_nominalFrequencyCode = other.m_nominalFrequencyCode;
    m_startMode = other.m_startMode;
    m_clampsTypeStored = other.m_clampsTypeStored;
    m_averagingCode = other.m_averagingCode;
    m_additionalAveragingCode = other.m_additionalAveragingCode;
    m_harmonicsOrder = other.m_harmonicsOrder;
    m_en50160 = other.m_en50160;
    m_normName = other.m_normName;
    m_normBackedUp = other.m_normBackedUp;
    m_npeVoltage = other.m_npeVoltage;
    m_nCurrent = other.m_nCurrent;
    m_nCurrentCalculation = other.m_nCurrentCalculation;
    m_nominalVoltageCode = other.m_nominalVoltageCode;
    m_passivePowerMethod = other.m_passivePowerMethod;
    m_voltageAveragingCode = other.m_voltageAveragingCode;
    m_currentAveragingCode = other.m_currentAveragingCode;
    m_voltageTransducer = other.m_voltageTransducer;
    m_currentTransducer = other.m_currentTransducer;
    m_controlSignalUR1 = other.m_controlSignalUR1;
    m_controlSignalUR2 = other.m_controlSignalUR2;
    m_firmwareLevelA = other.m_firmwareLevelA;
    m_firmwareLevelB = other.m_firmwareLevelB;
    m_minimumCurrent = other.m_minimumCurrent;
    m_dataLayoutFlag = other.m_dataLayoutFlag;
    m_registrationModeRead = other.m_registrationModeRead;
    m_firmwareSupported = other.m_firmwareSupported;
    m_firmwareCapable = other.m_firmwareCapable;
    m_firmwareCurrent = other.m_firmwareCurrent;
    m_firmwareVersion = other.m_firmwareVersion;
    return *this;
}

// ---- writers ----

namespace {

// Writes the value if it differs and tells whether it did, which is the condition for the signal
// in the setters.
template <typename T>
bool store(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// The stored codes stay as they are; clampsType() and averagingTime() apply the limits of the new
// analyzer when they are read. Pointers are compared, so passing the same analyzer again gives no
// signal.
void Vtl15CpsGeneral::setAnalyzer(const Vtl15IpsAnalyzerCapabilities* analyzer)
{
    if (store(m_analyzer, analyzer))
        emit signalDataChanged();
}

const Vtl15IpsRecordingCapabilities* Vtl15CpsGeneral::analyzerRecordingCapabilities() const
{
    return m_analyzer != nullptr ? m_analyzer->recordingCapabilities() : nullptr;
}

// Emits no signal. With a null source the norm queries behave as if no norm were named.
void Vtl15CpsGeneral::setNormSource(const Vtl15IpsNormSource* source)
{
    m_normSource = source;
}

// Stores the code as given; applyMainsType() is the variant that fits it to the frequency and the
// clamps.
void Vtl15CpsGeneral::setMainsType(quint8 code)
{
    if (store(m_mainsType, code))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::applyMainsType(quint8 code)
{
    // Only the fitted result counts: a code that is fitted back to the stored one is no change.
    const quint8 before = m_mainsType;
    // The code has to be stored first, since normalizeMains() works on the member. Asking for
    // Mains_WyeAron with disallowed clamps while Mains_Wye is stored ends at Mains_Wye again and
    // gives no signal.
    m_mainsType = code;
    normalizeMains();
    if (m_mainsType != before)
        emit signalDataChanged();
}

// One signal for the stored code and the mains type it may have changed together.
void Vtl15CpsGeneral::setNominalFrequency(quint8 code)
{
    // The new frequency must be in place before the fitting, because the analyzer's answer on the
    // clamps type depends on it.
    bool changed = store(m_nominalFrequencyCode, code);
    // normalizeMains() stands on the left of the || so that it runs even when the code has
    // changed; the other order would skip it.
    changed = normalizeMains() || changed;
    if (changed)
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setStartMode(quint8 code)
{
    bool changed = store(m_startMode, code);
    changed = normalizeMains() || changed;
    if (changed)
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setClampsType(quint8 code)
{
    // The code is stored even if the analyzer does not allow it; clampsType() then reads 0.
    bool changed = store(m_clampsTypeStored, code);
    changed = normalizeMains() || changed;
    if (changed)
        emit signalDataChanged();
}

// Fits the mains type to the other settings and returns whether it changed, leaving the signal to
// the caller. It works one way: a type that was reduced does not come back when the cause is gone.
bool Vtl15CpsGeneral::normalizeMains()
{
    const quint8 before = m_mainsType;
    // DC leaves two systems: split phase stays, and each other type becomes single-phase.
    if (isDc())
        m_mainsType = m_mainsType == Mains_SplitPhase ? Mains_SplitPhase : Mains_SinglePhase;
    // Aron connections need clamps the analyzer allows and otherwise fall back to the plain delta
    // or wye. Without an analyzer no clamps type counts as allowed, so they fall back then too.
    if (!isClampsTypeAllowed()) {
        if (m_mainsType == Mains_DeltaAron)
            m_mainsType = Mains_Delta;
        else if (m_mainsType == Mains_WyeAron)
            m_mainsType = Mains_Wye;
    }
    return m_mainsType != before;
}

void Vtl15CpsGeneral::setAveragingTime(quint8 code)
{
    // While norm recording fixes the averaging, a new code is ignored; the stored one is kept for
    // when the norm is switched off.
    if (isFixedAveragingAnalyzer())
        return;
    if (store(m_averagingCode, code))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setAdditionalAveragingTime(quint8 code)
{
    bool changed = store(m_additionalAveragingCode, code);
    // The registration mode has to follow, since additionalAveragingTime() prefers it to the
    // stored code. With mode 7 left in place, choosing 3 s would still read as 1 s; here the mode
    // becomes 4. A code without a row leaves the mode unchanged.
    const auto mode = registrationModeOfAdditional().constFind(code);
    if (mode != registrationModeOfAdditional().constEnd())
        changed = store(m_registrationModeRead, mode.value()) || changed;
    if (changed)
        emit signalDataChanged();
}

// Stores without a signal, unlike most setters here; setNormBackedUp() does the same.
void Vtl15CpsGeneral::setHarmonicsOrder(int order)
{
    m_harmonicsOrder = order;
}

void Vtl15CpsGeneral::setEn50160(bool on)
{
    if (store(m_en50160, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setNormName(const QString& name)
{
    if (store(m_normName, name))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setNormBackedUp(bool backedUp)
{
    m_normBackedUp = backedUp;
}

void Vtl15CpsGeneral::setNpeVoltageEnabled(bool on)
{
    // Availability is tested first, so a request made while the voltage cannot be measured stores
    // nothing and leaves the earlier choice intact.
    if (isNpeVoltageAvailable() && store(m_npeVoltage, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setNCurrentEnabled(bool on)
{
    if (isNCurrentAvailable() && store(m_nCurrent, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setNCurrentCalculationEnabled(bool on)
{
    // Requires the N current to be enabled already, so it has to be set after setNCurrentEnabled()
    // when settings are loaded through the setters.
    if (isNCurrentCalculationAvailable() && store(m_nCurrentCalculation, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setNominalVoltage(int code)
{
    // An unknown code is stored too; it is noticed when effectiveNominalVoltage() reads it and
    // answers NaN.
    if (store(m_nominalVoltageCode, code))
        emit signalDataChanged();
}

// With a neutral the value is phase-to-neutral and is its own code; without one it is
// phase-to-phase and is looked up. Only exact whole volts of the tables are accepted.
void Vtl15CpsGeneral::setNominalVoltageValue(double volts)
{
    // Stays -1 until a table accepts the value. The tables hold positive codes, so the sign alone
    // tells a refusal.
    int code = -1;
    // The range is checked before the cast to int. NaN, infinities and fractions such as 230.5 are
    // refused instead of rounded.
    if (std::isfinite(volts) && std::fabs(volts) < kLargestVoltageV && std::trunc(volts) == volts) {
        const int value = int(volts);
        // The same number leads to different codes: 400 V gives code 400 with a neutral and code
        // 230 without one, so the mains type must be set before the voltage.
        if (mainsTypeHasNeutral(m_mainsType)) {
            const QSet<int>& accepted =
                isDc() ? dcPhaseToNeutralValues() : acPhaseToNeutralValues();
            if (accepted.contains(value))
                code = value;
        } else if (isDc() && phaseToPhaseCodesDc().contains(value)) {
            code = phaseToPhaseCodesDc().value(value);
        } else if (phaseToPhaseCodes().contains(value)) {
            code = phaseToPhaseCodes().value(value);
        }
    }
    if (code < 0) {
        qWarning() << "invalid nominal voltage value" << volts;
        return;
    }
    setNominalVoltage(code);
}

void Vtl15CpsGeneral::setPassivePowerMethod(int method)
{
    if (store(m_passivePowerMethod, method))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setVoltageAveragingTime(quint8 code)
{
    if (store(m_voltageAveragingCode, code))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setCurrentAveragingTime(quint8 code)
{
    if (store(m_currentAveragingCode, code))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setControlSignalUR1Enabled(bool on)
{
    if (store(m_controlSignalUR1, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setControlSignalUR2Enabled(bool on)
{
    if (store(m_controlSignalUR2, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setFirmwareLevelA(bool on)
{
    if (store(m_firmwareLevelA, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setFirmwareLevelB(bool on)
{
    if (store(m_firmwareLevelB, on))
        emit signalDataChanged();
}

void Vtl15CpsGeneral::setDataLayoutFlag(bool on)
{
    if (store(m_dataLayoutFlag, on))
        emit signalDataChanged();
}

// ---- derived queries ----

int Vtl15CpsGeneral::analyzerType() const
{
    // The -1 is in no set of analyzer types, so without an analyzer isFixedAveragingAnalyzer() is
    // false.
    return m_analyzer != nullptr ? m_analyzer->analyzerType() : -1;
}

// The analyzer decides for the pair of frequency and clamps type, so the same clamps may be
// allowed at one frequency and refused at another.
bool Vtl15CpsGeneral::isClampsTypeAllowed(quint8 clampsType) const
{
    return m_analyzer != nullptr
        && m_analyzer->allowsClampsType(m_nominalFrequencyCode, clampsType);
}

bool Vtl15CpsGeneral::isClampsTypeAllowed() const
{
    // Uses the stored code and not clampsType(), which calls this method and would recurse without
    // end.
    return isClampsTypeAllowed(m_clampsTypeStored);
}

// The type in effect: 0 stands in for a stored type that is not allowed, or for any type when
// there is no analyzer.
quint8 Vtl15CpsGeneral::clampsType() const
{
    return isClampsTypeAllowed() ? m_clampsTypeStored : quint8(0);
}

double Vtl15CpsGeneral::effectiveNominalVoltage(bool phaseToNeutral) const
{
    // A transducer in use replaces the nominal voltage by its primary, whatever phaseToNeutral
    // asks for. Equal primary and secondary change nothing, so the voltage code is used then. If
    // either value is NaN, the primary is still returned and may itself be NaN.
    if (m_voltageTransducer.isChecked()) {
        const double primary = m_voltageTransducer.primary();
        const double secondary = m_voltageTransducer.secondary();
        if (std::isnan(primary) || std::isnan(secondary) || primary != secondary)
            return primary;
    }
    if (!isNominalVoltageCode(m_nominalVoltageCode)) {
        qWarning() << "invalid nominal voltage:" << m_nominalVoltageCode;
        return invalidDouble();
    }
    // The code is the phase-to-neutral voltage in volts.
    if (phaseToNeutral)
        return m_nominalVoltageCode;
    // The two halves of a split phase are in opposition, so code 120 gives 240 V between them and
    // not the 208 V of a three-phase system.
    if (m_mainsType == Mains_SplitPhase)
        return 2.0 * m_nominalVoltageCode;
    return phaseToPhaseVoltage(m_nominalVoltageCode);
}

// The voltage the user names for this mains type: code 230 gives 230 V with a neutral and 400 V on
// a delta, unless a voltage transducer overrides it.
double Vtl15CpsGeneral::nominalVoltageOfMains() const
{
    return effectiveNominalVoltage(mainsTypeHasNeutral(m_mainsType));
}

double Vtl15CpsGeneral::effectiveNominalFrequency() const
{
    const auto it = frequencyTable().constFind(m_nominalFrequencyCode);
    if (it == frequencyTable().constEnd()) {
        qWarning() << "invalid nominal frequency:" << m_nominalFrequencyCode;
        return invalidDouble();
    }
    return it.value();
}

// Both conditions are needed: norm recording is on and the analyzer is one of the listed types.
bool Vtl15CpsGeneral::isFixedAveragingAnalyzer() const
{
    return m_en50160 && fixedAveragingAnalyzerTypes().contains(analyzerType());
}

quint8 Vtl15CpsGeneral::averagingTime(int kind) const
{
    // For kind 2 a registration mode that fixes the averaging wins, even over the fixed norm
    // averaging below. Any other mode goes on to the general rules.
    if (kind == 2) {
        const auto it = fixedAdditionalAveraging().constFind(m_registrationModeRead);
        if (it != fixedAdditionalAveraging().constEnd())
            return it.value();
    }
    // Kinds 1 and 3 take the norm's interval whatever code is stored: 15 minutes for NEC 22087,
    // otherwise 10 minutes.
    if (isFixedAveragingAnalyzer() || kind == 1 || kind == 3)
        return isNormNec22087() ? quint8(Averaging_15min) : quint8(Averaging_10min);

    // A null analyzer gives an empty list, which ends in the stored code being returned unchanged.
    const QList<quint8> permitted =
        m_analyzer != nullptr ? m_analyzer->averagingCodes() : QList<quint8>();
    if (permitted.contains(m_averagingCode))
        return m_averagingCode;
    // Searches from the end for a code below the stored one, which finds the nearest lower code if
    // the list ascends. With permitted codes 1, 3 and 5, a stored 4 gives 3, while a stored 0
    // finds nothing and gives the last code, 5.
    for (int i = permitted.size() - 1; i >= 0; --i) {
        if (permitted.at(i) < m_averagingCode)
            return permitted.at(i);
    }
    return permitted.isEmpty() ? m_averagingCode : permitted.last();
}

quint8 Vtl15CpsGeneral::voltageAveragingTime() const
{
    // Codes are compared, not times. The result cannot exceed the general averaging code, and it
    // drops with that code without the stored voltage code being changed.
    return qMin(averagingTime(0), m_voltageAveragingCode);
}

quint8 Vtl15CpsGeneral::currentAveragingTime() const
{
    return qMin(averagingTime(0), m_currentAveragingCode);
}

quint8 Vtl15CpsGeneral::additionalAveragingTime() const
{
    // The stored code counts just when the registration mode fixes none.
    return fixedAdditionalAveraging().value(m_registrationModeRead, m_additionalAveragingCode);
}

// Takes the type as an argument, so a type that is not the selected one can be asked for. The
// lookup does not ask the analyzer whether the type is allowed.
double Vtl15CpsGeneral::clampsNominalCurrent(quint8 clampsType) const
{
    const auto it = clampsCurrentTable().constFind(clampsType);
    if (it == clampsCurrentTable().constEnd()) {
        qWarning() << "invalid clamps type" << clampsType;
        return invalidDouble();
    }
    // The clamps sit on the secondary side, so the ratio scales their range: type 4 with 10 A and
    // a ratio of 20 gives 200 A. Automatic detection stays NaN.
    if (m_currentTransducer.isChecked())
        return it.value() * m_currentTransducer.ratio();
    return it.value();
}

// Needs an analyzer that can measure it, mains with a neutral, and AC. The stored flag is read
// through isNpeVoltageEnabled(), which hides it while one of these is missing.
bool Vtl15CpsGeneral::isNpeVoltageAvailable() const
{
    return m_analyzer != nullptr && m_analyzer->isNpeVoltageMeasurable()
        && mainsTypeHasNeutral(m_mainsType) && !isDc();
}

bool Vtl15CpsGeneral::isNpeVoltageEnabled() const
{
    return isNpeVoltageAvailable() && m_npeVoltage;
}

// Looks at the stored clamps code and not at clampsType(), so it gives an answer without an
// analyzer as well.
bool Vtl15CpsGeneral::isNCurrentAvailable() const
{
    return mainsTypeHasNeutral(m_mainsType) && !isDc() && m_clampsTypeStored != 0;
}

bool Vtl15CpsGeneral::isNCurrentEnabled() const
{
    return isNCurrentAvailable() && m_nCurrent;
}

// The user has a choice only if the N current is recorded and the analyzer leaves it open; an
// analyzer that always calculates it offers none.
bool Vtl15CpsGeneral::isNCurrentCalculationAvailable() const
{
    return isNCurrentEnabled() && m_analyzer != nullptr
        && m_analyzer->isNCurrentCalculationSelectable()
        && !m_analyzer->isNCurrentAlwaysCalculated();
}

bool Vtl15CpsGeneral::isNCurrentCalculationEnabled() const
{
    // Comes before the availability test, which is false for such an analyzer; the stored flag has
    // no say here.
    if (m_analyzer != nullptr && m_analyzer->isNCurrentAlwaysCalculated())
        return true;
    return isNCurrentCalculationAvailable() && m_nCurrentCalculation;
}

bool Vtl15CpsGeneral::isFirmwareAtLeastSpecVersion() const
{
    return m_analyzer != nullptr
        && Vtl15CmgVersion::isTextAtLeast(m_firmwareVersion, m_analyzer->requiredFirmwareVersion());
}

int Vtl15CpsGeneral::measureSetCode(int kind) const
{
    const bool normKind = kind == 1 || kind == 2 || kind == 3;
    // The averaging decides the set when norm recording is off, or when the firmware is supported
    // and the kind is not one of the norm kinds 1 to 3. In all other cases the norm sets 2 and 3
    // below apply.
    if (!m_en50160 || (m_firmwareSupported && !normKind)) {
        if (m_averagingCode == Averaging_HalfPeriod)
            return 0;
        if (m_averagingCode == Averaging_200ms)
            return 1;
        return 4;
    }
    // An analyzer that states support for the norm set gets 3 at once; otherwise the firmware
    // version has to reach the analyzer's norm set version, and an older one gives 2.
    if (m_analyzer != nullptr && m_analyzer->isNormSetSupported())
        return 3;
    const QString normSetVersion = m_analyzer != nullptr ? m_analyzer->normSetVersion() : QString();
    return Vtl15CmgVersion::isTextAtLeast(m_firmwareVersion, normSetVersion) ? 3 : 2;
}

// The first match wins, so the order matters for a norm with several features: a Polish norm with
// extended unbalance and 15-minute registration is Polish and not GOST.
RegistrationStandardMode Vtl15CpsGeneral::registrationStandardMode() const
{
    if (!m_en50160)
        return RegistrationStandardMode::Disabled;
    if (isNormPolish())
        return RegistrationStandardMode::Polish;
    if (isNormUnbalanceExtended() && isNormFifteenMinutesRegistration())
        return RegistrationStandardMode::GOST;
    if (isNormIeee519())
        return RegistrationStandardMode::IEEE_519;
    if (isNormFrequencyInterval())
        return RegistrationStandardMode::Chilean;
    if (isNormNec22087())
        return RegistrationStandardMode::NEC22087;
    if (isNormMicroinstallations()) {
        // An additional averaging without a micro-installations mode, such as 3 s, leaves this
        // branch and ends in EN50160.
        const auto it = microinstallationModes().constFind(additionalAveragingTime());
        if (it != microinstallationModes().constEnd())
            return it.value();
    }
    return RegistrationStandardMode::EN50160;
}

// ---- norm queries ----

const Norm* Vtl15CpsGeneral::namedNorm() const
{
    // The norm is looked up by name at each call and no pointer is kept, so a replaced source
    // takes effect at once. Callers must handle null, which stands for no name or no source.
    if (m_normName.isEmpty() || m_normSource == nullptr)
        return nullptr;
    return m_normSource->norm(m_normName);
}

// False when no norm is found, so each query built on it treats a missing norm as one without the
// feature.
bool Vtl15CpsGeneral::hasNormParameter(int type) const
{
    const Norm* norm = namedNorm();
    return norm != nullptr && norm->availability().isAvailable(NP::Type(type));
}

bool Vtl15CpsGeneral::isNormVoltagePercentile() const
{
    return hasNormParameter(NP::VoltagePercentile);
}

// Micro-installations norms are excluded here and in isNormHarmonicsExtended(), even if they carry
// the same harmonic parameters. This query is the stricter of the two, as it also requires the
// thresholds.
bool Vtl15CpsGeneral::isNormHarmonicsExtendedThresholds() const
{
    return hasNormParameter(NP::VoltageHarmonicsExtendedThresholds)
        && hasNormParameter(NP::VoltageHarmonicsExtended)
        && !hasNormParameter(NP::Microinstallations);
}

bool Vtl15CpsGeneral::isNormHarmonicsExtended() const
{
    return hasNormParameter(NP::VoltageHarmonicsExtended)
        && !hasNormParameter(NP::Microinstallations);
}

bool Vtl15CpsGeneral::isNormMicroinstallations() const
{
    return hasNormParameter(NP::Microinstallations);
}

// Needs both the week and the partial limits. A norm marked EcuadorianEn50160 is left out even if
// it has them, and is found through its own query.
bool Vtl15CpsGeneral::isNormFrequencyNoSync() const
{
    return hasNormParameter(NP::FrequencyNoSyncWeek) && hasNormParameter(NP::FrequencyNoSyncPartial)
        && !hasNormParameter(NP::EcuadorianEn50160);
}

// All four limits are required, negative and zero sequence for week and partial; a norm with just
// some of them does not count.
bool Vtl15CpsGeneral::isNormUnbalanceExtended() const
{
    return hasNormParameter(NP::UnbalanceNegativePartial)
        && hasNormParameter(NP::UnbalanceNegativeWeek) && hasNormParameter(NP::UnbalanceZeroPartial)
        && hasNormParameter(NP::UnbalanceZeroWeek);
}

// Recognizes the norm by three parameters together; registrationStandardMode() maps this
// combination to Chilean.
bool Vtl15CpsGeneral::isNormFrequencyInterval() const
{
    return hasNormParameter(NP::FrequencyInterval) && hasNormParameter(NP::PstPartial)
        && hasNormParameter(NP::VoltageHarmonicsExtendedThresholds);
}

bool Vtl15CpsGeneral::isNormOddHarmonics() const
{
    return hasNormParameter(NP::OddHarmonics) && !hasNormParameter(NP::IEEE519);
}

bool Vtl15CpsGeneral::isNormNec22087() const
{
    return hasNormParameter(NP::Nec22087);
}

bool Vtl15CpsGeneral::isNormEcuadorianEn50160() const
{
    return hasNormParameter(NP::EcuadorianEn50160);
}

bool Vtl15CpsGeneral::isNormIeee519() const
{
    return hasNormParameter(NP::IEEE519);
}

// Read from a flag of the norm itself and not from its parameter availability, so it does not go
// through hasNormParameter().
bool Vtl15CpsGeneral::isNormPowerFifteenMinutes() const
{
    const Norm* norm = namedNorm();
    return norm != nullptr && norm->fifteenMinutesPowerRegistration();
}

bool Vtl15CpsGeneral::isNormTanPhiFifteenMinutes() const
{
    const Norm* norm = namedNorm();
    return norm != nullptr && norm->fifteenMinutesTanPhiRegistration();
}

bool Vtl15CpsGeneral::isNormFifteenMinutesRegistration() const
{
    return isNormPowerFifteenMinutes() || isNormTanPhiFifteenMinutes();
}

bool Vtl15CpsGeneral::isNormPolish() const
{
    // Micro-installations norms are kept out even if their country is Poland, so that
    // registrationStandardMode() reaches their own branch further down.
    if (m_normName.isEmpty() || m_normSource == nullptr || isNormMicroinstallations())
        return false;
    return m_normSource->countryOfNorm(m_normName) == kPolishLocale;
}

// ---- measure and channel availability ----

quint8 Vtl15CpsGeneral::eventChannelOf(quint8 mainsType, quint8 measure, int phaseIndex) const
{
    // The mains type is the argument and not the stored one, so an event can be resolved for the
    // mains it was recorded with. Measure 0 at phase index 1 gives L2-N on a wye with neutral and
    // L2-L3 on a delta.
    if (voltageLikeMeasures().contains(measure)) {
        return channelAt(mainsTypeHasNeutral(mainsType) ? kEventChannelsWithNeutral
                                                        : kEventChannelsWithoutNeutral,
                         phaseIndex);
    }
    // These measures exist between phases whatever the mains type, so index 3 has no channel for
    // them.
    if (phaseToPhaseMeasures().contains(measure))
        return channelAt(kEventChannelsWithoutNeutral, phaseIndex);
    if (currentLikeMeasures().contains(measure))
        return channelAt(kEventChannelsCurrent, phaseIndex);
    if (powerLikeMeasures().contains(measure))
        return channelAt(kEventChannelsPower, phaseIndex);
    return kNoChannel;
}

bool Vtl15CpsGeneral::isMeasureSupported(quint8 measure) const
{
    return m_analyzer != nullptr && m_analyzer->supportedMeasures().contains(measure);
}

bool Vtl15CpsGeneral::isMeasureAllowedByClamps(quint8 clampsType, quint8 measure) const
{
    // Measures that need no current pass with any clamps. The others, power among them, need a
    // type the analyzer allows.
    return !currentMeasures().contains(measure) || isClampsTypeAllowed(clampsType);
}

bool Vtl15CpsGeneral::isPassivePowerPermitted(quint8 measure, int method) const
{
    // The two pairs exclude each other: measures 6 and 8 go with one method, 128 and 129 with the
    // other. Other measures do not depend on the method.
    if (measure == 6 || measure == 8)
        return method == kBudeanuMethod;
    if (measure == 128 || measure == 129)
        return method == kIeee1459Method;
    return true;
}

bool Vtl15CpsGeneral::isMeasureAvailableWith(quint8 measure, int method) const
{
    // clampsType() already replaces a disallowed type by 0, so what is asked here is whether the
    // analyzer allows type 0 in that case.
    return isMeasureSupported(measure) && isMeasureAllowedByClamps(clampsType(), measure)
        && isPassivePowerPermitted(measure, method);
}

bool Vtl15CpsGeneral::isMeasureAvailable(quint8 measure) const
{
    return isMeasureAvailableWith(measure, m_passivePowerMethod);
}

bool Vtl15CpsGeneral::isMeasureAvailableForNorm(quint8 measure) const
{
    // Norm recording ignores the user's method: 128 and 129 can be available and 6 and 8 cannot.
    return isMeasureAvailableWith(measure, kIeee1459Method);
}

QSet<quint8> Vtl15CpsGeneral::measuresAllowedByClamps() const
{
    QSet<quint8> allowed;
    for (quint8 measure : currentMeasures()) {
        // The clamps test has the same outcome for each current measure, so the result is either
        // the whole set or empty. It uses the stored type, not the fallback to 0.
        if (isMeasureAllowedByClamps(m_clampsTypeStored, measure))
            allowed.insert(measure);
    }
    return allowed;
}

namespace {

// The channels of a mains type, held without allocating: the availability queries ask for them
// thousands of times while a settings file is written, and a list for each answer made that
// the bulk of the writing.
class ChannelSet final
{
public:
    // Has no bounds check; channelsOf() adds three phases, one neutral and one total at most,
    // which fills the array exactly. A further channel needs a larger array.
    void add(MeasureChannel channel) { m_channels[std::size_t(m_count++)] = channel; }
    bool contains(MeasureChannel channel) const
    {
        return std::find(begin(), end(), channel) != end();
    }
    const MeasureChannel* begin() const { return m_channels.data(); }
    const MeasureChannel* end() const { return m_channels.data() + m_count; }

private:
    // Three phases or phase pairs, the neutral and the total at most.
    std::array<MeasureChannel, 5> m_channels{};
    int m_count = 0;
};

// Names the channels of a mains type in the order phases, neutral, total. The voltage flag picks
// the naming: L1-N or L1-L2 and N-PE for voltages, L1 and N for currents and power.
ChannelSet channelsOf(quint8 mainsType, bool withN, bool withTotal, bool voltage)
{
    ChannelSet channels;
    if (mainsType == Mains_SinglePhase || mainsType == 14) {
        channels.add(voltage ? MeasureChannel_L1N : MeasureChannel_L1);
    } else if (mainsType == Mains_SplitPhase) {
        channels.add(voltage ? MeasureChannel_L1N : MeasureChannel_L1);
        channels.add(voltage ? MeasureChannel_L2N : MeasureChannel_L2);
    } else if (mainsType == Mains_WyeN || mainsType == Mains_WyeWithoutV2
               || mainsType == Mains_Transducer4P || mainsType == 16) {
        channels.add(voltage ? MeasureChannel_L1N : MeasureChannel_L1);
        channels.add(voltage ? MeasureChannel_L2N : MeasureChannel_L2);
        channels.add(voltage ? MeasureChannel_L3N : MeasureChannel_L3);
    } else if (isValidMains(mainsType)) {
        // The remaining valid types have no neutral: their voltages lie between phases, while
        // currents still belong to single phases.
        channels.add(voltage ? MeasureChannel_L1L2 : MeasureChannel_L1);
        channels.add(voltage ? MeasureChannel_L2L3 : MeasureChannel_L2);
        channels.add(voltage ? MeasureChannel_L3L1 : MeasureChannel_L3);
    } else {
        // An unknown type has no phase channels, but the neutral and the total are still added if
        // asked for.
        qWarning() << "invalid mainsType" << mainsType;
    }
    if (withN)
        channels.add(voltage ? MeasureChannel_NPE : MeasureChannel_N);
    if (withTotal)
        channels.add(MeasureChannel_Total);
    return channels;
}

} // namespace

// Copies the set into a list for callers outside this file; the availability checks use
// channelsOf() directly and avoid the allocation.
QList<MeasureChannel> Vtl15CpsGeneral::channelSet(quint8 mainsType, bool withN, bool withTotal,
                                                  bool voltage) const
{
    QList<MeasureChannel> channels;
    for (const MeasureChannel channel : channelsOf(mainsType, withN, withTotal, voltage))
        channels << channel;
    return channels;
}

bool Vtl15CpsGeneral::isChannelAvailable(quint8 measure, MeasureChannel channel) const
{
    // A measure without a rule has no channel. Support by the analyzer and the clamps is not
    // tested here; isMeasureAvailable() answers that.
    const auto rule = channelRules().constFind(measure);
    if (rule == channelRules().constEnd())
        return false;
    const quint8 mains = m_mainsType;
    switch (rule.value()) {
    case ChannelRule::Voltage:
        // Accepted in addition to the voltage channels proper, whose second phase is L2-N or
        // L2-L3. Single-phase mains have no second phase, so it does not apply to them.
        if (channel == MeasureChannel_L2 && mains != Mains_SinglePhase && mains != 14)
            return true;
        return channelsOf(mains, isNpeVoltageEnabled(), false, true).contains(channel);
    case ChannelRule::VoltageWithNpe:
        return channelsOf(mains, isNpeVoltageEnabled(), false, true).contains(channel);
    case ChannelRule::CurrentWithN:
        return channelsOf(mains, isNCurrentEnabled(), false, false).contains(channel);
    case ChannelRule::Frequency:
        if (!isValidMains(mains))
            return false;
        // Frequency is reported on one channel, the first voltage of the system.
        return channel == (mainsTypeHasNeutral(mains) ? MeasureChannel_L1N : MeasureChannel_L1L2);
    case ChannelRule::Power:
        if (mains == Mains_SinglePhase || mains == 14)
            return channel == MeasureChannel_L1;
        // With a neutral each phase has its own power next to the total. Without one the phases
        // cannot be separated, so the total is left.
        if (isSplitOrWyeWithNeutral(mains))
            return channelsOf(mains, false, true, false).contains(channel);
        return channel == MeasureChannel_Total;
    case ChannelRule::Dpf:
        if (mains == Mains_SinglePhase)
            return channel == MeasureChannel_L1;
        if (isSplitOrWyeWithNeutral(mains))
            return channelsOf(mains, false, true, false).contains(channel);
        return false;
    case ChannelRule::HarmonicPower:
        // The phases without a total, and nothing on mains without a neutral or on system 14.
        return (mains == Mains_SinglePhase || isSplitOrWyeWithNeutral(mains))
            && channelsOf(mains, false, false, false).contains(channel);
    case ChannelRule::Unbalance:
        // The inverters' 3-phase 4-wire system has its sequences as the wye has.
        return ((mains >= Mains_WyeN && mains <= Mains_Transducer2PT) || mains == 16)
            && channel == MeasureChannel_Total;
    case ChannelRule::TotalOnly: return channel == MeasureChannel_Total;
    case ChannelRule::VoltagePlain: return channelsOf(mains, false, false, true).contains(channel);
    case ChannelRule::VoltageWithTotal:
        return channelsOf(mains, false, true, true).contains(channel);
    case ChannelRule::PhaseToPhase:
        // Mains without a neutral answer false, since their ordinary voltage channels are the
        // phase pairs already.
        if (mains == Mains_WyeN || mains == Mains_WyeWithoutV2 || mains == Mains_Transducer4P)
            return channel == MeasureChannel_L1L2 || channel == MeasureChannel_L2L3
                || channel == MeasureChannel_L3L1;
        if (mains == Mains_SplitPhase)
            return channel == MeasureChannel_L1L2;
        return false;
    }
    return false;
}

// ---- code tables ----

bool Vtl15CpsGeneral::mainsTypeHasNeutral(quint8 code)
{
    // An invalid code is logged and counts as having no neutral, so callers go on with the
    // phase-to-phase rules.
    if (!isValidMains(code)) {
        qWarning() << "invalid mains type" << code;
        return false;
    }
    return neutralMains().contains(code);
}

bool Vtl15CpsGeneral::isNominalVoltageCode(int code)
{
    return nominalVoltageCodes().contains(code);
}

double Vtl15CpsGeneral::phaseToPhaseVoltage(int code)
{
    // Logs and answers NaN for a code without a row, so the result must be checked before it is
    // used in arithmetic.
    const auto it = phaseToPhaseTable().constFind(code);
    if (it == phaseToPhaseTable().constEnd()) {
        qWarning() << "invalid nominal voltage:" << code;
        return invalidDouble();
    }
    return it.value();
}

const QSet<quint8>& Vtl15CpsGeneral::currentMeasures()
{
    // Measures that need current clamps, power and energy included, which is why
    // isMeasureAllowedByClamps() withholds them together. It shares no code with
    // voltageMeasures().
    static const QSet<quint8> set = codeSet({one(1),
                                             one(3),
                                             {5, 14},
                                             {16, 19},
                                             one(21),
                                             {23, 24},
                                             one(26),
                                             one(30),
                                             one(32),
                                             {45, 46},
                                             one(51),
                                             {112, 115},
                                             {128, 129},
                                             {195, 197},
                                             {203, 222},
                                             {225, 227},
                                             one(233),
                                             {236, 243},
                                             {249, 252}});
    return set;
}

const QSet<quint8>& Vtl15CpsGeneral::voltageMeasures()
{
    // A measure such as 36 is in neither this set nor currentMeasures(), so absence from one does
    // not imply presence in the other.
    static const QSet<quint8> set = codeSet({one(0),
                                             one(2),
                                             one(4),
                                             one(15),
                                             one(20),
                                             one(22),
                                             one(25),
                                             {27, 29},
                                             one(31),
                                             {33, 35},
                                             {37, 38},
                                             one(202),
                                             one(224),
                                             {228, 229},
                                             one(232),
                                             {234, 235},
                                             {245, 248}});
    return set;
}

const QSet<quint8>& Vtl15CpsGeneral::unbalanceMeasures()
{
    // Cuts across the two sets above: 25 and 248 are voltage measures, 26 and 252 are current
    // measures and so depend on the clamps.
    static const QSet<quint8> set = codeSet({{25, 26}, one(248), one(252)});
    return set;
}

} // namespace Vtl15
