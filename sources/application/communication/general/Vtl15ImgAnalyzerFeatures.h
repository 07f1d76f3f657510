#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A model's analyzer features: constant answers about what the model can do and from which
// firmware on. Stateless; every answer is fixed for the model, so any thread may ask at any time.
// The flags and the firmware minima are asked by enumerator; the named queries are short forms.
// Where no model answers, the interface gives the answer of an absent feature (false, "9.99",
// an empty list, (0, 0)).
class Vtl15ImgAnalyzerFeatures
{
public:
    // Capability flags, in the order of the model tables.
    enum Feature {
        Feature_HasNetworkAddress = 0,
        Feature_UsesAccessCode = 1,
        Feature_HasGsmModem = 2,
        Feature_HasWiFiModule = 3,
        Feature_IsPhysicalAnalyzer = 4,
        Feature_HasRs232Port = 5,
        Feature_HasAntiTheftMode = 6,
        Feature_HasTimeZoneSetting = 7,
        Feature_HasGps = 8,
        Feature_HasXr9Module = 9,
        Feature_HasSmsAlarm = 10,
        Feature_HasLanguageSetting = 11,
        Feature_HasHeater = 12,
        Feature_HasKeyboardLockCode = 13,
        Feature_MeasuresNpeVoltage = 14,
        Feature_MeasuresNCurrent = 15,
        Feature_NCurrentAlwaysCalculated = 16,
        Feature_UsesCurrentMeasureSet = 17,
        Feature_LogsHalfPeriodRmsWithWaveforms = 18,
        Feature_LogsWaveformsAfterEachPeriod = 19,
        Feature_HasEventPeriodRanges = 20,
        Feature_HasUnlimitedHalfPeriodAveraging = 21,
        Feature_HasTransientSettings = 22,
        Feature_HasControlSignals = 23,
        Feature_HasMinimumCurrentSetting = 24,
        Feature_IsSimulator = 25,
        Feature_HasWaveShapeEvents = 26,
        Feature_HasPhaseJumpEvents = 27,
        Feature_IsLinuxMeter = 28,
        Feature_HasAdditionalAveraging = 29,
    };
    static constexpr int kFeatureCount = 30;

    // Features available from a firmware version on ("0.00" always, "9.99" never).
    enum Firmware {
        Firmware_NormReportSelection = 0,
        Firmware_NormReportData = 1,
        Firmware_RecordingFormat = 2,
        Firmware_FullSupport = 3,
        Firmware_ExtendedLiveParameters = 4,
        Firmware_FiftyHarmonics = 5,
        Firmware_WiFiAccessPoint = 6,
        Firmware_NormOptionA = 7,
        Firmware_Tdd = 8,
        Firmware_15MinPower = 9,
        Firmware_SignedActivePower = 10,
        Firmware_15MinActivePower = 11,
        Firmware_LiveMode = 12,
        Firmware_AggregateOption = 13,
        Firmware_HarmonicsPower = 14,
        Firmware_MeasureSet = 15,
        Firmware_InstallationCheck = 16,
        Firmware_ExtendedLiveHarmonics = 17,
        Firmware_RvcEvents = 18,
        Firmware_CurrentOption = 19,
        Firmware_GsmStatus = 20,
        Firmware_PhasorView = 21,
        Firmware_AdditionalAveraging = 22,
        Firmware_NormReportTables = 23,
        Firmware_WaveShapePhaseJump = 24,
        Firmware_NormOptionB = 25,
    };
    static constexpr int kFirmwareCount = 26;

    // The firmware minimum that means a model lacks the feature.
    static QString neverFirmware() { return QStringLiteral("9.99"); }

    // Whether an analyzer's firmware text reaches a feature's minimum: both are read as version
    // numbers (so "10.00" is above "9.99"), an "FW" prefix of the R26 family skipped on either.
    // An empty minimum never blocks; "9.99" is never reached; a firmware text that is not a
    // version (empty included) reaches no other minimum.
    static bool isFirmwareReached(const QString& firmware, const QString& minimum);

    virtual ~Vtl15ImgAnalyzerFeatures() = default;

    virtual bool feature(Feature feature) const;
    virtual QString minimumFirmware(Firmware firmware) const;

    // The model has a GSM modem (its access data are read after a connect).
    virtual bool hasGsmModem() const { return feature(Feature_HasGsmModem); }
    // The GSM access data of the model's registered entries may be changed: those of a GSM modem
    // that is not a simulator's, and for a model without a modem of its own (the R26Kx) those
    // kept in the analyzer database only.
    virtual bool gsmSettingsAvailable() const { return hasGsmModem() && !isSimulator(); }

