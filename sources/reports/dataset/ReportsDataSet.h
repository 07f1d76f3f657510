#pragma once

#include "ReportsCharacteristicsTracker.h"
#include "ReportsDataGeneralInfo.h"
#include "ReportsDataUser.h"
#include "VoltageEventTables.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <unordered_map>

namespace Reports {

class ReportsDataAdditional;
class ReportsDataAsymmetry;
class ReportsDataChannelValues;
class ReportsDataControlSignalsAll;
class ReportsDataCurrentHarmonics;
class ReportsDataCurrentSamplesNEC22087;
class ReportsDataFrequency;
class ReportsDataHarmonics;
class ReportsDataNorm;
class ReportsDataPltPst;
class ReportsDataPower;
class ReportsDataPowerFactor;
class ReportsDataRvc;
class ReportsDataTangentPhi;
class ReportsDataVoltage;
class ReportsDataVoltagePercentile;
class ReportsMicroinstallationData;

// Everything the evaluation of a recording against a norm writes for the norm, energy-cost and
// user reports: one record per evaluated parameter family, the norm flags copied from the norm
// definition, the options the generation was started with and the micro-installation data.
// The set owns its records: getters hand out non-owning pointers (never null), setters take
// ownership and free the record they replace; a null record is refused with a warning and the
// current one stays. Only the event information record is shared. No lock: one thread fills a
// set before it is handed over.
class ReportsDataSet
{
public:
    // The keys of the two keyed harmonics tables; both hold a default record for each.
    static constexpr int kHarmonicsKeys[] = {0, 1, 3, 2, 5, 4};

    ReportsDataSet();
    ~ReportsDataSet();
    ReportsDataSet(const ReportsDataSet&) = delete;
    ReportsDataSet& operator=(const ReportsDataSet&) = delete;

    ReportsDataNorm* norm() const { return m_norm.get(); }
    void setNorm(std::unique_ptr<ReportsDataNorm> norm);
    ReportsDataUser& user() { return m_user; }
    const ReportsDataUser& user() const { return m_user; }
    void setUser(const ReportsDataUser& user) { m_user = user; }
    ReportsDataGeneralInfo& generalInfo() { return m_generalInfo; }
    const ReportsDataGeneralInfo& generalInfo() const { return m_generalInfo; }
    void setGeneralInfo(const ReportsDataGeneralInfo& info) { m_generalInfo = info; }

    ReportsDataFrequency* frequency() const { return m_frequency.get(); }
    void setFrequency(std::unique_ptr<ReportsDataFrequency> record);
    ReportsDataCurrentSamplesNEC22087* currentSamplesNec22087() const
    {
        return m_currentSamplesNec22087.get();
    }
    void setCurrentSamplesNec22087(std::unique_ptr<ReportsDataCurrentSamplesNEC22087> record);
    ReportsDataVoltage* voltage() const { return m_voltage.get(); }
    void setVoltage(std::unique_ptr<ReportsDataVoltage> record);
    ReportsDataVoltage* voltagePhaseToPhase() const { return m_voltagePhaseToPhase.get(); }
    void setVoltagePhaseToPhase(std::unique_ptr<ReportsDataVoltage> record);
    ReportsDataVoltagePercentile* voltagePercentile() const { return m_voltagePercentile.get(); }
    void setVoltagePercentile(std::unique_ptr<ReportsDataVoltagePercentile> record);

    // A key that is not in the table throws std::out_of_range.
    ReportsDataHarmonics* voltageHarmonics(int key) const;
    // Inserts the key when missing, else replaces and frees the old record.
    void setVoltageHarmonics(std::unique_ptr<ReportsDataHarmonics> record, int key);

    ReportsDataPltPst* plt() const { return m_plt.get(); }
    void setPlt(std::unique_ptr<ReportsDataPltPst> record);
    ReportsDataPltPst* pst() const { return m_pst.get(); }
    void setPst(std::unique_ptr<ReportsDataPltPst> record);
    ReportsDataAsymmetry* unbalanceNegative() const { return m_unbalanceNegative.get(); }
    void setUnbalanceNegative(std::unique_ptr<ReportsDataAsymmetry> record);
    ReportsDataAsymmetry* unbalanceZero() const { return m_unbalanceZero.get(); }
    void setUnbalanceZero(std::unique_ptr<ReportsDataAsymmetry> record);

