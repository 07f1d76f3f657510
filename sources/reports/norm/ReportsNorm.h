#pragma once

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>
#include <vector>

namespace Reports {

class HtmlReportBlock;
class HtmlReportBlockControlData;
class HtmlReportBlockFactory;
class ReportsData;
class ReportsDataGeneralInfo;
class ReportsDataPltPst;
class ReportsAnalyzerCharacteristics;
class ReportsDataAsymmetry;
class ReportsDataCurrentHarmonics;
class ReportsDataSet;
class ReportsDataUser;

// The builder of one norm-compliance report over an evaluated report data set: the one place
// where report values are read from the data set, written in the report's locale, compared with
// their limits and marked. Every report block keeps a pointer to it and takes its texts from it.
// GUI thread; the data set must not change while the builder is used, and the report data is
// not owned. Arguments: a channel is 1, 2 or 4 (L1, L2, L3), 0 the whole system or 8 the L123-N
// column; a power class is 0 consumption, 1 suspension, 2 generation, 3 all samples, 4 excluded;
// a value type is 0 share within tolerance, 1 maximum (or flicker statistic), 2 minimum,
// 3 required share (with phase 0 only); band 0 is the band a required share must meet, band 1
// the band all values must meet.
class ReportsNorm : public QObject
{
    Q_OBJECT

public:
    // Reads the averaging code of the data set once: the set must already be evaluated.
    ReportsNorm(const QString& applicationTitle, ReportsData* reportsData,
                const QString& reportTitle, const QString& normName,
                const QString& normNameLocative, const QLocale& locale, int widePlots);
    ~ReportsNorm() override;

    ReportsData* reportsData() const { return m_reportsData; }
    QLocale locale() const { return m_locale; }
    QString applicationTitle() const { return m_applicationTitle; }
    int widePlots() const { return m_widePlots; }
    quint8 averaging() const { return m_averaging; }

    // The whole report: the blocks of the norm kind, created through the block factory and
    // joined with page breaks by the height budget of the locale.
    QString html() const;

    // The control records of the report's blocks in report order: the list of the norm kind
    // less the blocks that the report options, the analyzer or the micro-installation settings
    // exclude; empty for a kind above 12.
    QVector<HtmlReportBlockControlData> blockList() const;
    void blockListForKind(QVector<HtmlReportBlockControlData>& result) const;
    static QVector<HtmlReportBlockControlData>
    makeControlData(const QVector<QPair<int, QList<quint8>>>& list, int powerClass,
                    quint8 dataAveraging);
    // The blocks of the records that the factory has a block for, in order.
    static std::vector<std::unique_ptr<HtmlReportBlock>>
    createBlocks(const HtmlReportBlockFactory& factory,
                 const QVector<HtmlReportBlockControlData>& records);
    static QString joinWithPageBreaks(const HtmlReportBlockFactory& factory,
                                      const QVector<HtmlReportBlockControlData>& records,
                                      const QLocale& locale);

    // "REPORT: <title> No.: <number>"; an empty number leaves one trailing blank.
    QString reportHeader() const;
    QString analyzerIdentification() const;
    static QString analyzerIdentification(const ReportsDataUser& user);
    QString analyzerType() const;
    // The count of averaged samples; "---" when the count is 0, the channel is not evaluated for
    // the class or (15 min) the norm has no use for it; red when marking is asked for and the
    // count is not the expected count of a full evaluation period.
    QString sampleCountText(quint8 averaging, int channel, int powerClass,
                            bool markUnexpected) const;
    QString frequencySampleCountText(int powerClass, bool markUnexpected) const;

    // Value formatting shared by every text of the report.
    QString formatNumber(double value, int decimals) const;
    QString formatValue(double value, int decimals, bool plusSign = false) const;
    // GOST norms show 100 minus a share within tolerance (value type 0).
    QString formatPercent(int valueType, double value, int decimals, bool plusSign = false) const;
    // The rounded value shown as a number that is never positive.
    QString formatNegated(double value, int decimals) const;
    QString formatRange(double lower, double upper, int decimals) const;
    QString formatDuration(double seconds) const;
    QString countText(int count) const;
    void markRed(QString& text) const;
    // Appends "*" and marks red unless within limits or "---".
    void markExceeded(bool withinLimits, QString& text) const;
    QString exceedFootnoteText() const;
    QString exceedFootnote(bool suppress) const;

