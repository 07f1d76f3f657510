#pragma once

#include "EvaluationSeriesReader.h"
#include "IReportsGeneralInfo.h"
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace Norms {
class NormData;
}

namespace CommonRepresentations {
class ToleranceRange;
}

namespace Reports {

class ReportsDataCurrentHarmonics;
class ReportsDataControlSignal;
class ReportsDataPltPst;
class ReportsDataSet;
class ReportsGeneratorData;
class ReportsMeasureAvailability;

// Evaluates the stored data of one analysis against a norm into a report data set: the norm
// flags, the check whether there is anything to evaluate, and the twenty-six evaluation
// operations that the norm-report generator calls in their fixed order (getNorm first,
// getChartTexts last). The data set, the loader, the generator data, the measure availability and
// the norm are borrowed and must outlive the adapter; the adapter holds no other state than its
// copies of the options, touches no widget and runs on the norm-report thread only. No
// operation reports failure: one that finds no data stores an empty, partly filled or no record.
class ReportsAdapter
{
public:
    // The report options, in the order the report window gathers them.
    struct Options
    {
        // Second to fourth header text of the recording.
        QString userAnalyzerName;
        QString userFirmwareVersion;
        QString userSerialNumber;
        bool polyphaseEvents = false;
        bool powerExtremes = false;
        QString normFileName;
        bool normModified = false;
        // The loader's flag mode; a non-zero mode also drops flagged flicker samples.
        int flaggingMode = 0;
        // Number of harmonics the analyzer measures (40 or 50 widen the order range).
        int harmonicsCount = 0;
        bool phaseToPhaseVoltage = false;
        bool rapidVoltageChanges = false;
        bool tangentPhi = false;
        // Short-circuit current Isc, A.
        double shortCircuitCurrent = 0.0;
        bool frequencySynchronisation = true;
        // "Only 95% time for Un": the voltages are checked against the required share only.
        bool reducedVoltageCriterion = false;
        // "Show MIN/MAX".
        bool showMinMax = false;
        bool events = false;
        double nec22087CircuitRating = 0.0;
        double nec22087DeviceCurrent = 0.0;
        QByteArray nec22087TimeChartImage;
        Vtl15::Vtl15CmtDateTimeRange timeRange;
        // The recording's offset from UTC.
        qint64 timeShiftNs = 0;
        // Set: the nominal voltage is the phase value, clear: the phase-to-phase value.
        bool phaseNominalVoltage = true;
        bool activePowerRows = false;
        // getTgPhi uses 15-minute powers instead of energies.
        bool fifteenMinuteTangent = false;
        quint8 additionalAveraging = Vtl15::Averaging_Undefined;
        ReportsMicroinstallationSettings microinstallationSettings;
        QString quChartText;
        QString cosPhiChartText;
        QString quChartTextSecond;
        QString cosPhiChartTextSecond;
        bool ieee519RaisedThdLimits = false;
    };

    // Writes the options that the data set keeps (polyphase events, harmonics count, phase-to-
    // phase voltage, rapid voltage changes, tan phi, MIN/MAX, events, active power rows,
    // the additional averaging, the raised IEEE 519 THD limits) into the data set at once.
    // availability may be null: then the analyzer provides no control signals and no
    // interharmonics.
    ReportsAdapter(ReportsDataSet& dataSet, const IReportsGeneralInfo& loader,
                   const ReportsGeneratorData& generatorData,
                   const ReportsMeasureAvailability* availability, const Norms::NormData& norm,
                   const Options& options);
    ReportsAdapter(const ReportsAdapter&) = delete;
    ReportsAdapter& operator=(const ReportsAdapter&) = delete;
    virtual ~ReportsAdapter() = default;

    // An adapter of the same inputs and data set that reads through another loader (one of the
    // same recording for another thread), with caches of its own. Its making writes the same
    // options into the data set again.
    std::unique_ptr<ReportsAdapter> sibling(const IReportsGeneralInfo& loader) const;

    void copyNormFlags();
    // Whether the recording holds 10-minute phase voltages (or, for IEEE 519, THD U; for
    // NEC 220.87 at least twelve 15-minute currents of the first current channel).
    bool hasEvaluableData() const;

    void getNorm();
    void getUser();
    void getGeneralInfo();
    // The same read through another loader of the same recording (one for another thread): it
    // writes the general information alone and reads nothing else the adapter keeps.
    void getGeneralInfoThrough(const IReportsGeneralInfo& loader);
    void getFrequency();
    void getVoltage();
    void getVoltagePhaseToPhase();
    void getVoltagePercentile();
    void getPlt();
    void getUnbalanceNegative();
    void getVoltageHarmonics();
    void getEvents();
    void getRapidVoltageChanges();
    void getPowerExtremes();
    void getAdditionalPowerExtremes();
    void getMaximumCurrents();
    void getTgPhi();
    void getControlSignals();
    void getPst();
    void getUnbalanceZero();
    void getInterharmonics();
    void getTdd();
    void getCurrentHarmonics();
    void getCurrentsNec22087();
    void getPowerFactor();
    void getAdditionalDataForMicroinstallation();
    void getChartTexts();

    // The generator data's nominal voltage, phase or phase-to-phase by the options.
    double nominalVoltage() const;
    // The limit range 0..limit of control signal 0 or 1 on the norm's logarithmic limit curve,
    // at most 10 % of the nominal voltage.
    CommonRepresentations::ToleranceRange controlSignalLimit(int signal) const;

