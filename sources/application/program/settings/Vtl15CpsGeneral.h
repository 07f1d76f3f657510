#pragma once

#include "Vtl15CpsCurrentTransducer.h"
#include "Vtl15CpsMinimumCurrent.h"
#include "Vtl15CpsVoltageTransducer.h"
#include "Vtl15IpsGeneral.h"

#include "Vtl15Ipg.h"
#include "Vtl15MeasureChannel.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace Vtl15 {

class Norm;
class Vtl15IpsAnalyzerCapabilities;
class Vtl15IpsRecordingCapabilities;
class Vtl15IpsNormSource;

// General section of a measurement point: analyzer model, mains system, nominal values, clamps,
// averaging, norm recording, transducers and minimum current, on which the point's other
// sections depend; also answers which measures and channels the point can record. Lives in the
// GUI thread with its point; every signalling setter emits signalDataChanged once per real change.
class Vtl15CpsGeneral : public Vtl15Ipg, public Vtl15IpsGeneral
{
    Q_OBJECT

public:
    explicit Vtl15CpsGeneral(QObject* parent = nullptr);
    Vtl15CpsGeneral(const Vtl15CpsGeneral& other);
    ~Vtl15CpsGeneral() override = default;

    // Copies all values (the analyzer and norm source included) without a signal.
    Vtl15CpsGeneral& operator=(const Vtl15CpsGeneral& other);

    // The analyzer the settings are meant for (not owned; null until one is set: then every
    // capability query answers false or empty and the analyzer type is -1).
    const Vtl15IpsAnalyzerCapabilities* analyzer() const { return m_analyzer; }
    void setAnalyzer(const Vtl15IpsAnalyzerCapabilities* analyzer);
    // The recording capabilities of the analyzer; null without an analyzer or where it has none.
    const Vtl15IpsRecordingCapabilities* analyzerRecordingCapabilities() const;
    // Where norms are looked up (not owned); the norm tracker's source by default.
    const Vtl15IpsNormSource* normSource() const { return m_normSource; }
    void setNormSource(const Vtl15IpsNormSource* source);

    // ---- stored fields ----
    quint8 mainsType() const override { return m_mainsType; }
    void setMainsType(quint8 code);
    // Stores the mains type fitted to the nominal frequency and clamps as their setters fit it
    // (single or split phase on DC, Aron connections only with allowed clamps); emits once per
    // real change. For readers that set the mains before the values it depends on.
    void applyMainsType(quint8 code);
    quint8 nominalFrequencyCode() const { return m_nominalFrequencyCode; }
    // Store, normalise the mains type, emit once.
    void setNominalFrequency(quint8 code);
    quint8 startMode() const { return m_startMode; }
    void setStartMode(quint8 code);
    quint8 clampsTypeStored() const { return m_clampsTypeStored; }
    void setClampsType(quint8 code);
    quint8 averagingCode() const { return m_averagingCode; }
    // Ignored while the analyzer fixes the averaging (R18/R26 types with EN 50160 on).
    void setAveragingTime(quint8 code);
    bool isAveragingTimeFixed() const { return isFixedAveragingAnalyzer(); }
    quint8 additionalAveragingCode() const { return m_additionalAveragingCode; }
    // Stores the code and derives registrationModeRead from it (4→7, 5→4, 6→8, 7→9, 9→10).
    // Emits once when the code or the mode it implies changes; writing the same code and mode
    // again is no change and emits nothing, as every other writer of the section.
    void setAdditionalAveragingTime(quint8 code);
    int harmonicsOrder() const { return m_harmonicsOrder; }
    void setHarmonicsOrder(int order);
    bool isEn50160() const { return m_en50160; }
    void setEn50160(bool on);
    QString normName() const { return m_normName; }
    void setNormName(const QString& name);
    bool isNormBackedUp() const { return m_normBackedUp; }
    void setNormBackedUp(bool backedUp);
    bool npeVoltage() const { return m_npeVoltage; }
    void setNpeVoltageEnabled(bool on);
    bool nCurrent() const { return m_nCurrent; }
    void setNCurrentEnabled(bool on);
    bool nCurrentCalculation() const { return m_nCurrentCalculation; }
    void setNCurrentCalculationEnabled(bool on);
    int nominalVoltageCode() const { return m_nominalVoltageCode; }
    void setNominalVoltage(int code);
    // Turns a voltage in volts into a code (see the .cpp); an unknown value logs
    // "invalid nominal voltage value" and keeps the code.
    void setNominalVoltageValue(double volts);
    int passivePowerMethod() const { return m_passivePowerMethod; }
    void setPassivePowerMethod(int method);
    quint8 voltageAveragingCode() const { return m_voltageAveragingCode; }
    void setVoltageAveragingTime(quint8 code);
    quint8 currentAveragingCode() const { return m_currentAveragingCode; }
    void setCurrentAveragingTime(quint8 code);
    const Vtl15CpsVoltageTransducer& voltageTransducer() const override
    {
        return m_voltageTransducer;
    }
    Vtl15CpsVoltageTransducer& voltageTransducer() { return m_voltageTransducer; }
    const Vtl15CpsCurrentTransducer& currentTransducer() const { return m_currentTransducer; }
    Vtl15CpsCurrentTransducer& currentTransducer() { return m_currentTransducer; }
    bool isControlSignalUR1Enabled() const override { return m_controlSignalUR1; }
    void setControlSignalUR1Enabled(bool on);
    bool isControlSignalUR2Enabled() const override { return m_controlSignalUR2; }
    void setControlSignalUR2Enabled(bool on);
    bool isFirmwareLevelA() const { return m_firmwareLevelA; }
    void setFirmwareLevelA(bool on);
    bool isFirmwareLevelB() const { return m_firmwareLevelB; }
    void setFirmwareLevelB(bool on);
    const Vtl15CpsMinimumCurrent& minimumCurrent() const { return m_minimumCurrent; }
    Vtl15CpsMinimumCurrent& minimumCurrent() { return m_minimumCurrent; }
    bool dataLayoutFlag() const { return m_dataLayoutFlag; }
    void setDataLayoutFlag(bool on);

