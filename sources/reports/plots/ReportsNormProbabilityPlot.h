#pragma once

#include "ReportsProbabilityPlot.h"

#include <QtCore/QList>
#include <QtCore/QLocale>

#include <functional>

namespace Reports {

class ReportsData;
class ReportsDataAsymmetry;
class ReportsDataFrequency;
class ReportsDataPltPst;
class ReportsDataSet;
class ReportsDataVoltage;

// The base of the norm report's probability pictures, one subclass per norm family: binds a plot
// to the report data (not owned, read only while the picture is made), fixes the shared scale
// 80 to 100 % in four divisions and gives the subclasses the texts and the item builders over
// the report records. Channels are the phase codes 1, 2 and 4; a power class is that of the
// records (3 all samples).
class ReportsNormProbabilityPlot : public ReportsProbabilityPlot
{
    Q_OBJECT

public:
    ReportsNormProbabilityPlot(ReportsData* reportsData, const QLocale& locale,
                               QObject* parent = nullptr);

    // Builds the items of the family afresh and renders them.
    virtual QImage generatePlotImage(bool wide) = 0;

    // The locale's fixed-point form.
    QString formatNumber(double value, int precision) const;
    // "L1", "L2", "L3", or "L12", "L23", "L31" line to line or in a three-wire mains system; empty
    // for another phase.
    QString phaseLabel(int phase, bool lineToLine) const;
    static QString pltPstStatusText(int phase, const ReportsDataPltPst& record, int powerClass);
    static QString frequencyStatusText(const ReportsDataFrequency& record, int powerClass);
    // 1 (no data) when the record holds no values of the first band for the class, else 0.
    static int frequencyStatus(const ReportsDataFrequency& record, int powerClass);
    static int harmonicOrderLimit(const ReportsDataSet& dataSet);
    // Only the "[to 25]" title has a %1.
    static QString harmonicsTitle(int order, const ReportsDataSet& dataSet);
    // An item of the enabled signal's shares per phase, always green; phases without a value are
    // left out. Nothing for a signal that is not enabled.
    void addControlSignalItem(const ReportsDataSet& dataSet,
                              QVector<ReportsProbabilityPlotItem>& items, const QString& title,
                              int signalIndex) const;

protected:
    static constexpr int kAllSamples = 3;
    static constexpr double kFullShare = 100.0;
    static constexpr int kTitleDecimals = 2;
    // Order 0 is the THD; the harmonics items take the required share of order 1.
    static constexpr int kThdOrder = 0;
    static constexpr int kFirstOrder = 1;
    // An order limit of 0 takes every order of a record.
    static constexpr int kAllOrders = 0;

    ReportsDataSet* dataSet() const;
    // The msgid's translation with the share written into %1.
    QString shareTitle(const char* msgid, double share) const;
    // "No data" when the test fires, else empty.
    static QString noDataText(bool noData);
    // The msgid of the phase-voltage items: "L-N" when the phase-to-phase voltage has a band.
    const char* phaseVoltageTitle() const;

    // Required shares (value type 3, phase 0) of the records.
    double frequencyShare(int band, int powerClass) const;
    static double voltageShare(const ReportsDataVoltage& record, int band, int powerClass);
    double harmonicsShare(int key, int order, int powerClass) const;
    static double flickerShare(const ReportsDataPltPst& record, int powerClass);
    static double unbalanceShare(const ReportsDataAsymmetry& record, int band, int powerClass);
    double currentHarmonicsShare(int variant, int order, int powerClass) const;
    double tddShare(int key) const;

    // Item builders: every row gets the given limit; with noDataTest a row without values is a
    // "No data" message (the voltage items of every picture ask for it: a voltage that was not
    // recorded is no failure). Flicker and frequency rows always pass their status test.
    ReportsProbabilityPlotItem frequencyItem(const QString& title, int band, double limit,
                                             int powerClass) const;
    ReportsProbabilityPlotItem voltageItem(const ReportsDataVoltage& record, const QString& title,
                                           int band, double limit, const QList<int>& channels,
                                           int powerClass, bool noDataTest,
                                           bool lineToLine = false) const;
    ReportsProbabilityPlotItem thdItem(int key, const QString& title, double limit,
                                       const QList<int>& channels, int powerClass, int day,
                                       bool noDataTest) const;
    // The smallest share over the orders up to orderLimit (0 every order).
    ReportsProbabilityPlotItem harmonicsItem(int key, int orderLimit, const QString& title,
                                             double limit, const QList<int>& channels,
                                             int powerClass, int day, bool noDataTest) const;
    ReportsProbabilityPlotItem flickerItem(const ReportsDataPltPst& record, const QString& title,
                                           double limit, const QList<int>& channels,
                                           int powerClass) const;
    ReportsProbabilityPlotItem unbalanceItem(const ReportsDataAsymmetry& record,
                                             const QString& title, int band, double limit,
                                             int powerClass, bool noDataTest) const;
    // The smallest share of every order of the current-harmonics record in the limit variant.
    ReportsProbabilityPlotItem currentHarmonicsItem(int variant, const QString& title, double limit,
                                                    const QList<int>& channels, int day,
                                                    bool noDataTest) const;
    ReportsProbabilityPlotItem tddItem(int key, const QString& title, double limit,
                                       const QList<int>& channels, int day, bool noDataTest) const;

    // The frequency items of bands 0 (its required share) and 1 (100 %) for all samples.
    void addFrequencyPair(QVector<ReportsProbabilityPlotItem>& items) const;
    // The phase-voltage items of the bands that the norm checks, for all samples; a phase without
    // values is a "No data" row.
    void addPhaseVoltagePair(QVector<ReportsProbabilityPlotItem>& items,
                             const QList<int>& channels) const;
    // The item pairs of the micro-installation pictures: one item per band or record key, each
    // titled and limited by its own required share, with no-data rows.
    void addVoltagePair(QVector<ReportsProbabilityPlotItem>& items, const QList<int>& bands,
                        const QList<int>& channels, int powerClass) const;
    void addThdPair(QVector<ReportsProbabilityPlotItem>& items, const QList<int>& keys,
                    const QList<int>& channels, int powerClass) const;
    void addHarmonicsPair(QVector<ReportsProbabilityPlotItem>& items, const QList<int>& keys,
                          const QList<int>& channels, int powerClass) const;
    // Only for a 3-phase 4-wire Wye recording whose settings keep the total channel.
    void addUnbalancePair(QVector<ReportsProbabilityPlotItem>& items, int powerClass) const;

private:
    // A row's message (empty for a value row) and value by channel.
    using ChannelMessage = std::function<QString(int channel)>;
    using ChannelValue = std::function<double(int channel)>;

    // One row per channel, labelled by its phase name (line to line: no labels for one row).
    ReportsProbabilityPlotItem phaseItem(const QString& title, const QList<int>& channels,
                                         double limit, const ChannelMessage& message,
                                         const ChannelValue& value, bool lineToLine = false) const;

    ReportsData* m_reportsData = nullptr;
    QLocale m_locale;
};

} // namespace Reports