    // General information.
    QString mainsSystemText() const;
    static QString mainsSystemText(const ReportsDataGeneralInfo& info);
    bool isSinglePhaseSystem() const;
    bool isPolyphaseSystem() const;
    QString phaseLabel(int selector) const;
    QString phaseLabel1() const { return phaseLabel(1); }
    QString phaseLabel2() const { return phaseLabel(2); }
    QString phaseLabel3() const { return phaseLabel(4); }
    QString polyphaseText() const;
    QString timeZoneText() const;
    QString timeZoneText(qint64 offsetNs) const;
    QString recordingStartText() const;
    static QString recordingStartText(const ReportsDataGeneralInfo& info);
    QString recordingEndText() const;
    static QString recordingEndText(const ReportsDataGeneralInfo& info);
    // Red when the recording's whole seconds differ from the evaluation period.
    QString recordingDurationText() const;
    static QString recordingDurationText(const ReportsDataGeneralInfo& info);
    QString averagingText() const;
    static QString averagingText(const ReportsDataGeneralInfo& info);
    QString nominalValueText(int index) const;
    QString nominalValueText(const ReportsDataGeneralInfo& info, int index) const;
    QString limitText(int index) const;
    QString excludedSampleCountText(int channel, int powerClass) const;
    QString excludedPltCountText(int selector, int powerClass) const;
    QString checkMark(int channel, int powerClass) const;
    QString microinstallationInverterPowerText() const;
    QString microinstallationInsensitivityText() const;
    QString microinstallationPhasesText() const;
    double nec22087Result() const;
    QString nec22087ResultText() const;
    double nec22087FirstInput() const;
    QString nec22087FirstInputText() const;
    QString nec22087SecondInputText() const;
    // The averaging of the load study's samples; the report's averaging until they are stored.
    QString nec22087AveragingText() const;

    // Frequency.
    QString nominalFrequencyText() const;
    QString excludedFrequencyCountText() const;
    QString frequencyPercentText(int band, int valueType, bool complement, int powerClass) const;
    bool frequencyWithinLimitsOrMissing(int band, int valueType, int powerClass) const;
    QString frequencyToleranceRangeText(int band, int powerClass) const;
    QString frequencyLowerLimitText(int band) const;
    QString frequencyUpperLimitText(int band) const;
    QString frequencyToleranceText(int band, int powerClass) const;
    QString frequencyCriteriaText(int powerClass) const;

    // Voltage.
    QString nominalVoltageText() const;
    QString voltagePercentText(int band, int valueType, int phase, bool complement,
                               int powerClass) const;
    QString voltageToleranceRangeText(int band, int powerClass) const;
    QString voltageLowerLimitText(int band) const;
    QString voltageUpperLimitText(int band) const;
    QString voltageToleranceText(int band, int powerClass) const;
    QString voltageCriteriaText(int powerClass) const;
    bool voltageWithinLimits(int band, int valueType, const QList<int>& phases,
                             int powerClass) const;

    // Phase-to-phase voltage (power class 3).
    QString nominalPhaseToPhaseVoltageText() const;
    QString phaseToPhasePercentText(int band, int valueType, int channel, bool complement) const;
    QString phaseToPhaseToleranceRangeText(int band) const;
    QString phaseToPhaseToleranceText(int band) const;
    QString phaseToPhaseCriteriaText() const;

    // Voltage percentiles (selector 1 the 1 %, 2 the 99 % percentile).
    QString percentileLimitText(int index) const;
    QString percentileCriteriaText() const;
    QString percentileValueText(int selector, int phase) const;
    bool percentileWithinLimits(const QList<int>& selectors, const QList<int>& phases) const;

