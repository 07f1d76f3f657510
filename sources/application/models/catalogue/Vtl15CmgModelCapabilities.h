#pragma once

#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15IpsRecordingCapabilities.h"

namespace Vtl15 {

class Vtl15ImgAnalyzerFeatures;

// One installed model as the settings sections see it: its analyzer type and the answers of its
// analyzer features in the sections' terms. Owned by the model's description, alive as long
// as the module; read-only, so any thread may ask.
class Vtl15CmgModelCapabilities final : public Vtl15IpsAnalyzerCapabilities,
                                        public Vtl15IpsRecordingCapabilities
{
public:
    // features is owned by the caller and outlives the capabilities.
    Vtl15CmgModelCapabilities(int analyzerType, const Vtl15ImgAnalyzerFeatures* features);
    ~Vtl15CmgModelCapabilities() override = default;

    void setFeatures(const Vtl15ImgAnalyzerFeatures* features) { m_features = features; }
    const Vtl15ImgAnalyzerFeatures* features() const { return m_features; }

    // Vtl15IpsAnalyzerCapabilities
    int analyzerType() const override;
    bool isNpeVoltageMeasurable() const override;
    bool isNCurrentCalculationSelectable() const override;
    bool isNCurrentAlwaysCalculated() const override;
    bool isNormSetSupported() const override;
    QString normSetVersion() const override;
    QList<quint8> clampsTypes(quint8 nominalFrequencyCode) const override;
    bool allowsClampsType(quint8 nominalFrequencyCode, quint8 type) const override;
    QSet<quint8> supportedMeasures() const override;
    QList<quint8> averagingCodes() const override;
    bool isMinimumCurrentSupported() const override;
    // The rapid-voltage-change events of the norm mode need it.
    QString requiredFirmwareVersion() const override;
    // The full support of the model.
    QString currentFirmwareVersion() const override;
    const Vtl15IpsRecordingCapabilities* recordingCapabilities() const override { return this; }

    // Vtl15IpsRecordingCapabilities
    QList<int> thdCalculations() const override;
    QList<int> transientsSamplingFrequencies() const override;
    QString aggregationFirmwareVersionA() const override;
    QString aggregationFirmwareVersionB() const override;
    QString additionalCurrentFirmwareVersion() const override;
    QString additionalPowerFirmwareVersion() const override;
    QList<int> periodNumbers() const override;
    QList<quint8> mainsTypes(bool dc, bool clampsAllowed) const override;
    QList<quint8> averagingTimes() const override;
    QList<quint8> additionalAveragingTimes() const override;
    QList<quint8> startModes() const override;
    QList<int> normFamilies() const override;
    // Every page stays open under a norm: no model's features close one.
    bool isPagePermittedWithNorm(int item) const override;
    bool areEventPeriodsConfigurable() const override;
    int fixedEventLength(int dataType) const override;
    int fixedEventPretrigger(int dataType) const override;
    QPair<int, int> eventLengthLimits(int dataType, bool dc) const override;
    QPair<int, int> rmsPretriggerLimits(int rmsLength, bool dc) const override;
    double transientSamplePeriod(int samplingFrequency) const override;
    double controlSignalStep() const override;
    bool isPeriodicWaveformSupported() const override;

private:
    int m_analyzerType = 0;
    const Vtl15ImgAnalyzerFeatures* m_features = nullptr;
};

} // namespace Vtl15
