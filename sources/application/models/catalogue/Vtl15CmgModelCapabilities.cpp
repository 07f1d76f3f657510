#include "Vtl15CmgModelCapabilities.h"

#include "Vtl15ImgAnalyzerFeatures.h"

namespace Vtl15 {

namespace {

// Event-record data types of the event-period section.
constexpr int kDataTypeRms = 1;
constexpr int kDataTypeTransients = 2;
constexpr int kDataTypeControlSignals = 3;
constexpr int kPageCount = 6;

} // namespace

Vtl15CmgModelCapabilities::Vtl15CmgModelCapabilities(int analyzerType,
                                                     const Vtl15ImgAnalyzerFeatures* features)
    : m_analyzerType(analyzerType)
    , m_features(features)
{
}

int Vtl15CmgModelCapabilities::analyzerType() const
{
    return m_analyzerType;
}

bool Vtl15CmgModelCapabilities::isNpeVoltageMeasurable() const
{
    return m_features->measuresNpeVoltage();
}

bool Vtl15CmgModelCapabilities::isNCurrentCalculationSelectable() const
{
    return m_features->measuresNCurrent();
}

bool Vtl15CmgModelCapabilities::isNCurrentAlwaysCalculated() const
{
    return m_features->nCurrentAlwaysCalculated();
}

bool Vtl15CmgModelCapabilities::isNormSetSupported() const
{
    return m_features->usesCurrentMeasureSet();
}

QString Vtl15CmgModelCapabilities::normSetVersion() const
{
    return m_features->minFirmwareMeasureSet();
}

QList<quint8> Vtl15CmgModelCapabilities::clampsTypes(quint8 nominalFrequencyCode) const
{
    return m_features->clampTypes(nominalFrequencyCode);
}

bool Vtl15CmgModelCapabilities::allowsClampsType(quint8 nominalFrequencyCode, quint8 type) const
{
    return m_features->hasClampType(nominalFrequencyCode, type);
}

QSet<quint8> Vtl15CmgModelCapabilities::supportedMeasures() const
{
    return m_features->measureTypes();
}

QList<quint8> Vtl15CmgModelCapabilities::averagingCodes() const
{
    return m_features->averagingPeriods();
}

bool Vtl15CmgModelCapabilities::isMinimumCurrentSupported() const
{
    return m_features->hasMinimumCurrentSetting();
}

QString Vtl15CmgModelCapabilities::requiredFirmwareVersion() const
{
    return m_features->minFirmwareRvcEvents();
}

QString Vtl15CmgModelCapabilities::currentFirmwareVersion() const
{
    return m_features->minFirmwareFullSupport();
}

QList<int> Vtl15CmgModelCapabilities::thdCalculations() const
{
    return m_features->thdCalculationRanges();
}

QList<int> Vtl15CmgModelCapabilities::transientsSamplingFrequencies() const
{
    return m_features->transientSamplingFrequencies();
}

QString Vtl15CmgModelCapabilities::aggregationFirmwareVersionA() const
{
    return m_features->minFirmware15MinPower();
}

QString Vtl15CmgModelCapabilities::aggregationFirmwareVersionB() const
{
    return m_features->minFirmware15MinActivePower();
}

QString Vtl15CmgModelCapabilities::additionalCurrentFirmwareVersion() const
{
    return m_features->minFirmwareCurrentOption();
}

QString Vtl15CmgModelCapabilities::additionalPowerFirmwareVersion() const
{
    return m_features->minFirmwareMeasureSet();
}

QList<int> Vtl15CmgModelCapabilities::periodNumbers() const
{
    return m_features->recordingPeriodNumbers();
}

QList<quint8> Vtl15CmgModelCapabilities::mainsTypes(bool dc, bool clampsAllowed) const
{
    return m_features->mainsSystems(dc, clampsAllowed);
}

QList<quint8> Vtl15CmgModelCapabilities::averagingTimes() const
{
    return m_features->averagingPeriods();
}

QList<quint8> Vtl15CmgModelCapabilities::additionalAveragingTimes() const
{
    return m_features->additionalAveragingPeriods();
}

QList<quint8> Vtl15CmgModelCapabilities::startModes() const
{
    return m_features->startModes();
}

QList<int> Vtl15CmgModelCapabilities::normFamilies() const
{
    return m_features->normFamilies();
}

bool Vtl15CmgModelCapabilities::isPagePermittedWithNorm(int item) const
{
    return item >= 0 && item < kPageCount;
}

bool Vtl15CmgModelCapabilities::areEventPeriodsConfigurable() const
{
    return m_features->hasEventPeriodRanges();
}

int Vtl15CmgModelCapabilities::fixedEventLength(int) const
{
    return m_features->fixedEventPeriodValue0();
}

int Vtl15CmgModelCapabilities::fixedEventPretrigger(int) const
{
    return m_features->fixedEventPeriodValue1();
}

QPair<int, int> Vtl15CmgModelCapabilities::eventLengthLimits(int dataType, bool dc) const
{
    switch (dataType) {
    case kDataTypeTransients: return m_features->transientRecordLengthRange();
    case kDataTypeControlSignals: return m_features->controlSignalRecordRange();
    case kDataTypeRms:
    default: return dc ? m_features->eventPeriodRangeDc() : m_features->eventPeriodRange();
    }
}

QPair<int, int> Vtl15CmgModelCapabilities::rmsPretriggerLimits(int rmsLength, bool dc) const
{
    return dc ? m_features->eventPeriodCountRangeDc()
              : m_features->eventPeriodCountRange(rmsLength);
}

double Vtl15CmgModelCapabilities::transientSamplePeriod(int samplingFrequency) const
{
    return m_features->samplePeriodMs(samplingFrequency);
}

double Vtl15CmgModelCapabilities::controlSignalStep() const
{
    return m_features->eventPeriodFactor();
}

bool Vtl15CmgModelCapabilities::isPeriodicWaveformSupported() const
{
    return m_features->logsWaveformsAfterEachPeriod();
}

} // namespace Vtl15