    // Voltage harmonics and interharmonics (key of the harmonics tables; period normally 0).
    QString harmonicsValueText(int valueType, int order, int powerClass, int phase, int key,
                               int period) const;
    QString harmonicsToleranceRangeText(int order, int key) const;
    QString harmonicsLimitText(int order, int key) const;
    bool harmonicsWithinLimits(int key, int valueType, const QList<int>& phases, int powerClass,
                               int period) const;
    bool thdWithinLimits(int key, int valueType, const QList<int>& phases, int powerClass,
                         int period) const;
    QString harmonicsCriteriaText10min(int powerClass) const;
    QString harmonicsCriteriaText(int powerClass, quint8 averaging, int key) const;
    QString harmonicsRequirementText(int key, int powerClass) const;
    QString interharmonicsValueText(int valueType, int order, int powerClass, int phase) const;

    // Current harmonics (limit variant = check kind of the record) and TDD.
    QString currentHarmonicsValueText(int valueType, int order, int phase, int variant,
                                      int powerClass, int period) const;
    QString currentHarmonicsToleranceRangeText(int order, int variant) const;
    QString currentHarmonicsLimitText(int order, int variant) const;
    bool currentHarmonicsWithinLimits(int variant, int valueType, const QList<int>& phases,
                                      int powerClass, int period, int firstOrder,
                                      int orderBound) const;
    QString currentHarmonicsCriteriaText10min() const;
    QString currentHarmonicsCriteriaText(quint8 averaging, int variant) const;
    QString tddValueText(int valueType, int key, int phase, int powerClass) const;
    QString tddToleranceRangeText(int key) const;
    QString tddLimitText(int key) const;
    bool tddWithinLimits(int key, int valueType, const QList<int>& phases, int valuesPowerClass,
                         int powerClass) const;
    int evaluatedDayCount() const;
    QString criteriaText(const QString& share, const QString& tolerance) const;

    // Flicker.
    QString pltValueText(int valueType, int phase, int powerClass) const;
    QString pstValueText(int valueType, int phase, int powerClass) const;
    QString pltSecondaryValueText(int valueType, int phase, int powerClass) const;
    QString pstSecondaryValueText(int valueType, int phase, int powerClass) const;
    QString pltToleranceRangeText(int index) const;
    QString pstToleranceRangeText(int index) const;
    QString pltLimitText(int index) const;
    QString pstLimitText(int index) const;
    QString pltSecondaryToleranceRangeText(int index) const;
    QString pstSecondaryToleranceRangeText(int index) const;
    QString pltSecondaryLimitText(int index) const;
    QString pstSecondaryLimitText(int index) const;
    // False when a listed phase of the mains system with values breaks its limit; phases the
    // mains system lacks are passed over.
    bool flickerWithinLimits(const ReportsDataPltPst& record, int valueType,
                             const QList<int>& phases, int powerClass) const;
    QString rangeCriteriaText(const QString& share, const QString& range,
                              const QString& outerRange) const;

    // Unbalance.
    QString unbalanceNegativeValueText(int valueType, int band, int powerClass) const;
    QString unbalanceZeroValueText(int valueType, int band, int powerClass) const;
    bool unbalanceWithinLimitsOrMissing(const ReportsDataAsymmetry& record, int band, int valueType,
                                        int powerClass) const;
    QString unbalanceNegativeToleranceRangeText(int band, int powerClass) const;
    QString unbalanceNegativeLimitText(int band, int powerClass) const;
    QString unbalanceZeroLimitText(int band, int powerClass) const;
    QString unbalanceCriteriaText(int band, int powerClass) const;
    QString microinstallationUnbalanceText(const QString& percentile) const;

    // GOST event counts (tables by voltage and duration class ids).
    QString gostSurgeCountText(int row, int column) const;
    QString gostDipCountText(int row, int column) const;
    QString gostInterruptionCountText(int row, int column) const;

    // The measurement uncertainty that the GOST blocks print beside a result table, by accuracy
    // kind (0 voltage deviation, 1 frequency, 2 unbalance, 3 total harmonics, 4 and 5 harmonics
    // below and at or above the threshold, 6 Plt, 7 Pst, 8 surges, 9 dips, 10 interruptions):
    // for the recording's analyzer model ("---" when the model has no figures) and for the
    // measurement class of the report form (empty when the class has none).
    QString analyzerCharacteristicText(int kind) const;
    QString classCharacteristicText(int kind) const;
    static QString characteristicText(int kind, const ReportsAnalyzerCharacteristics& record);

