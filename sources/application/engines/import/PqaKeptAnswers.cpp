/*
 * Answers the yes/no questions about a measure type, channel and value kind from a hash, asking
 * the wrapped settings on the first request and storing the reply. Both true and false are stored,
 * so a negative answer is not asked for again either. The hash is filled from const methods
 * without a lock and has no way to drop an entry, so the wrapped settings must stay unchanged
 * while the wrapper is in use. The remaining getters forward each call.
 */
#include "PqaKeptAnswers.h"

#include "PqaRecordedPoint.h"

#include <utility>

namespace Vtl15 {

namespace {

// Kinds beyond this are asked every time (the key keeps 12 bits of the kind).
constexpr int kKeptKinds = 1 << 12;

} // namespace

PqaKeptAnswers::PqaKeptAnswers(std::shared_ptr<const Vtl15IestA1SchemaSettings> settings)
    : m_settings(std::move(settings))
{
}

template <typename Ask>
bool PqaKeptAnswers::answer(Question question, quint8 measureType, quint8 channel, qint32 valueKind,
                            int kind, const Ask& ask) const
{
    // A larger kind would spill into the question bits: 4096 << 48 equals 1 << 60, the bit that
    // marks Question_Checked. A negative kind would set the upper bits as well.
    if (kind < 0 || kind >= kKeptKinds)
        return ask();
    // Fields from the top: 4 bits question, 12 kind, 8 measure type, 8 channel, 32 value kind.
    // Question_Checked with kind 2, measure type 5, channel 3 and value kind 128 gives
    // 0x1002050300000080. The quint32 cast keeps a negative value kind from sign-extending over
    // the other fields.
    const quint64 key = (quint64(question) << 60) | (quint64(kind) << 48)
        | (quint64(measureType) << 40) | (quint64(channel) << 32) | quint64(quint32(valueKind));
    const auto known = m_answers.constFind(key);
    if (known != m_answers.constEnd())
        return known.value();
    const bool result = ask();
    m_answers.insert(key, result);
    return result;
}

bool PqaKeptAnswers::isAvailable(quint8 m, quint8 c, qint32 v, int kind) const
{
    return answer(Question_Available, m, c, v, kind,
                  [&] { return m_settings->isAvailable(m, c, v, kind); });
}

bool PqaKeptAnswers::isChecked(quint8 m, quint8 c, qint32 v, int kind) const
{
    return answer(Question_Checked, m, c, v, kind,
                  [&] { return m_settings->isChecked(m, c, v, kind); });
}

bool PqaKeptAnswers::isForced(quint8 m, quint8 c, qint32 v) const
{
    // This question has no kind, so 0 fills the field; the question number keeps the entry apart
    // from isAvailable for kind 0.
    return answer(Question_Forced, m, c, v, 0, [&] { return m_settings->isForced(m, c, v); });
}

bool PqaKeptAnswers::isForcedByNorm(quint8 m, quint8 c, qint32 v) const
{
    return answer(Question_ForcedByNorm, m, c, v, 0,
                  [&] { return m_settings->isForcedByNorm(m, c, v); });
}

bool PqaKeptAnswers::isStandardAggregated(quint8 m, quint8 c, qint32 v) const
{
    return answer(Question_StandardAggregated, m, c, v, 0,
                  [&] { return m_settings->isStandardAggregated(m, c, v); });
}

bool PqaKeptAnswers::isFastStreamAggregated(quint8 m, quint8 c, qint32 v) const
{
    return answer(Question_FastStreamAggregated, m, c, v, 0,
                  [&] { return m_settings->isFastStreamAggregated(m, c, v); });
}

bool PqaKeptAnswers::isNCurrentCalculationEnabled() const
{
    return m_settings->isNCurrentCalculationEnabled();
}

bool PqaKeptAnswers::isMinimumCurrentEnabled() const
{
    return m_settings->isMinimumCurrentEnabled();
}

quint8 PqaKeptAnswers::averagingTime(int kind) const
{
    return m_settings->averagingTime(kind);
}

bool PqaKeptAnswers::keepsVoltageCurrentExtremes() const
{
    return m_settings->keepsVoltageCurrentExtremes();
}

int PqaKeptAnswers::measureSetCode(int kind) const
{
    return m_settings->measureSetCode(kind);
}

quint8 PqaKeptAnswers::nominalFrequencyCode() const
{
    return m_settings->nominalFrequencyCode();
}

bool PqaKeptAnswers::isFirmwareSupported() const
{
    return m_settings->isFirmwareSupported();
}

bool PqaKeptAnswers::isNormIeee519() const
{
    return m_settings->isNormIeee519();
}

bool PqaKeptAnswers::isNormMicroinstallations() const
{
    return m_settings->isNormMicroinstallations();
}

bool PqaKeptAnswers::isNormPowerFifteenMinutes() const
{
    return m_settings->isNormPowerFifteenMinutes();
}

bool PqaKeptAnswers::isNormTanPhiFifteenMinutes() const
{
    return m_settings->isNormTanPhiFifteenMinutes();
}

QPair<int, int> PqaKeptAnswers::harmonicOrderRange(quint8 measureType) const
{
    return m_settings->harmonicOrderRange(measureType);
}

QString PqaKeptAnswers::firmwareVersion() const
{
    return m_settings->firmwareVersion();
}

QString PqaKeptAnswers::minimumFirmware(FirmwareFeature feature) const
{
    return m_settings->minimumFirmware(feature);
}

void keepPqaAnswers(PqaRecordedPoint& point)
{
    // The settings pointer changes here, and PqaSchemaRecords compares that pointer, so wrap
    // before schemas are built. Copies of the point taken afterwards share one hash; a second call
    // would nest another wrapper.
    if (point.settings)
        point.settings = std::make_shared<const PqaKeptAnswers>(point.settings);
}

} // namespace Vtl15