    // Flagged flicker samples: the values whose whole-number part has a bit of the mask (0 for
    // flag mode 0).
    static int countFlagged(int flaggingMode, const QVector<double>& statusWords, int mask);
    static bool isFlickerSampleValid(int flaggingMode, double intervalFlag, double statusWord,
                                     quint8 measureType, quint8 channel);
    int countInvalidFlicker(quint8 measureType, int flaggingMode,
                            const QVector<double>& intervalFlags,
                            const QVector<double>& statusWords) const;

private:
    using Series = QVector<double>;
    // Averaging -> measure type -> power quantity.
    using ExtremesSpecification = QMap<quint8, QMap<quint8, int>>;

    struct FlickerSeries
    {
        Series values;
        Series statusWords;
        Series intervalFlags;
        int size = 0;
    };

    double upperLimit(int type) const;
    double lowerLimit(int type) const;
    double requiredPercentage(int type) const;
    bool isAvailable(int type) const;
    bool isIeee519() const;
    bool providesControlSignal(int signal) const;
    // The 15-minute currents of a channel that a load study evaluates.
    Series necCurrents(quint8 channel) const;

    FlickerSeries readFlickerSeries(quint8 channel, quint8 measureType, quint8 averaging,
                                    int flaggingMode, ReportsPowerZero powerClass) const;
    void storeFlaggedCount(ReportsDataPltPst& partial, ReportsDataPltPst& week, quint8 measureType,
                           quint8 averaging, ReportsPowerZero powerClass) const;
    Series keptFlickerValues(const FlickerSeries& series, quint8 measureType, quint8 channel) const;
    void getUnbalance(bool zeroSequence);
    IReportsGeneralInfo::KeyTable readVoltageHarmonicsLimited(quint8 averaging) const;
    // THD U and the orders 2 to lastOrder of every voltage channel, in one pass over the report
    // range, or over the day window of the range when day is not negative.
    IReportsGeneralInfo::ColumnTable readVoltageHarmonicsStandard(quint8 averaging, int lastOrder,
                                                                  int day = -1) const;
    struct VoltageHarmonicsPass;
    int voltageHarmonicsOrderCode() const;
    Series voltageHarmonicsSeries(const VoltageHarmonicsPass& pass, ReportsPowerZero powerClass,
                                  quint8 measureType, quint8 channel, qint32 unit, int order) const;
    void setVoltageThd(const VoltageHarmonicsPass& pass, ReportsPowerZero powerClass) const;
    void setVoltageHarmonicOrder(const VoltageHarmonicsPass& pass, ReportsPowerZero powerClass,
                                 int order) const;
    IReportsGeneralInfo::KeyTable readCurrentHarmonicsLimited(quint8 averaging) const;
    QVector<ReportsPowerZero> currentHarmonicsPowerClasses() const;
    void setAllCurrentHarmonicsMicroinstallation(ReportsDataCurrentHarmonics& record,
                                                 const IReportsGeneralInfo::KeyTable& table,
                                                 ReportsPowerZero powerClass, quint8 averaging,
                                                 int partialKind, int weekKind) const;
    void setCurrentThd(ReportsDataCurrentHarmonics& record,
                       const IReportsGeneralInfo::KeyTable& table, ReportsPowerZero powerClass,
                       quint8 averaging, int partialKind, int weekKind) const;
    // False when the short-circuit ratios cannot be taken.
    bool setCurrentHarmonicNormLimits(ReportsDataCurrentHarmonics& record, double loadFirst,
                                      double loadSecond) const;
    // The day-by-day check of the orders 2 to lastOrder, each day's orders read in one pass.
    void setDailyCurrentHarmonics(ReportsDataCurrentHarmonics& record, ReportsPowerZero powerClass,
                                  quint8 averaging, int lastOrder) const;
    // The orders 2 to lastOrder of every current channel, in one pass over the report range, or
    // over the day window of the range when day is not negative.
    IReportsGeneralInfo::ColumnTable readCurrentHarmonicsStandard(quint8 averaging, int lastOrder,
                                                                  int day = -1) const;
    // standard: the series of readCurrentHarmonicsStandard.
    void setCurrentHarmonicOrder(ReportsDataCurrentHarmonics& record, ReportsPowerZero powerClass,
                                 quint8 averaging, int slot, int partialKind, int weekKind,
                                 bool normLimits,
                                 const IReportsGeneralInfo::ColumnTable& standard) const;
    void setPhasesWithoutHarmonicsUnevaluated(
        ReportsDataCurrentHarmonics& record, ReportsPowerZero powerClass, quint8 averaging,
        int lastOrder, const IReportsGeneralInfo::ColumnTable& standard) const;
    void collectExtremes(const ExtremesSpecification& specification);
    void getTgPhiMicroinstallations();
    void getControlSignal(ReportsDataControlSignal& record, int signal, quint8 measureType,
                          const IReportsGeneralInfo::ColumnTable& table) const;

    ReportsDataSet& m_dataSet;
    const IReportsGeneralInfo& m_loader;
    const ReportsGeneratorData& m_generatorData;
    const ReportsMeasureAvailability* m_availability = nullptr;
    const Norms::NormData& m_norm;
    Options m_options;
    EvaluationSeriesReader m_reader;
    // The standard-report flicker series read so far, by channel, measure type, averaging and
    // flagging mode: the flagged counts and the records read the same ones.
    mutable QHash<quint32, FlickerSeries> m_flickerSeries;
};

} // namespace Reports
