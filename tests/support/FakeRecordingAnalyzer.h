/*
 * Answers capability questions about an analyzer from public fields that a test can change, and
 * from fixed values where no field exists. One object implements both interfaces, so the recording
 * answers can be reached through recordingCapabilities() or by passing the object itself. Some
 * event and pretrigger limits are worked out from the data type, the dc flag or a length.
 */
#pragma once

#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15IpsRecordingCapabilities.h"

// Test analyzer model: supports every measure code, permits any averaging, and hands out the
// recording lists and firmware limits the test sets.
class FakeRecordingAnalyzer final : public Vtl15::Vtl15IpsAnalyzerCapabilities,
                                    public Vtl15::Vtl15IpsRecordingCapabilities
{
public:
    int type = 5;
    QList<int> thdModes;
    QList<int> samplingFrequencies;
    QString versionA;
    QString versionB;
    QString additionalCurrentVersion;
    QString additionalPowerVersion;
    QList<int> periods{1, 2, 3, 4};
    QList<quint8> clamps{0, 1, 2};
    QList<bool> pagesWithNorm{true, true, true, true, true, true};
    bool eventPeriodsConfigurable = true;
    bool periodicWaveforms = true;
    // Whether the model hands out its recording capabilities itself, as the catalogue's models
    // do (otherwise a test gives them to the sections it checks).
    bool offersRecordingCapabilities = false;

    int analyzerType() const override { return type; }
    const Vtl15::Vtl15IpsRecordingCapabilities* recordingCapabilities() const override
    {
        // The pointer is this same object under its other interface, so it is valid only as long
        // as the analyzer lives.
        return offersRecordingCapabilities ? this : nullptr;
    }
    bool isNpeVoltageMeasurable() const override { return true; }
    bool isNCurrentCalculationSelectable() const override { return true; }
    bool isNCurrentAlwaysCalculated() const override { return false; }
    bool isNormSetSupported() const override { return false; }
    QString normSetVersion() const override { return QStringLiteral("1.30"); }
    QList<quint8> clampsTypes(quint8) const override { return clamps; }
    QSet<quint8> supportedMeasures() const override
    {
        QSet<quint8> all;
        // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
        // end.
        for (int code = 0; code < 256; ++code)
            all.insert(quint8(code));
        return all;
    }
    QList<quint8> averagingCodes() const override { return {}; }
    bool isMinimumCurrentSupported() const override { return true; }
    QString requiredFirmwareVersion() const override { return QString(); }
    QString currentFirmwareVersion() const override { return QString(); }

    QList<int> thdCalculations() const override { return thdModes; }
    QList<int> transientsSamplingFrequencies() const override { return samplingFrequencies; }
    QString aggregationFirmwareVersionA() const override { return versionA; }
    QString aggregationFirmwareVersionB() const override { return versionB; }
    QString additionalCurrentFirmwareVersion() const override { return additionalCurrentVersion; }
    QString additionalPowerFirmwareVersion() const override { return additionalPowerVersion; }
    QList<int> periodNumbers() const override { return periods; }
    QList<quint8> mainsTypes(bool dc, bool) const override
    {
        // Only dc decides here; the second flag has no influence.
        return dc ? QList<quint8>{12} : QList<quint8>{1, 2, 3};
    }
    QList<quint8> averagingTimes() const override { return {1, 3, 4, 12}; }
    QList<quint8> additionalAveragingTimes() const override { return {4, 5}; }
    QList<quint8> startModes() const override { return {1, 2, 3}; }
    QList<int> normFamilies() const override { return {}; }
    // value() returns false for an index outside the list, so with the default six entries items 0
    // to 5 are permitted and item 6 is not.
    bool isPagePermittedWithNorm(int item) const override { return pagesWithNorm.value(item); }
    bool areEventPeriodsConfigurable() const override { return eventPeriodsConfigurable; }
    // Depends on the data type, so different types give different answers: type 2 has a length of
    // 12 and, from the next method, a pretrigger of 3.
    int fixedEventLength(int dataType) const override { return 10 + dataType; }
    int fixedEventPretrigger(int dataType) const override { return 1 + dataType; }
    QPair<int, int> eventLengthLimits(int dataType, bool dc) const override
    {
        // Type 1 is the only one that depends on dc. Type 2 has its own wide range, and every
        // other type falls through to 1 to 100.
        if (dataType == 1)
            return dc ? qMakePair(10, 20) : qMakePair(5, 60);
        if (dataType == 2)
            return qMakePair(100, 4000);
        return qMakePair(1, 100);
    }
    QPair<int, int> rmsPretriggerLimits(int rmsLength, bool dc) const override
    {
        // With dc both limits are 3, which leaves a single permitted value. Otherwise the upper
        // limit stays one below the length: an rmsLength of 10 gives 1 to 9.
        return dc ? qMakePair(3, 3) : qMakePair(1, rmsLength - 1);
    }
    double transientSamplePeriod(int samplingFrequency) const override
    {
        return samplingFrequency == 2 ? 0.2 : 1.0;
    }
    double controlSignalStep() const override { return 200.0; }
    bool isPeriodicWaveformSupported() const override { return periodicWaveforms; }
};