    // Values read from the analyzer or set by the views: plain writes, no signal.
    int registrationModeRead() const { return m_registrationModeRead; }
    void setRegistrationModeRead(int mode) { m_registrationModeRead = mode; }
    bool isFirmwareSupported() const { return m_firmwareSupported; }
    void setFirmwareSupported(bool on) { m_firmwareSupported = on; }
    bool isFirmwareCapable() const { return m_firmwareCapable; }
    void setFirmwareCapable(bool on) { m_firmwareCapable = on; }
    bool isFirmwareCurrent() const { return m_firmwareCurrent; }
    void setFirmwareCurrent(bool on) { m_firmwareCurrent = on; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString& version) { m_firmwareVersion = version; }

    // ---- derived queries ----
    // The analyzer's type code; -1 without an analyzer.
    int analyzerType() const;
    // The stored clamps type when allowed at the nominal frequency, else 0.
    quint8 clampsType() const;
    bool isClampsTypeAllowed() const;
    bool isClampsTypeAllowed(quint8 clampsType) const;
    bool isDc() const { return m_nominalFrequencyCode == 2; }
    bool isInrushStartMode() const { return m_startMode == StartMode_Inrush; }
    virtual double effectiveNominalVoltage(bool phaseToNeutral) const;
    double nominalVoltage(bool phaseToNeutral) const override
    {
        return effectiveNominalVoltage(phaseToNeutral);
    }
    // The voltage an analyzer records as nominal: phase-to-neutral with a neutral, else
    // phase-to-phase.
    double nominalVoltageOfMains() const;
    virtual double effectiveNominalFrequency() const;
    double nominalFrequency() const override { return effectiveNominalFrequency(); }
    quint8 averagingTime(int kind) const override;
    quint8 voltageAveragingTime() const;
    quint8 currentAveragingTime() const;
    quint8 additionalAveragingTime() const;
    // Nominal current of a clamps type in amperes times the current transducer's ratio; NaN for
    // automatic detection (16) and, with "invalid clamps type", for unknown types.
    double clampsNominalCurrent(quint8 clampsType) const;

    bool isNpeVoltageAvailable() const;
    bool isNpeVoltageEnabled() const;
    bool isNCurrentAvailable() const;
    bool isNCurrentEnabled() const;
    bool isNCurrentCalculationAvailable() const;
    bool isNCurrentCalculationEnabled() const;

