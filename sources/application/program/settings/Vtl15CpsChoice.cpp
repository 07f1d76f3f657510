/*
 * Builds the lists of values that the settings pages offer, computed afresh so that they follow
 * the current general section. Some lists come straight from the capabilities that
 * recordingCapabilities() resolves. Nominal frequencies, nominal voltages, clamps and short
 * averaging times are worked out here from the analyzer type, mains system, norm and main
 * averaging. Nothing is cached or signalled, so a page has to ask again after the general section
 * changes.
 */
#include "Vtl15CpsChoice.h"

#include "Vtl15AnalyzerType.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15IpsModelList.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include "NormTracker.h"

#include <algorithm>
#include <array>

namespace Vtl15 {

// Resolved on each call instead of being stored, so a change of analyzer in the general section
// takes effect at once unless capabilities were set explicitly.
const Vtl15IpsRecordingCapabilities* Vtl15CpsChoice::recordingCapabilities() const
{
    if (m_recordingCapabilities != nullptr)
        return m_recordingCapabilities;
    return m_general != nullptr ? m_general->analyzerRecordingCapabilities() : nullptr;
}

namespace {

constexpr quint8 kFrequency50Hz = 0;
constexpr quint8 kFrequency60Hz = 1;
constexpr quint8 kFrequencyDc = 2;
constexpr quint8 kNoClamps = 0;
constexpr quint8 kHalfPeriodAveraging = 1;
constexpr quint8 kLongestShortAveraging = 6;

// Analyzer types that also measure DC mains.
constexpr std::array<int, 2> kDcAnalyzerTypes = {{AnalyzerType_R57, AnalyzerType_HqzR57}};

constexpr std::array<int, 5> kDcNominalVoltagesV = {{24, 48, 72, 120, 220}};
// 58 V only for DC-capable analyzers, 480 V only for mains types other than 4 to 7.
constexpr int kLowestAcNominalVoltageV = 58;
constexpr std::array<int, 16> kAcNominalVoltagesV = {
    {64, 110, 115, 120, 127, 133, 220, 230, 240, 254, 265, 277, 290, 346, 400, 462}};
constexpr int kHighestAcNominalVoltageV = 480;

bool isMainsWithoutHighestVoltage(quint8 mains)
{
    return mains >= 4 && mains <= 7;
}

// For these mains codes "no clamps" is refused before the norm is even looked at.
bool isMainsWithoutClampsChoice(quint8 mains)
{
    return mains == 6 || mains == 7 || mains == 12;
}

} // namespace

Vtl15CpsChoice::Vtl15CpsChoice(const Vtl15CpsGeneral* general, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
{
}

// Tells what the analyzer type can measure. Whether the point is set to DC is a separate question,
// answered by m_general->isDc(), and nominalVoltages() needs both answers.
bool Vtl15CpsChoice::isDcAnalyzer() const
{
    if (!m_general)
        return false;
    const int type = m_general->analyzerType();
    return std::find(kDcAnalyzerTypes.begin(), kDcAnalyzerTypes.end(), type)
        != kDcAnalyzerTypes.end();
}

QList<quint8> Vtl15CpsChoice::mainsTypes() const
{
    // Both objects are needed, because the capabilities filter their mains types by the point's DC
    // setting and clamps permission.
    if (!m_general || !recordingCapabilities())
        return {};
    return recordingCapabilities()->mainsTypes(m_general->isDc(), m_general->isClampsTypeAllowed());
}

QList<quint8> Vtl15CpsChoice::averagingTimes() const
{
    return recordingCapabilities() ? recordingCapabilities()->averagingTimes() : QList<quint8>();
}

QList<quint8> Vtl15CpsChoice::additionalAveragingTimes() const
{
    return recordingCapabilities() ? recordingCapabilities()->additionalAveragingTimes()
                                   : QList<quint8>();
}

QList<int> Vtl15CpsChoice::thdCalculations() const
{
    return recordingCapabilities() ? recordingCapabilities()->thdCalculations() : QList<int>();
}

QList<quint8> Vtl15CpsChoice::startModes() const
{
    return recordingCapabilities() ? recordingCapabilities()->startModes() : QList<quint8>();
}

QList<int> Vtl15CpsChoice::transientsSamplingFrequencies() const
{
    return recordingCapabilities() ? recordingCapabilities()->transientsSamplingFrequencies()
                                   : QList<int>();
}

QList<quint8> Vtl15CpsChoice::nominalFrequencies() const
{
    QList<quint8> frequencies{kFrequency50Hz, kFrequency60Hz};
    if (isDcAnalyzer())
        frequencies.append(kFrequencyDc);
    return frequencies;
}

QList<int> Vtl15CpsChoice::nominalVoltages() const
{
    // The list stays in ascending order because 58 V is added before the common values and 480 V
    // after them. A DC-capable analyzer on AC gets 18 values with mains type 3, but 17 with mains
    // type 5, where 480 V is left out.
    QList<int> voltages;
    const bool dcAnalyzer = isDcAnalyzer();
    if (dcAnalyzer && m_general->isDc()) {
        for (int volts : kDcNominalVoltagesV)
            voltages.append(volts);
        return voltages;
    }
    if (dcAnalyzer)
        voltages.append(kLowestAcNominalVoltageV);
    for (int volts : kAcNominalVoltagesV)
        voltages.append(volts);
    // Without a general section the mains type is unknown and 480 V stays in the list.
    if (!m_general || !isMainsWithoutHighestVoltage(m_general->mainsType()))
        voltages.append(kHighestAcNominalVoltageV);
    return voltages;
}

// Needs a general section: m_general is used without a test, so callers check it first, as
// clampsTypes() does.
bool Vtl15CpsChoice::isNoClampsAllowed() const
{
    if (isMainsWithoutClampsChoice(m_general->mainsType()))
        return false;
    if (!m_general->isEn50160())
        return true;
    if (m_general->isNormPolish() || m_general->isNormMicroinstallations()
        || m_general->isNormIeee519() || m_general->isNormFrequencyInterval()
        || m_general->isNormNec22087())
        return false;
    // Extended unbalance alone still allows "no clamps"; it is refused only when a fifteen-minute
    // power or tan phi norm is set as well.
    return !m_general->isNormUnbalanceExtended()
        || (!m_general->isNormPowerFifteenMinutes() && !m_general->isNormTanPhiFifteenMinutes());
}

QList<quint8> Vtl15CpsChoice::clampsTypes() const
{
    QList<quint8> types;
    if (!m_general)
        return types;
    if (isNoClampsAllowed())
        types.append(kNoClamps);
    // Without an analyzer the list holds at most the "no clamps" entry.
    if (const Vtl15IpsAnalyzerCapabilities* analyzer = m_general->analyzer()) {
        for (quint8 type : analyzer->clampsTypes(m_general->nominalFrequencyCode())) {
            // "No clamps" is offered once, and only where the rules above allow it.
            if (type != kNoClamps)
                types.append(type);
        }
    }
    return types;
}

QList<quint8> Vtl15CpsChoice::shortAveragingTimes() const
{
    // A missing general section gives 0, which lies outside 1 to 6 and therefore leads to all six
    // codes.
    const quint8 main = m_general ? m_general->averagingTime(0) : quint8(0);
    if (main == kHalfPeriodAveraging)
        return {kHalfPeriodAveraging};
    QList<quint8> codes;
    for (quint8 code = kHalfPeriodAveraging; code <= kLongestShortAveraging; ++code) {
        // The main averaging itself is excluded: code 4 gives 1, 2, 3 and code 2 gives only 1.
        if (main >= kHalfPeriodAveraging && main <= kLongestShortAveraging && code >= main)
            break;
        codes.append(code);
    }
    return codes;
}

QStringList Vtl15CpsChoice::norms() const
{
    if (!recordingCapabilities())
        return {};
    return NormTracker::normFiles(recordingCapabilities()->normFamilies());
}

QStringList Vtl15CpsChoice::installedAnalyzers() const
{
    const Vtl15IpsModelList* models = Vtl15IpsModelList::installed();
    return models ? models->installedModels() : QStringList();
}

QStringList Vtl15CpsChoice::offeredAnalyzers() const
{
    const Vtl15IpsModelList* models = Vtl15IpsModelList::installed();
    return models ? models->listedModels() : QStringList();
}

} // namespace Vtl15