    bool hasNetworkAddress() const { return feature(Feature_HasNetworkAddress); }
    bool usesAccessCode() const { return feature(Feature_UsesAccessCode); }
    bool hasWiFiModule() const { return feature(Feature_HasWiFiModule); }
    bool isPhysicalAnalyzer() const { return feature(Feature_IsPhysicalAnalyzer); }
    bool hasRs232Port() const { return feature(Feature_HasRs232Port); }
    bool hasAntiTheftMode() const { return feature(Feature_HasAntiTheftMode); }
    bool hasTimeZoneSetting() const { return feature(Feature_HasTimeZoneSetting); }
    bool hasGps() const { return feature(Feature_HasGps); }
    bool hasXr9Module() const { return feature(Feature_HasXr9Module); }
    bool hasSmsAlarm() const { return feature(Feature_HasSmsAlarm); }
    bool hasLanguageSetting() const { return feature(Feature_HasLanguageSetting); }
    bool hasHeater() const { return feature(Feature_HasHeater); }
    bool hasKeyboardLockCode() const { return feature(Feature_HasKeyboardLockCode); }
    bool measuresNpeVoltage() const { return feature(Feature_MeasuresNpeVoltage); }
    bool measuresNCurrent() const { return feature(Feature_MeasuresNCurrent); }
    bool nCurrentAlwaysCalculated() const { return feature(Feature_NCurrentAlwaysCalculated); }
    bool usesCurrentMeasureSet() const { return feature(Feature_UsesCurrentMeasureSet); }
    bool logsHalfPeriodRmsWithWaveforms() const
    {
        return feature(Feature_LogsHalfPeriodRmsWithWaveforms);
    }
    bool logsWaveformsAfterEachPeriod() const
    {
        return feature(Feature_LogsWaveformsAfterEachPeriod);
    }
    bool hasEventPeriodRanges() const { return feature(Feature_HasEventPeriodRanges); }
    bool hasUnlimitedHalfPeriodAveraging() const
    {
        return feature(Feature_HasUnlimitedHalfPeriodAveraging);
    }
    bool hasTransientSettings() const { return feature(Feature_HasTransientSettings); }
    bool hasControlSignals() const { return feature(Feature_HasControlSignals); }
    bool hasMinimumCurrentSetting() const { return feature(Feature_HasMinimumCurrentSetting); }
    bool isSimulator() const { return feature(Feature_IsSimulator); }
    bool hasWaveShapeEvents() const { return feature(Feature_HasWaveShapeEvents); }
    bool hasPhaseJumpEvents() const { return feature(Feature_HasPhaseJumpEvents); }
    bool isLinuxMeter() const { return feature(Feature_IsLinuxMeter); }
    bool hasAdditionalAveraging() const { return feature(Feature_HasAdditionalAveraging); }

    QString minFirmwareNormReportSelection() const
    {
        return minimumFirmware(Firmware_NormReportSelection);
    }
    QString minFirmwareNormReportData() const { return minimumFirmware(Firmware_NormReportData); }
    QString minFirmwareRecordingFormat() const { return minimumFirmware(Firmware_RecordingFormat); }
    QString minFirmwareFullSupport() const { return minimumFirmware(Firmware_FullSupport); }
    QString minFirmwareExtendedLiveParameters() const
    {
        return minimumFirmware(Firmware_ExtendedLiveParameters);
    }
    QString minFirmwareFiftyHarmonics() const { return minimumFirmware(Firmware_FiftyHarmonics); }
    QString minFirmwareWiFiAccessPoint() const { return minimumFirmware(Firmware_WiFiAccessPoint); }
    QString minFirmwareNormOptionA() const { return minimumFirmware(Firmware_NormOptionA); }
    QString minFirmwareTdd() const { return minimumFirmware(Firmware_Tdd); }
    QString minFirmware15MinPower() const { return minimumFirmware(Firmware_15MinPower); }
    QString minFirmwareSignedActivePower() const
    {
        return minimumFirmware(Firmware_SignedActivePower);
    }
    QString minFirmware15MinActivePower() const
    {
        return minimumFirmware(Firmware_15MinActivePower);
    }
    QString minFirmwareLiveMode() const { return minimumFirmware(Firmware_LiveMode); }
    QString minFirmwareAggregateOption() const { return minimumFirmware(Firmware_AggregateOption); }
    QString minFirmwareHarmonicsPower() const { return minimumFirmware(Firmware_HarmonicsPower); }
    QString minFirmwareMeasureSet() const { return minimumFirmware(Firmware_MeasureSet); }
    QString minFirmwareInstallationCheck() const
    {
        return minimumFirmware(Firmware_InstallationCheck);
    }
    QString minFirmwareExtendedLiveHarmonics() const
    {
        return minimumFirmware(Firmware_ExtendedLiveHarmonics);
    }
    QString minFirmwareRvcEvents() const { return minimumFirmware(Firmware_RvcEvents); }
    QString minFirmwareCurrentOption() const { return minimumFirmware(Firmware_CurrentOption); }
    QString minFirmwareGsmStatus() const { return minimumFirmware(Firmware_GsmStatus); }
    QString minFirmwarePhasorView() const { return minimumFirmware(Firmware_PhasorView); }
    QString minFirmwareAdditionalAveraging() const
    {
        return minimumFirmware(Firmware_AdditionalAveraging);
    }
    QString minFirmwareNormReportTables() const
    {
        return minimumFirmware(Firmware_NormReportTables);
    }
    QString minFirmwareWaveShapePhaseJump() const
    {
        return minimumFirmware(Firmware_WaveShapePhaseJump);
    }
    QString minFirmwareNormOptionB() const { return minimumFirmware(Firmware_NormOptionB); }