    // Firmware version not below the analyzer features' required version (numerically).
    bool isFirmwareAtLeastSpecVersion() const;
    int measureSetCode(int kind) const;
    RegistrationStandardMode registrationStandardMode() const;

    // Norm queries: all false while normName is empty.
    bool isNormVoltagePercentile() const;
    bool isNormHarmonicsExtendedThresholds() const;
    bool isNormHarmonicsExtended() const;
    bool isNormMicroinstallations() const;
    bool isNormFrequencyNoSync() const;
    bool isNormUnbalanceExtended() const;
    bool isNormFrequencyInterval() const;
    bool isNormOddHarmonics() const;
    bool isNormNec22087() const;
    bool isNormEcuadorianEn50160() const;
    bool isNormIeee519() const;
    virtual bool isNormPowerFifteenMinutes() const;
    virtual bool isNormTanPhiFifteenMinutes() const;
    virtual bool isNormFifteenMinutesRegistration() const;
    bool isNormPolish() const;

    // ---- measure and channel availability ----
    quint8 eventChannelOf(quint8 mainsType, quint8 measure, int phaseIndex) const;
    bool isMeasureSupported(quint8 measure) const;
    bool isMeasureAllowedByClamps(quint8 clampsType, quint8 measure) const;
    bool isMeasureAvailable(quint8 measure) const;
    bool isMeasureAvailableForNorm(quint8 measure) const;
    QSet<quint8> measuresAllowedByClamps() const;
    // Channels of a mains system in a fixed order: the phases (voltage or current), then NPE or
    // N when withN, then Total when withTotal.
    QList<MeasureChannel> channelSet(quint8 mainsType, bool withN, bool withTotal,
                                     bool voltage) const;
    bool isChannelAvailable(quint8 measure, MeasureChannel channel) const;

    // ---- code tables ----
    // True for 1, 2, 3, 8, 10; other codes 1 to 12 false; any other code "invalid mains type".
    static bool mainsTypeHasNeutral(quint8 code);
    static bool isNominalVoltageCode(int code);
    // Phase-to-phase voltage of a code; NaN with "invalid nominal voltage:" for 24, 48, 72 and
    // unknown codes.
    static double phaseToPhaseVoltage(int code);
    static const QSet<quint8>& currentMeasures();
    static const QSet<quint8>& voltageMeasures();
    static const QSet<quint8>& unbalanceMeasures();

private:
    bool hasNormParameter(int type) const;
    const Norm* namedNorm() const;
    bool normalizeMains();
    bool isFixedAveragingAnalyzer() const;
    bool isPassivePowerPermitted(quint8 measure, int method) const;
    bool isMeasureAvailableWith(quint8 measure, int method) const;
    void bindMembers();

    const Vtl15IpsAnalyzerCapabilities* m_analyzer = nullptr;
    const Vtl15IpsNormSource* m_normSource = nullptr;
    quint8 m_mainsType = 3;
    quint8 m_nominalFrequencyCode = 0;
    quint8 m_startMode = StartMode_Immediately;
    quint8 m_clampsTypeStored = 0;
    quint8 m_averagingCode = 255;
    quint8 m_additionalAveragingCode = 255;
    int m_harmonicsOrder = 50;
    bool m_en50160 = false;
    QString m_normName;
    bool m_normBackedUp = false;
    bool m_npeVoltage = false;
    bool m_nCurrent = false;
    bool m_nCurrentCalculation = false;
    int m_nominalVoltageCode = 64;
    int m_passivePowerMethod = 1;
    quint8 m_voltageAveragingCode = 1;
    quint8 m_currentAveragingCode = 1;
    Vtl15CpsVoltageTransducer m_voltageTransducer{this};
    Vtl15CpsCurrentTransducer m_currentTransducer{this};
    bool m_controlSignalUR1 = false;
    bool m_controlSignalUR2 = false;
    bool m_firmwareLevelA = true;
    bool m_firmwareLevelB = true;
    Vtl15CpsMinimumCurrent m_minimumCurrent{this};
    bool m_dataLayoutFlag = false;
    int m_registrationModeRead = 0;
    bool m_firmwareSupported = false;
    bool m_firmwareCapable = false;
    bool m_firmwareCurrent = false;
    QString m_firmwareVersion;
};

} // namespace Vtl15
