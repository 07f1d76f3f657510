#include "Vtl15CpsAggregateOverridable.h"

#include "Vtl15CmgVersion.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CpgAggregationCheck.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

const Vtl15IpsRecordingCapabilities* Vtl15CpsAggregateOverridable::recordingCapabilities() const
{
    if (m_recordingCapabilities != nullptr)
        return m_recordingCapabilities;
    return m_general != nullptr ? m_general->analyzerRecordingCapabilities() : nullptr;
}

namespace {

constexpr int kSourceMin = 128;
constexpr int kSourceMax = 129;
constexpr int kSourceAvg = 130;
constexpr int kSourceInst = 131;

constexpr int kBitMin = 1;
constexpr int kBitMax = 2;
constexpr int kBitAvg = 4;
constexpr int kBitInst = 8;
constexpr int kBitsAll = kBitMin | kBitMax | kBitAvg | kBitInst;

constexpr int kKindMain = 0;
constexpr int kKindNorm = 1;
constexpr int kKindAdditional = 2;
constexpr quint8 kHalfPeriodAveraging = 1;

// A run of measure codes that offers the same statistics.
struct SourceRow
{
    int first;
    int last;
    int bits;
};

// Measure set 1 (and 4): the full recording of the main averaging.
constexpr SourceRow kMeasureSetFull[] = {
    {0, 11, kBitsAll},    {15, 26, kBitsAll},   {29, 34, kBitsAll},   {45, 45, kBitsAll},
    {51, 51, kBitsAll},   {114, 115, kBitsAll}, {128, 129, kBitsAll}, {196, 196, kBitsAll},
    {203, 205, kBitsAll}, {245, 252, kBitsAll}, {12, 14, kBitInst},   {27, 28, kBitInst},
    {46, 46, kBitInst},   {195, 195, kBitInst}, {206, 208, kBitInst}, {240, 241, kBitInst},
    {36, 36, kBitAvg},
};

// Measure set 2: the reduced recording.
constexpr SourceRow kMeasureSetReduced[] = {
    {0, 0, kBitAvg},     {15, 15, kBitAvg},   {22, 22, kBitAvg},
    {25, 25, kBitAvg},   {234, 234, kBitAvg}, {236, 239, kBitAvg},
    {245, 248, kBitAvg}, {27, 28, kBitInst},  {235, 235, kBitInst},
};

// Measure set 3: the norm-oriented recording (measures 236, 242 and 243 depend on firmware).
constexpr SourceRow kMeasureSetNorm[] = {
    {0, 11, kBitsAll},    {15, 26, kBitsAll},          {29, 32, kBitsAll},   {45, 45, kBitsAll},
    {51, 51, kBitsAll},   {196, 197, kBitsAll},        {203, 205, kBitsAll}, {245, 252, kBitsAll},
    {128, 129, kBitsAll}, {33, 34, kBitMax | kBitAvg}, {12, 14, kBitInst},   {27, 28, kBitInst},
    {46, 46, kBitInst},   {195, 195, kBitInst},        {206, 208, kBitInst}, {217, 222, kBitInst},
    {235, 235, kBitInst}, {240, 241, kBitInst},        {36, 36, kBitAvg},    {112, 115, kBitAvg},
    {209, 216, kBitAvg},  {228, 229, kBitAvg},         {234, 234, kBitAvg},  {237, 239, kBitAvg},
};

// Averages the additional averaging forces with the micro-installation norm.
constexpr SourceRow kForcedForAdditional[] = {
    {0, 0, kBitAvg},     {5, 5, kBitAvg},     {7, 7, kBitAvg},   {9, 9, kBitAvg},
    {15, 16, kBitAvg},   {22, 23, kBitAvg},   {25, 25, kBitAvg}, {114, 115, kBitAvg},
    {128, 129, kBitAvg}, {245, 248, kBitAvg},
};

// Statistics a micro-installation norm forces besides the rows of every European norm: what
// its report evaluates of the norm's aggregation, by the power the installation draws or feeds
// (current, its THD and harmonics, active, apparent and reactive power, the drawn and fed
// active power, power factor, distortion power), the fifteen-minute S energy and D power, and
// the fifteen-minute powers its power table and power classes are counted by (P, Q, S and the
// drawn and fed P of 15 minutes).
constexpr SourceRow kForcedForMicroinstallations[] = {
    {1, 1, kBitAvg},      {5, 5, kBitAvg},     {7, 7, kBitsAll},     {9, 9, kBitAvg},
    {16, 16, kBitAvg},    {23, 23, kBitAvg},   {112, 113, kBitsAll}, {128, 129, kBitAvg},
    {195, 195, kBitInst}, {196, 196, kBitAvg}, {236, 238, kBitAvg},  {242, 243, kBitAvg},
};

// What the firmware with separate norm records adds for a micro-installation norm: the averages
// of 213-216 and the instantaneous values of 217-222.
constexpr SourceRow kForcedForMicroinstallationsSeparate[] = {
    {213, 216, kBitAvg},
    {217, 222, kBitInst},
};

template <std::size_t N>
int bitsOf(const SourceRow (&rows)[N], int measure)
{
    int bits = 0;
    for (const SourceRow& row : rows) {
        if (measure >= row.first && measure <= row.last)
            bits |= row.bits;
    }
    return bits;
}

const Vtl15CmgMap<int, int>& sourceBits()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(kSourceMin, kBitMin) << qMakePair(kSourceMax, kBitMax)
        << qMakePair(kSourceAvg, kBitAvg) << qMakePair(kSourceInst, kBitInst);
    return table;
}