    // Throws std::runtime_error "ReportsDataAdditional not initialized." until one is set.
    ReportsDataAdditional* additional() const;
    // Shares the record from now on (report blocks may hold it longer than one call).
    void setAdditional(std::unique_ptr<ReportsDataAdditional> record);
    std::shared_ptr<ReportsDataAdditional> sharedAdditional() const { return m_additional; }

    ReportsDataPower* measurementStatistics() const { return m_measurementStatistics.get(); }
    void setMeasurementStatistics(std::unique_ptr<ReportsDataPower> record);
    ReportsDataChannelValues* channelValues() const { return m_channelValues.get(); }
    void setChannelValues(std::unique_ptr<ReportsDataChannelValues> record);
    ReportsDataTangentPhi* pairedValues() const { return m_pairedValues.get(); }
    void setPairedValues(std::unique_ptr<ReportsDataTangentPhi> record);
    ReportsDataControlSignalsAll* controlSignals() const { return m_controlSignals.get(); }
    void setControlSignals(std::unique_ptr<ReportsDataControlSignalsAll> record);

    // As the voltage harmonics table.
    ReportsDataCurrentHarmonics* currentHarmonics(int key) const;
    void setCurrentHarmonics(std::unique_ptr<ReportsDataCurrentHarmonics> record, int key);
    ReportsDataCurrentHarmonics* currentHarmonicsTotal() const
    {
        return m_currentHarmonicsTotal.get();
    }
    void setCurrentHarmonicsTotal(std::unique_ptr<ReportsDataCurrentHarmonics> record);
    ReportsDataHarmonics* harmonics() const { return m_harmonics.get(); }
    void setHarmonics(std::unique_ptr<ReportsDataHarmonics> record);
    ReportsDataPltPst* pltSecondary() const { return m_pltSecondary.get(); }
    void setPltSecondary(std::unique_ptr<ReportsDataPltPst> record);
    ReportsDataPltPst* pstSecondary() const { return m_pstSecondary.get(); }
    void setPstSecondary(std::unique_ptr<ReportsDataPltPst> record);

    const VoltageEventTables* voltageEventTables() const { return &m_voltageEventTables; }
    void setVoltageEventTables(const VoltageEventTables& tables) { m_voltageEventTables = tables; }

    ReportsDataPowerFactor* powerFactor() const { return m_powerFactor.get(); }
    void setPowerFactor(std::unique_ptr<ReportsDataPowerFactor> record);
    ReportsDataRvc* eventRanges() const { return m_eventRanges.get(); }
    void setEventRanges(std::unique_ptr<ReportsDataRvc> record);

    // Norm flags, set once by the evaluation from the norm definition.
    bool isGost() const { return m_isGost; }
    void setGost(bool value) { m_isGost = value; }
    bool isMoldovanGost() const { return m_isMoldovanGost; }
    void setMoldovanGost(bool value) { m_isMoldovanGost = value; }
    bool isGostFamily() const { return m_isGost || m_isMoldovanGost; }
    bool hasExtendedVoltageHarmonics() const { return m_hasExtendedVoltageHarmonics; }
    void setExtendedVoltageHarmonics(bool value) { m_hasExtendedVoltageHarmonics = value; }
    bool hasExtendedVoltageHarmonicsThresholds() const
    {
        return m_hasExtendedVoltageHarmonicsThresholds;
    }
    void setExtendedVoltageHarmonicsThresholds(bool value)
    {
        m_hasExtendedVoltageHarmonicsThresholds = value;
    }
    bool isMicroinstallationsNorm() const { return m_isMicroinstallationsNorm; }
    void setMicroinstallationsNorm(bool value) { m_isMicroinstallationsNorm = value; }
    bool hasFrequencyNoSync() const { return m_hasFrequencyNoSync; }
    void setFrequencyNoSync(bool value) { m_hasFrequencyNoSync = value; }
    bool hasLimitsNotSpecified() const { return m_hasLimitsNotSpecified; }
    void setLimitsNotSpecified(bool value) { m_hasLimitsNotSpecified = value; }
    bool hasVoltagePercentile() const { return m_hasVoltagePercentile; }
    void setVoltagePercentileNorm(bool value) { m_hasVoltagePercentile = value; }
    bool hasFrequencyInterval() const { return m_hasFrequencyInterval; }
    void setFrequencyInterval(bool value) { m_hasFrequencyInterval = value; }
    bool hasOddHarmonicsLimits() const { return m_hasOddHarmonicsLimits; }
    void setOddHarmonicsLimits(bool value) { m_hasOddHarmonicsLimits = value; }
    bool isNec22087() const { return m_isNec22087; }
    void setNec22087(bool value) { m_isNec22087 = value; }
    bool isEcuadorian() const { return m_isEcuadorian; }
    void setEcuadorian(bool value) { m_isEcuadorian = value; }
    bool isIeee519() const { return m_isIeee519; }
    void setIeee519(bool value) { m_isIeee519 = value; }

