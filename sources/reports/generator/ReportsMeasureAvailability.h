#pragma once

#include <QtCore/QMap>
#include <QtCore/QSet>

#include <array>

namespace Reports {

// A frozen snapshot of the recording's configuration (general section of the first point, its
// norm flags, the analyzer specifications and the aggregation section) that answers, for a
// measured quantity (measure type, channel, aggregation source 128-131, averaging kind 0 main or
// 1 norm), whether the recording can hold it and whether it was recorded or the norm requires it.
// Read-only after construction, so the norm-report thread reads it without a lock; the report
// window owns it for the whole generation.
class ReportsMeasureAvailability
{
public:
    // The aggregation-check flags of one measure type, by source 128, 129, 130, 131.
    using AggregationFlags = std::array<bool, 4>;

    // The snapshot, in the order the window takes it.
    struct Fields
    {
        qint32 analyzerType = 0;
        quint8 mainsType = 0;
        qint32 measureSetCode = 0;
        quint8 normAveraging = 0;
        quint8 mainAveraging = 0;
        bool clampsSupported = false;
        bool en50160 = false;
        bool polishNorm = false;
        bool unbalanceExtended = false;
        bool harmonicsExtendedThresholds = false;
        bool microinstallations = false;
        bool frequencyNoSync = false;
        bool frequencyInterval = false;
        bool oddHarmonicsEvenFactor = false;
        bool voltagePercentile = false;
        bool nec22087 = false;
        bool ecuadorianEn50160 = false;
        bool ieee519 = false;
        bool fullSetCapability = false;
        bool npeVoltage = false;
        bool nCurrent = false;
        qint32 passivePowerMethod = 0;
        qint32 firmwareSupported = 0;
        QSet<quint8> supportedMeasureTypes;
        QSet<quint8> clampsDependentMeasureTypes;
        QMap<quint8, AggregationFlags> aggregationChecks;
        QSet<quint8> channels;
        qint32 configurationCode = 0;
        bool halfPeriodFirmware = false;
        bool firmwareEqual = false;
        bool firmwareFlag = false;
        bool firmwareNotOlder = false;
    };

    explicit ReportsMeasureAvailability(const Fields& fields);

    // Available, and aggregated or required for the recording.
    bool isRecorded(quint8 measureType, quint8 channel, int source, int kind) const;
    bool isAvailableAndNormRequired(quint8 measureType, quint8 channel, int source) const;
    bool isAvailableAndMicroinstallationRequired(quint8 measureType, quint8 channel,
                                                 int source) const;
    bool isRecordedOnAnyChannel(quint8 measureType, int source) const;
    // False for a type without aggregation checks and for a source outside 128-131.
    bool aggregationFlag(quint8 measureType, int source) const;
    // The channels of a mains type as a set (see mainsChannels).
    static QSet<quint8> channelSet(quint8 mainsType, bool withNeutral, bool withTotal,
                                   bool voltage);
    QSet<quint8> supportedMeasureTypes() const { return m_fields.supportedMeasureTypes; }
    qint32 passivePowerMethod() const { return m_fields.passivePowerMethod; }
    const Fields& fields() const { return m_fields; }

    int measureSetCode(int kind) const;
    bool isMeasureSupported(quint8 measureType) const;
    bool isChannelAvailable(quint8 measureType, quint8 channel) const;
    bool isAvailableInMeasureSet(int setCode, quint8 measureType, int source, int kind) const;
    bool isAvailable(quint8 measureType, quint8 channel, int source, int kind) const;
    bool isAvailableOnAnyChannel(quint8 measureType, int source) const;
    bool isNormRequired(quint8 measureType, int source) const;
    bool isNormRequiredForRecording(quint8 measureType, int source) const;
    bool isMicroinstallationRequired(quint8 measureType, int source) const;
    static bool isPhaseToPhaseMains(quint8 mainsType);
    bool isPhaseToPhaseSource(int source) const;

private:
    bool phaseToPhaseRequired(int source) const;
    bool clauseP() const;

    Fields m_fields;
};

} // namespace Reports