    // Lists and ranges. Codes are those of the settings enumerations (Mains, Frequency, Clamps,
    // Averaging, MeasureType, StartMode); pairs are (first, last).
    virtual QList<int> recordingPeriodNumbers() const;
    virtual int fixedEventPeriodValue0() const;
    virtual int fixedEventPeriodValue1() const;
    virtual QList<quint8> mainsSystems(bool isDc, bool currentMeasured) const;
    // primaryClampTypes followed by additionalClampTypes for the frequency, duplicates kept.
    QList<quint8> clampTypes(quint8 frequency) const;
    // Whether clampTypes(frequency) holds type, without building it.
    bool hasClampType(quint8 frequency, quint8 type) const;
    virtual QList<quint8> primaryClampTypes(quint8 frequency) const;
    virtual QList<quint8> additionalClampTypes(quint8 frequency) const;
    virtual QSet<quint8> measureTypes() const;
    virtual QList<quint8> averagingPeriods() const;
    virtual QList<quint8> additionalAveragingPeriods() const;
    virtual QList<int> thdCalculationRanges() const;
    virtual QPair<int, int> harmonicsOrderRange(int count) const;
    virtual QPair<int, int> interharmonicsOrderRange() const;
    virtual QPair<int, int> harmonicsDisplayRange(int count) const;
    virtual QPair<int, int> interharmonicsDisplayRange() const;
    // The measure types of the live harmonics view the model delivers: 9 cos(phi), 15 U, 16 I,
    // 17 phi(U,I), 18 P, 19 Q, 24 K factor, 224 phi U, 225 phi I by default.
    virtual QSet<int> harmonicChannelTable() const;
    virtual QList<int> transientSamplingFrequencies() const;
    virtual QPair<int, int> transientRecordLengthRange() const;
    virtual QPair<int, int> controlSignalRecordRange() const;
    // Sample period of a transient sampling-frequency code; NaN (with "invalid data type") for a
    // code the model does not know.
    virtual double samplePeriodMs(int samplingCode) const;
    virtual double eventPeriodFactor() const;
    virtual QPair<int, int> eventPeriodRange() const;
    // (1, min(n, 50) - 1).
    virtual QPair<int, int> eventPeriodCountRange(int n) const;
    virtual QPair<int, int> eventPeriodRangeDc() const;
    virtual QPair<int, int> eventPeriodCountRangeDc() const;
    // Empty for a clamps code without an entry: nothing blocks it.
    virtual QString minFirmwareForClamps(quint8 clamps) const;
    virtual QStringList autoProbeHardwareVersions() const;
    virtual QStringList lowTransientThresholdUnsupportedHardware() const;
    virtual QList<int> normFamilies() const;
    virtual QList<quint8> startModes() const;

    // The firmware minima the settings files ask for: the quadrant measures (the full support)
    // and the power-direction measures (the signed active power).
    QString quadrantMeasuresMinimumFirmware() const { return minFirmwareFullSupport(); }
    QString powerDirectionMinimumFirmware() const { return minFirmwareSignedActivePower(); }
};

} // namespace Vtl15