    // Options the generation was started with.
    // The report option "Only 95% time for Un" (off: "95% and 100% time for Un"): the voltages
    // carry no check of all values, and their criterion sentences name the required share only.
    bool reducedVoltageCriterion() const { return m_reducedVoltageCriterion; }
    void setReducedVoltageCriterion(bool value) { m_reducedVoltageCriterion = value; }
    bool polyphaseEvents() const { return m_polyphaseEvents; }
    void setPolyphaseEvents(bool value) { m_polyphaseEvents = value; }
    bool hasRapidVoltageChanges() const { return m_hasRapidVoltageChanges; }
    void setHasRapidVoltageChanges(bool value) { m_hasRapidVoltageChanges = value; }
    bool hasPhaseToPhaseVoltage() const { return m_hasPhaseToPhaseVoltage; }
    void setHasPhaseToPhaseVoltage(bool value) { m_hasPhaseToPhaseVoltage = value; }
    bool hasTangentPhi() const { return m_hasTangentPhi; }
    void setHasTangentPhi(bool value) { m_hasTangentPhi = value; }
    bool hasEvents() const { return m_hasEvents; }
    void setHasEvents(bool value) { m_hasEvents = value; }
    int harmonicsOrderCount() const { return m_harmonicsOrderCount; }
    void setHarmonicsOrderCount(int value) { m_harmonicsOrderCount = value; }
    // The report option "Show MIN/MAX" (off: "Hide MIN/MAX"): under a norm with extended voltage
    // harmonics the frequency and voltage tables keep their maximum and minimum rows only when set.
    bool showMinMax() const { return m_showMinMax; }
    void setShowMinMax(bool value) { m_showMinMax = value; }
    bool showActivePowerRows() const { return m_showActivePowerRows; }
    void setShowActivePowerRows(bool value) { m_showActivePowerRows = value; }
    // Averaging-period code of the second averaging.
    unsigned char averaging() const { return m_averaging; }
    void setAveraging(unsigned char value) { m_averaging = value; }
    bool ieee519RaisedThdLimits() const { return m_ieee519RaisedThdLimits; }
    void setIeee519RaisedThdLimits(bool value) { m_ieee519RaisedThdLimits = value; }

    // 2592000 s for the NEC 220.87 kind, 86400 s for the Moldovan GOST kind, a week otherwise.
    int evaluationPeriodSeconds() const;
    // The norm kind 0-12 (a NormReportKind) by which the report generators choose their blocks;
    // a norm whose flags match no kind warns and counts as NormKind_Ecuadorian (10).
    int reportKind() const;
    // Phase codes are wires: 1 L1, 2 L2, 4 L3, 8 N, 0 the total.
    bool isPhaseInMains(int phase) const;
    QList<int> phases(bool phaseToPhase) const;
    // The phases (with N and the total when asked) that the micro-installation settings enable
    // in the given power state.
    QList<int> microinstallationPhases(int powerState, bool withNeutralAndTotal) const;

    // The measurement uncertainties of a measurement class of the report form (0 "A", 1 "S") or
    // of an analyzer model name; null when there is no record.
    const ReportsAnalyzerCharacteristics* analyzerCharacteristics(int classKey) const
    {
        return m_characteristics.characteristicsForClass(classKey);
    }
    const ReportsAnalyzerCharacteristics* analyzerCharacteristics(const QString& modelName) const
    {
        return m_characteristics.characteristicsForModel(modelName);
    }
    const ReportsCharacteristicsTracker& characteristicsTracker() const
    {
        return m_characteristics;
    }

    ReportsMicroinstallationData* microinstallationData() const
    {
        return m_microinstallationData.get();
    }
    void setMicroinstallationData(std::unique_ptr<ReportsMicroinstallationData> record);

