#pragma once

#include "Vtl15IestA1SchemaSettings.h"

#include <QtCore/QHash>

#include <memory>

namespace Vtl15 {

struct PqaRecordedPoint;

// A point's settings that answer each per-column question once: the schemas of an import ask
// the same statistic of the same channel again and again (each asking the analyzer's clamps,
// averaging and norm rules behind it), while the settings of a recorded point do not change
// within the import. The other questions go to the settings unchanged. One thread at a time.
class PqaKeptAnswers final : public Vtl15IestA1SchemaSettings
{
public:
    explicit PqaKeptAnswers(std::shared_ptr<const Vtl15IestA1SchemaSettings> settings);

    bool isAvailable(quint8 measureType, quint8 channel, qint32 valueKind, int kind) const override;
    bool isChecked(quint8 measureType, quint8 channel, qint32 valueKind, int kind) const override;
    bool isForced(quint8 measureType, quint8 channel, qint32 valueKind) const override;
    bool isForcedByNorm(quint8 measureType, quint8 channel, qint32 valueKind) const override;
    bool isStandardAggregated(quint8 measureType, quint8 channel, qint32 valueKind) const override;
    bool isFastStreamAggregated(quint8 measureType, quint8 channel,
                                qint32 valueKind) const override;

    bool isNCurrentCalculationEnabled() const override;
    bool isMinimumCurrentEnabled() const override;
    quint8 averagingTime(int kind) const override;
    bool keepsVoltageCurrentExtremes() const override;
    int measureSetCode(int kind) const override;
    quint8 nominalFrequencyCode() const override;
    bool isFirmwareSupported() const override;
    bool isNormIeee519() const override;
    bool isNormMicroinstallations() const override;
    bool isNormPowerFifteenMinutes() const override;
    bool isNormTanPhiFifteenMinutes() const override;
    QPair<int, int> harmonicOrderRange(quint8 measureType) const override;
    QString firmwareVersion() const override;
    QString minimumFirmware(FirmwareFeature feature) const override;

private:
    enum Question {
        Question_Available,
        Question_Checked,
        Question_Forced,
        Question_ForcedByNorm,
        Question_StandardAggregated,
        Question_FastStreamAggregated
    };

    template <typename Ask>
    bool answer(Question question, quint8 measureType, quint8 channel, qint32 valueKind, int kind,
                const Ask& ask) const;

    std::shared_ptr<const Vtl15IestA1SchemaSettings> m_settings;
    mutable QHash<quint64, bool> m_answers;
};

// The point with its settings (when it has any) answering through PqaKeptAnswers, for the
// schemas of one import.
void keepPqaAnswers(PqaRecordedPoint& point);

} // namespace Vtl15