    // Events (type 0 swell, 1 dip, 2 short, 3 long, 4 supply interruption, 5 excluded event;
    // quantity 0 extreme value, 1 longest duration in seconds). The event texts need the
    // additional record of the evaluation: without it std::runtime_error reaches the caller.
    QString eventsStatisticsValueText(int eventType, int quantity, int channel,
                                      int powerClass) const;
    QString eventsStatisticsCountText(int eventType, int channel, int powerClass) const;
    QString eventsStatisticsCellText(int eventType, int powerClass, int valueInterval,
                                     int durationInterval) const;
    QString eventsStatisticsValueBoundText(int eventType, int powerClass, int interval, bool lower,
                                           int decimals) const;
    QString eventsStatisticsDurationBoundText(int eventType, int powerClass, int interval,
                                              bool lower, int decimals) const;
    QString longestEventDurationText(int powerClass) const;
    bool hasPolyphaseEvents() const;

    // Power (kind = power quantity; channel = measure channel code). The power factor (kind 6)
    // is no quantity of the power table: it warns and gives an empty text where the table has
    // values of the channel, "---" where it has none.
    QString powerValueText(int kind, int channel, quint8 averaging, int powerClass) const;
    // Whether the power table has values of the channel for the power class.
    bool hasPowerValues(int channel, int powerClass) const;
    QString chilePowerValueText(int kind, int channel) const;
    // The largest current of a measure channel, two decimals.
    QString chileValueText(int channel) const;
    QString powerFactorThresholdText() const;
    QString powerFactorValueText() const;
    double powerFactorValue() const;
    bool powerFactorWithinLimits() const;
    QString tangentLimitText(int type, int powerClass) const;
    QString tangentValueText(int type, int channel, int powerClass) const;

    // Rapid voltage changes; the day texts read the record's per-day counts.
    QString rvcCountText(int channel, int powerClass) const;
    QString rvcVoltageText(int channel, int powerClass) const;
    QString rvcDurationText(int channel, int powerClass) const;
    int rvcEventLimit() const;
    QString rvcDayCountText(const QMap<QPair<int, int>, int>& dayCounts, int channel,
                            int powerClass) const;
    QString rvcDayCountPlainText(const QMap<QPair<int, int>, int>& dayCounts, int channel,
                                 int powerClass) const;

    // Control signals (signal 0 the first, 1 the second frequency).
    QString controlSignalValueText(int valueType, int phase, int signal) const;
    QString controlSignalLimitText(int signal) const;
    QString controlSignalFrequencyText(int signal) const;
    QString controlSignalToleranceRangeText(int signal) const;
    QString controlSignalsRequiredShareText() const;
    QString controlSignalsCriteriaText() const;
    bool controlSignalsWithinLimits(int valueType, const QList<int>& phases,
                                    const QList<int>& signalList) const;

private:
    ReportsDataSet* dataSet() const;
    bool isR26FamilyAnalyzer() const;
    bool isGost() const;
    bool isChannelForPowerClass(int channel, int powerClass) const;
    // Availability of an event, power or tangent channel for a class.
    bool isChannelAvailable(int channel, int powerClass) const;
    QString toleranceText(double lower, double upper, double nominal) const;
    QString markedPercent(int valueType, double value, bool withinLimits) const;
    // The TDD value of a phase for a power class (NaN when the record has none for the class).
    double tddValue(const ReportsDataCurrentHarmonics& record, int valueType, int phase,
                    int powerClass) const;
    int gostEventCount(int kind, int row, int column) const;
    bool expectedCount(quint8 averaging, const QString& text, bool perDay) const;

    QLocale m_locale;
    ReportsData* m_reportsData = nullptr;
    QString m_reportTitle;
    QString m_normName;
    QString m_normNameLocative;
    QString m_applicationTitle;
    int m_widePlots = 1;
    quint8 m_averaging = 0;
    QMap<quint8, QPair<QStringList, QStringList>> m_sampleCounts;
};

} // namespace Reports