    // The micro-installation chart images: Q(U) and cos phi of the first and second variant.
    const QString& quChartImage() const { return m_quChartImage; }
    void setQuChartImage(const QString& image) { m_quChartImage = image; }
    const QString& cosPhiChartImage() const { return m_cosPhiChartImage; }
    void setCosPhiChartImage(const QString& image) { m_cosPhiChartImage = image; }
    const QString& quChartImageSecond() const { return m_quChartImageSecond; }
    void setQuChartImageSecond(const QString& image) { m_quChartImageSecond = image; }
    const QString& cosPhiChartImageSecond() const { return m_cosPhiChartImageSecond; }
    void setCosPhiChartImageSecond(const QString& image) { m_cosPhiChartImageSecond = image; }

private:
    std::unique_ptr<ReportsDataNorm> m_norm;
    ReportsDataUser m_user;
    ReportsDataGeneralInfo m_generalInfo;
    std::unique_ptr<ReportsDataFrequency> m_frequency;
    std::unique_ptr<ReportsDataCurrentSamplesNEC22087> m_currentSamplesNec22087;
    std::unique_ptr<ReportsDataVoltage> m_voltage;
    std::unique_ptr<ReportsDataVoltage> m_voltagePhaseToPhase;
    std::unique_ptr<ReportsDataVoltagePercentile> m_voltagePercentile;
    std::unordered_map<int, std::unique_ptr<ReportsDataHarmonics>> m_voltageHarmonics;
    std::unique_ptr<ReportsDataPltPst> m_plt;
    std::unique_ptr<ReportsDataPltPst> m_pst;
    std::unique_ptr<ReportsDataAsymmetry> m_unbalanceNegative;
    std::unique_ptr<ReportsDataAsymmetry> m_unbalanceZero;
    std::shared_ptr<ReportsDataAdditional> m_additional;
    std::unique_ptr<ReportsDataPower> m_measurementStatistics;
    std::unique_ptr<ReportsDataChannelValues> m_channelValues;
    std::unique_ptr<ReportsDataTangentPhi> m_pairedValues;
    std::unique_ptr<ReportsDataControlSignalsAll> m_controlSignals;
    std::unordered_map<int, std::unique_ptr<ReportsDataCurrentHarmonics>> m_currentHarmonics;
    std::unique_ptr<ReportsDataCurrentHarmonics> m_currentHarmonicsTotal;
    std::unique_ptr<ReportsDataHarmonics> m_harmonics;
    std::unique_ptr<ReportsDataPltPst> m_pltSecondary;
    std::unique_ptr<ReportsDataPltPst> m_pstSecondary;
    VoltageEventTables m_voltageEventTables;
    std::unique_ptr<ReportsDataPowerFactor> m_powerFactor;
    std::unique_ptr<ReportsDataRvc> m_eventRanges;

    bool m_isGost = false;
    bool m_isMoldovanGost = false;
    bool m_hasExtendedVoltageHarmonics = false;
    bool m_hasExtendedVoltageHarmonicsThresholds = false;
    bool m_isMicroinstallationsNorm = false;
    bool m_hasFrequencyNoSync = false;
    bool m_hasLimitsNotSpecified = false;
    bool m_hasVoltagePercentile = false;
    bool m_hasFrequencyInterval = false;
    bool m_hasOddHarmonicsLimits = false;
    bool m_isNec22087 = false;
    bool m_isEcuadorian = false;
    bool m_isIeee519 = false;

    bool m_reducedVoltageCriterion = false;
    bool m_polyphaseEvents = false;
    bool m_hasRapidVoltageChanges = false;
    bool m_hasPhaseToPhaseVoltage = false;
    bool m_hasTangentPhi = false;
    bool m_hasEvents = false;
    int m_harmonicsOrderCount = 0;
    bool m_showMinMax = false;
    bool m_showActivePowerRows = false;
    unsigned char m_averaging = 0;

    std::unique_ptr<ReportsMicroinstallationData> m_microinstallationData;
    QString m_quChartImage;
    QString m_cosPhiChartImage;
    QString m_quChartImageSecond;
    QString m_cosPhiChartImageSecond;
    bool m_ieee519RaisedThdLimits = false;
    ReportsCharacteristicsTracker m_characteristics;
};

} // namespace Reports