// Channels on which a measure may be aggregated at all: phases, phase pairs, N and the total.
constexpr std::array<MeasureChannel, 12> kAggregationChannels = {{
    MeasureChannel(0),
    MeasureChannel(1),
    MeasureChannel(2),
    MeasureChannel(3),
    MeasureChannel(4),
    MeasureChannel(5),
    MeasureChannel(6),
    MeasureChannel(7),
    MeasureChannel(8),
    MeasureChannel(9),
    MeasureChannel(10),
    MeasureChannel(14),
}};

constexpr std::array<int, 4> kAllSources = {{kSourceMin, kSourceMax, kSourceAvg, kSourceInst}};

} // namespace

Vtl15CpsAggregateOverridable::Vtl15CpsAggregateOverridable(const Vtl15CpsGeneral* general,
                                                           QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
{
}

Vtl15CpsAggregateOverridable::~Vtl15CpsAggregateOverridable() = default;

Vtl15CpsAggregateOverridable&
Vtl15CpsAggregateOverridable::operator=(const Vtl15CpsAggregateOverridable& other)
{
    if (this == &other)
        return *this;
    for (const auto& item : other.m_checks) {
        Vtl15CpgAggregationCheck& target = entry(item.first, false);
        const QSignalBlocker blocker(&target);
        target.copyFrom(*item.second);
    }
    // Choices the source does not have are cleared, so the copy holds exactly its values.
    for (auto& item : m_checks) {
        if (other.m_checks.find(item.first) == other.m_checks.end()) {
            const QSignalBlocker blocker(item.second.get());
            item.second->setAll(false, false, false, false);
        }
    }
    return *this;
}

int Vtl15CpsAggregateOverridable::sourceBit(int source)
{
    const auto it = sourceBits().constFind(source);
    if (it == sourceBits().constEnd()) {
        qWarning() << "Invalid measure source";
        return 0;
    }
    return it.value();
}

bool Vtl15CpsAggregateOverridable::firmwareAtLeast(const QString& version) const
{
    return m_general && recordingCapabilities()
        && Vtl15CmgVersion::isTextAtLeast(m_general->firmwareVersion(), version);
}

bool Vtl15CpsAggregateOverridable::isMainsWithNeutral() const
{
    const quint8 mains = m_general->mainsType();
    return mains == 2 || mains == 3 || mains == 8 || mains == 10;
}

int Vtl15CpsAggregateOverridable::availableSources(MeasureType measure, int kind) const
{
    const int code = measure;
    if (m_general->isEn50160() && m_general->averagingTime(kKindMain) == kHalfPeriodAveraging
        && kind == kKindNorm && m_general->isFirmwareCapable()) {
        if (code == 0 || code == 1)
            return kBitInst;
        if (code == 33 || code == 34)
            return kBitAvg;
        return 0;
    }

    switch (m_general->measureSetCode(kind)) {
    case 0: return (code == 0 || code == 1) ? kBitInst : 0;
    case 1:
    case 4:
        if (code == 202 || code == 234)
            return kBitAvg | (isMainsWithNeutral() ? kBitMin | kBitMax : 0);
        return bitsOf(kMeasureSetFull, code);
    case 2: return bitsOf(kMeasureSetReduced, code);
    case 3: {
        const QString versionA = recordingCapabilities()
            ? recordingCapabilities()->aggregationFirmwareVersionA()
            : QString();
        const QString versionB = recordingCapabilities()
            ? recordingCapabilities()->aggregationFirmwareVersionB()
            : QString();
        if (code == 236)
            return (!firmwareAtLeast(versionA) || firmwareAtLeast(versionB)) ? kBitAvg : 0;
        if (code == 242 || code == 243)
            return firmwareAtLeast(versionA) ? kBitAvg : 0;
        return bitsOf(kMeasureSetNorm, code);
    }
    default: return 0;
    }
}

bool Vtl15CpsAggregateOverridable::isAvailable(MeasureType measure, MeasureChannel channel,
                                               int source, int kind) const
{
    const int bit = sourceBit(source);
    if (bit == 0 || !m_general)
        return false;
    const bool measureAvailable = kind == kKindMain ? m_general->isMeasureAvailable(measure)
                                                    : m_general->isMeasureAvailableForNorm(measure);
    if (!measureAvailable || !m_general->isChannelAvailable(measure, channel))
        return false;
    return (availableSources(measure, kind) & bit) != 0;
}

bool Vtl15CpsAggregateOverridable::isChecked(MeasureType measure, MeasureChannel channel,
                                             int source, int kind) const
{
    if (!isAvailable(measure, channel, source, kind))
        return false;
    return storedChecked(measure, source)
        || (kind == kKindMain && isForced(measure, channel, source));
}

bool Vtl15CpsAggregateOverridable::isAggregatable(MeasureType measure, int source) const
{
    if (!m_general)
        return false;
    const int bit = sourceBit(source);
    if (bit == 0)
        return false;
    // isAvailable on some channel of either kind: all it asks but the channel is the same on
    // every channel, so that is asked once (the clamp, averaging and norm questions behind it
    // made reading a settings image take milliseconds).
    const bool main =
        m_general->isMeasureAvailable(measure) && (availableSources(measure, kKindMain) & bit) != 0;
    const bool norm = m_general->isFirmwareSupported()
        && m_general->isMeasureAvailableForNorm(measure)
        && (availableSources(measure, kKindNorm) & bit) != 0;
    if (!main && !norm)
        return false;
    for (MeasureChannel channel : kAggregationChannels) {
        if (m_general->isChannelAvailable(measure, channel))
            return true;
    }
    return false;
}

bool Vtl15CpsAggregateOverridable::isForcedOnSomeChannel(MeasureType measure, int source) const
{
    // The norm's rule does not depend on the channel.
    return normForces(measure, source, true);
}

bool Vtl15CpsAggregateOverridable::isCheckedForSource(MeasureType measure, int source) const
{
    if (sourceBit(source) == 0 || !isAggregatable(measure, source))
        return false;
    return storedChecked(measure, source) || isForcedOnSomeChannel(measure, source);
}

Vtl15CpgAggregationCheck& Vtl15CpsAggregateOverridable::entry(MeasureType measure, bool connect)
{
    auto it = m_checks.find(measure);
    if (it == m_checks.end())
        it = m_checks.emplace(measure, std::make_unique<Vtl15CpgAggregationCheck>()).first;
    if (connect) {
        // Unique: an entry first created unconnected by a settings file gets its one connection
        // here, so the user's later changes are reported like any other.
        QObject::connect(it->second.get(), &Vtl15Ipg::signalDataChanged, this,
                         &Vtl15Ipg::slotDataChanged, Qt::UniqueConnection);
    }
    return *it->second;
}

void Vtl15CpsAggregateOverridable::setChecked(MeasureType measure, int source, bool checked)
{
    if (sourceBit(source) == 0)
        return;
    if (!isAggregatable(measure, source) || isForcedOnSomeChannel(measure, source))
        return;
    entry(measure, true).setChecked(source, checked);
}

void Vtl15CpsAggregateOverridable::setCheckedAllSources(MeasureType measure, bool checked)
{
    for (int source : kAllSources)
        setChecked(measure, source, checked);
}

bool Vtl15CpsAggregateOverridable::storedChecked(MeasureType measure, int source) const
{
    if (sourceBit(source) == 0)
        return false;
    const auto it = m_checks.find(measure);
    return it != m_checks.end() && it->second->isChecked(source);
}

void Vtl15CpsAggregateOverridable::setStoredChecked(MeasureType measure, int source, bool checked)
{
    if (sourceBit(source) == 0)
        return;
    entry(measure, false).setChecked(source, checked);
}

QList<MeasureType> Vtl15CpsAggregateOverridable::storedMeasures() const
{
    QList<MeasureType> measures;
    for (const auto& item : m_checks)
        measures.append(item.first);
    return measures;
}

bool Vtl15CpsAggregateOverridable::isForced(MeasureType measure, MeasureChannel channel,
                                            int source) const
{
    Q_UNUSED(channel)
    return normForces(measure, source, true);
}

bool Vtl15CpsAggregateOverridable::isForcedByNorm(MeasureType measure, MeasureChannel channel,
                                                  int source) const
{
    Q_UNUSED(channel)
    return normForces(measure, source, false);
}

bool Vtl15CpsAggregateOverridable::normForces(MeasureType measure, int source,
                                              bool separateLayout) const
{
    const int bit = sourceBit(source);
    if (bit == 0 || !m_general || !m_general->isEn50160())
        return false;
    const int code = measure;
    if (m_general->averagingTime(kKindMain) == kHalfPeriodAveraging)
        return (code == 33 || code == 34) && bit == kBitAvg;
    // The firmware the program supports keeps the norm's statistics in records of their own;
    // earlier firmware forces them into the user's record.
    if (m_general->isFirmwareSupported() != separateLayout)
        return false;

    // A NEC 220.87 load study evaluates the average currents of its 15-minute record only.
    if (m_general->isNormNec22087())
        return code == MTCurrent && bit == kBitAvg;
    const bool ieee519 = m_general->isNormIeee519();
    const bool micro = m_general->isNormMicroinstallations();
    if (code == 0 || code == 25 || (code >= 245 && code <= 248))
        return bit == kBitAvg && !ieee519;
    if (code == 27 || code == 28)
        return bit == kBitInst && !ieee519;
    // The harmonics, THD and 10-second frequency that the norm report evaluates (an IEEE 519
    // report too evaluates the voltage harmonics and THD).
    if (code == MTVoltageHarmonics || code == MTVoltageTHD)
        return bit == kBitAvg;
    // The current harmonics and the TDD that an IEEE 519 report holds against the load current.
    if (code == MTCurrentHarmonics || code == MTTDD)
        return bit == kBitAvg && ieee519;
    if (code == MTVoltageFreq10Sec)
        return bit == kBitInst && !ieee519;
    if (micro && (bitsOf(kForcedForMicroinstallations, code) & bit) != 0)
        return true;
    if (micro && separateLayout && (bitsOf(kForcedForMicroinstallationsSeparate, code) & bit) != 0)
        return true;
    if (code == 197)
        return bit == kBitAvg
            && (m_general->isNormFrequencyInterval() || m_general->isNormOddHarmonics());
    return false;
}

bool Vtl15CpsAggregateOverridable::isForcedForNorm(MeasureType measure, MeasureChannel channel,
                                                   int source) const
{
    if (sourceBit(source) != kBitAvg || !m_general)
        return false;
    if (measure != 228 && measure != 229)
        return false;
    return isAvailable(measure, channel, source, kKindNorm) && !m_general->isNormIeee519()
        && storedChecked(measure, kSourceAvg);
}

bool Vtl15CpsAggregateOverridable::isForcedForAdditional(MeasureType measure,
                                                         MeasureChannel channel, int source) const
{
    const int bit = sourceBit(source);
    if (bit == 0 || !m_general)
        return false;
    if (!isAvailable(measure, channel, source, kKindAdditional)
        || !m_general->isNormMicroinstallations())
        return false;
    const int code = measure;
    if (code == 1) {
        return bit == kBitAvg && recordingCapabilities()
            && firmwareAtLeast(recordingCapabilities()->additionalCurrentFirmwareVersion());
    }
    if (code == 234) {
        if (bit == kBitAvg && recordingCapabilities() && isMainsWithNeutral()
            && firmwareAtLeast(recordingCapabilities()->additionalPowerFirmwareVersion()))
            return true;
        return storedChecked(measure, source);
    }
    return (bitsOf(kForcedForAdditional, code) & bit) != 0;
}

} // namespace Vtl15
