/*
 * Gives the norm pictures their common scale and turns records of the data set into plot items.
 * The share helpers read the required share, stored under Time; the item helpers read the measured
 * share, stored under InTolerance, and set it against a limit; the pair methods combine both and
 * add the titles. Subclasses gather the items in a list and then call setItems() and render().
 * Records are fetched through dataSet() on each call, so the report data must outlive the plot and
 * hold a data set whenever a helper runs.
 */
#include "ReportsNormProbabilityPlot.h"

#include "ReportPlotTexts.h"
#include "ReportsData.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataControlSignal.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataSet.h"
#include "ReportsDataVoltage.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsValueKeys.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Mains.h"

#include <limits>
#include <stdexcept>

namespace Reports {
namespace {

// Only the top of the percentage range is drawn; four divisions over 80 to 100 put a mark at every
// 5 %.
constexpr int kScaleMinimum = 80;
constexpr int kScaleMaximum = 100;
constexpr int kDivisions = 4;
// Status codes as the flicker record returns them; frequencyStatus() reuses the first for
// frequency.
constexpr int kNoDataStatus = 1;
constexpr int kAllExcludedStatus = 2;
// Also picks the title: harmonicsTitle() compares the order limit with this number, so the limit
// and the "[to 25]" text must change together.
constexpr int kNoSyncOrderLimit = 25;
constexpr int kExtendedThresholdsOrder = 40;
// The mains system and the measure channel that the micro-installation unbalance items need.
constexpr unsigned char kWyeWithNeutral = 3;
constexpr int kTotalChannel = 14;

// The smallest share over the orders starts from the largest double; still there, no order held
// a share, and the row has no value rather than a bar that passes.
double smallestShare(double smallest)
{
    // The exact comparison works because the start value is handed back untouched when no order
    // lowered it. A real share such as 97.5 passes through unchanged.
    return smallest == std::numeric_limits<double>::max() ? std::numeric_limits<double>::quiet_NaN()
                                                          : smallest;
}

// Phase code -> (phase-to-neutral, line-to-line) msgid.
const Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>>& phaseNameTable()
{
    using Row = QPair<const char*, const char*>;
    // The table is built once, so it holds msgids rather than translated names; phaseLabel()
    // translates at each call and thus follows a later change of language.
    static const Vtl15::Vtl15CmgMap<int, Row> table = Vtl15::Vtl15CmgMap<int, Row>()
        << qMakePair(1, Row("L1", "L12")) << qMakePair(2, Row("L2", "L23"))
        << qMakePair(4, Row("L3", "L31"));
    return table;
}

} // namespace

ReportsNormProbabilityPlot::ReportsNormProbabilityPlot(ReportsData* reportsData,
                                                       const QLocale& locale, QObject* parent)
    : ReportsProbabilityPlot(parent)
    , m_reportsData(reportsData)
    , m_locale(locale)
{
    // The scale labels are left to the subclass constructors, since the GOST picture needs its
    // own.
    setRange(kScaleMinimum, kScaleMaximum);
    setDivisions(kDivisions);
    setTitle(plotText("Measurements in tolerance [%]"));
}

QString ReportsNormProbabilityPlot::formatNumber(double value, int precision) const
{
    return m_locale.toString(value, 'f', precision);
}

QString ReportsNormProbabilityPlot::phaseLabel(int phase, bool lineToLine) const
{
    // An unknown phase code gives an empty label, not an error.
    const auto row = phaseNameTable().constFind(phase);
    if (row == phaseNameTable().constEnd())
        return QString();
    // On line-to-line mains the second name is used even if the caller asked for phase to neutral:
    // code 1 then reads L12 instead of L1.
    const bool threeWire = Vtl15::isLineToLineMains(int(dataSet()->generalInfo().mainsType()));
    return plotText(lineToLine || threeWire ? row->second : row->first);
}

QString ReportsNormProbabilityPlot::pltPstStatusText(int phase, const ReportsDataPltPst& record,
                                                     int powerClass)
{
    // An empty text means that there is a value to draw; phaseItem() relies on this to choose
    // between a bar and a message.
    switch (record.status(phase, powerClass)) {
    case kAllExcludedStatus: return plotText("All data excluded");
    case kNoDataStatus: return plotText("No data");
    default: return QString();
    }
}

int ReportsNormProbabilityPlot::frequencyStatus(const ReportsDataFrequency& record, int powerClass)
{
    // The status does not depend on the band drawn, so both items of a frequency pair show a bar
    // or both show the message.
    return record.isNotEvaluated(0, powerClass) ? kNoDataStatus : 0;
}

QString ReportsNormProbabilityPlot::frequencyStatusText(const ReportsDataFrequency& record,
                                                        int powerClass)
{
    return frequencyStatus(record, powerClass) == kNoDataStatus ? plotText("No data") : QString();
}

int ReportsNormProbabilityPlot::harmonicOrderLimit(const ReportsDataSet& dataSet)
{
    // Without frequency sync the limit is fixed at 25. Otherwise the record under key 0 gives it,
    // and addHarmonicsPair() applies it to its other keys as well.
    if (dataSet.hasFrequencyNoSync())
        return kNoSyncOrderLimit;
    return dataSet.voltageHarmonics(0)->orderCount();
}

QString ReportsNormProbabilityPlot::harmonicsTitle(int order, const ReportsDataSet& dataSet)
{
    // Missing frequency sync counts as extended here, so its limit of 25 always leads to the "[to
    // 25]" title. A limit of 40 needs both extended harmonics and their thresholds; a limit of 50
    // falls through to the plain title. Only the first text contains %1, which addHarmonicsPair()
    // has to allow for.
    const bool extended = dataSet.hasExtendedVoltageHarmonics() || dataSet.hasFrequencyNoSync();
    if (order == kNoSyncOrderLimit && (extended || dataSet.isMicroinstallationsNorm()))
        return plotText("Harmonics U [to 25] (%1% of measurements)");
    if (order == kExtendedThresholdsOrder && extended
        && dataSet.hasExtendedVoltageHarmonicsThresholds())
        return plotText("Harmonics [to 40]");
    return plotText("Harmonics");
}

void ReportsNormProbabilityPlot::addControlSignalItem(const ReportsDataSet& dataSet,
                                                      QVector<ReportsProbabilityPlotItem>& items,
                                                      const QString& title, int signalIndex) const
{
    const ReportsDataControlSignal signal = dataSet.controlSignals()->signal(signalIndex);
    // A signal without data adds no item at all, not even an empty one.
    if (!signal.hasData())
        return;
    ReportsProbabilityPlotItem item(title);
    for (const int phase : dataSet.phases(false)) {
        try {
            // A limit of 0 shows the share without judging it. If value() throws, it does so while
            // the arguments are being evaluated, so addValue() is not entered and no half-filled
            // row is left behind.
            item.addValue(phaseLabel(phase, false), signal.value(InTolerance, phase), 0.0);
        } catch (const std::out_of_range&) {
            // The signal holds no value for this phase: its row is left out.
        }
    }
    items.append(item);
}

ReportsDataSet* ReportsNormProbabilityPlot::dataSet() const
{
    return m_reportsData->dataSet();
}

QString ReportsNormProbabilityPlot::shareTitle(const char* msgid, double share) const
{
    // Translations must keep the %1, because the share is put in after the lookup.
    return plotText(msgid).arg(formatNumber(share, kTitleDecimals));
}

const char* ReportsNormProbabilityPlot::phaseVoltageTitle() const
{
    // The title says L-N only if line-to-line voltage is checked too, in either band, and the two
    // have to be told apart. The result is a msgid, which shareTitle() translates.
    const ReportsDataVoltage& lineToLine = *dataSet()->voltagePhaseToPhase();
    if (lineToLine.isCheckRequired(0, kAllSamples) || lineToLine.isCheckRequired(1, kAllSamples))
        return "Voltage L-N (%1% of measurements)";
    return "Voltage (%1% of measurements)";
}

double ReportsNormProbabilityPlot::frequencyShare(int band, int powerClass) const
{
    // Frequency and voltage records take the band before the kind of value, while flicker and
    // unbalance records take the kind first. Mind the order when copying a call.
    return dataSet()->frequency()->value(band, Time, powerClass);
}

double ReportsNormProbabilityPlot::voltageShare(const ReportsDataVoltage& record, int band,
                                                int powerClass)
{
    // The required share is read at channel 0 and then applied to all phases of the item.
    return record.value(band, Time, 0, powerClass);
}

double ReportsNormProbabilityPlot::harmonicsShare(int key, int order, int powerClass) const
{
    // The arguments after the key are kind, order, power class, channel and day; the requirement
    // is read at channel 0 and day 0.
    return dataSet()->voltageHarmonics(key)->value(Time, order, powerClass, 0, 0);
}

double ReportsNormProbabilityPlot::flickerShare(const ReportsDataPltPst& record, int powerClass)
{
    return record.value(Time, 0, powerClass);
}

double ReportsNormProbabilityPlot::unbalanceShare(const ReportsDataAsymmetry& record, int band,
                                                  int powerClass)
{
    return record.value(Time, band, powerClass);
}

double ReportsNormProbabilityPlot::currentHarmonicsShare(int variant, int order,
                                                         int powerClass) const
{
    // The channel and the variant come before the power class here, unlike in the voltage
    // harmonics record. The neighbouring arguments are plain integers, so a swapped pair would
    // still compile.
    return dataSet()->currentHarmonicsTotal()->harmonicValue(Time, order, 0, variant, powerClass,
                                                             0);
}

double ReportsNormProbabilityPlot::tddShare(int key) const
{
    return dataSet()->currentHarmonics(key)->tddValue(Time, 0, 0);
}

ReportsProbabilityPlotItem ReportsNormProbabilityPlot::frequencyItem(const QString& title, int band,
                                                                     double limit,
                                                                     int powerClass) const
{
    const ReportsDataFrequency& record = *dataSet()->frequency();
    ReportsProbabilityPlotItem item(title);
    // Frequency has no phases, so the item has a single row without a label: either the message or
    // the bar.
    if (frequencyStatus(record, powerClass) != 0)
        item.addMessage(QString(), frequencyStatusText(record, powerClass));
    else
        item.addValue(QString(), record.value(band, InTolerance, powerClass), limit);
    return item;
}

// Shared row builder of the per-phase items, with one row per channel in list order. It asks for
// the message first and calls value only if that text is empty, so no share is read for a channel
// that reports a reason for having none. An empty channel list leaves an item with only its title.
ReportsProbabilityPlotItem
ReportsNormProbabilityPlot::phaseItem(const QString& title, const QList<int>& channels,
                                      double limit, const ChannelMessage& message,
                                      const ChannelValue& value, bool lineToLine) const
{
    ReportsProbabilityPlotItem item(title);
    // A single line-to-line channel needs no name. With lineToLine set, channel 1 alone gets an
    // empty label, while channels 1 and 2 get L12 and L23; phase-to-neutral rows are always
    // labelled.
    const bool labelled = !lineToLine || channels.size() > 1;
    for (const int channel : channels) {
        const QString label = labelled ? phaseLabel(channel, lineToLine) : QString();
        const QString text = message(channel);
        if (text.isEmpty())
            item.addValue(label, value(channel), limit);
        else
            item.addMessage(label, text);
    }
    return item;
}

QString ReportsNormProbabilityPlot::noDataText(bool noData)
{
    // Turns a flag into the form phaseItem() expects, where an empty text means that the value is
    // drawn.
    return noData ? plotText("No data") : QString();
}

ReportsProbabilityPlotItem
ReportsNormProbabilityPlot::voltageItem(const ReportsDataVoltage& record, const QString& title,
                                        int band, double limit, const QList<int>& channels,
                                        int powerClass, bool noDataTest, bool lineToLine) const
{
    // The lambdas capture by reference, which holds only because phaseItem() calls them before it
    // returns. Keeping them for later would leave them with dangling references.
    return phaseItem(
        title, channels, limit,
        [&](int channel) {
            // With noDataTest off, hasNoData() is not even called and the value is drawn as it
            // stands.
            return noDataText(noDataTest && record.hasNoData(band, channel, powerClass));
        },
        [&](int channel) { return record.value(band, InTolerance, channel, powerClass); },
        lineToLine);
}

ReportsProbabilityPlotItem ReportsNormProbabilityPlot::thdItem(int key, const QString& title,
                                                               double limit,
                                                               const QList<int>& channels,
                                                               int powerClass, int day,
                                                               bool noDataTest) const
{
    const ReportsDataHarmonics& record = *dataSet()->voltageHarmonics(key);
    return phaseItem(
        title, channels, limit,
        [&](int channel) {
            return noDataText(noDataTest && record.hasNoData(channel, powerClass, day));
        },
        [&](int channel) {
            // THD is stored as one more order of the harmonics record, so a plain read is enough
            // and no minimum is taken.
            return record.value(InTolerance, kThdOrder, powerClass, channel, day);
        });
}

ReportsProbabilityPlotItem
ReportsNormProbabilityPlot::harmonicsItem(int key, int orderLimit, const QString& title,
                                          double limit, const QList<int>& channels, int powerClass,
                                          int day, bool noDataTest) const
{
    const ReportsDataHarmonics& record = *dataSet()->voltageHarmonics(key);
    return phaseItem(
        title, channels, limit,
        [&](int channel) {
            return noDataText(noDataTest && record.hasNoData(channel, powerClass, day));
        },
        [&](int channel) {
            // The worst order decides: shares of 99, 96 and 100 give a bar of 96. If no order up
            // to the limit held a share, smallestShare() turns the result into NaN.
            return smallestShare(
                record.minimumOverOrders(InTolerance, channel, powerClass, orderLimit, day));
        });
}

ReportsProbabilityPlotItem ReportsNormProbabilityPlot::flickerItem(const ReportsDataPltPst& record,
                                                                   const QString& title,
                                                                   double limit,
                                                                   const QList<int>& channels,
                                                                   int powerClass) const
{
    // Has no switch for the no-data test, because the record's own status always decides between
    // message and bar.
    return phaseItem(
        title, channels, limit,
        [&](int channel) { return pltPstStatusText(channel, record, powerClass); },
        [&](int channel) { return record.value(InTolerance, channel, powerClass); });
}

ReportsProbabilityPlotItem
ReportsNormProbabilityPlot::unbalanceItem(const ReportsDataAsymmetry& record, const QString& title,
                                          int band, double limit, int powerClass,
                                          bool noDataTest) const
{
    ReportsProbabilityPlotItem item(title);
    // One row without a label, since unbalance describes the whole system and not a phase.
    if (noDataTest && record.hasNoData(band, powerClass))
        item.addMessage(QString(), noDataText(true));
    else
        item.addValue(QString(), record.value(InTolerance, band, powerClass), limit);
    return item;
}

ReportsProbabilityPlotItem
ReportsNormProbabilityPlot::currentHarmonicsItem(int variant, const QString& title, double limit,
                                                 const QList<int>& channels, int day,
                                                 bool noDataTest) const
{
    const ReportsDataCurrentHarmonics& record = *dataSet()->currentHarmonicsTotal();
    // The variant selects the entry within the total record, and the power class is fixed to
    // kAllSamples, so this item cannot be drawn for a single power class.
    return phaseItem(
        title, channels, limit,
        [&](int channel) {
            return noDataText(noDataTest && record.harmonicDayFlag(channel, variant, day));
        },
        [&](int channel) {
            return smallestShare(record.minimumHarmonicValue(InTolerance, channel, kAllOrders,
                                                             variant, kAllSamples, day));
        });
}

ReportsProbabilityPlotItem ReportsNormProbabilityPlot::tddItem(int key, const QString& title,
                                                               double limit,
                                                               const QList<int>& channels, int day,
                                                               bool noDataTest) const
{
    // The key selects the record and is passed on to tddDayFlag() as well, so both uses must stay
    // the same.
    const ReportsDataCurrentHarmonics& record = *dataSet()->currentHarmonics(key);
    return phaseItem(
        title, channels, limit,
        [&](int channel) { return noDataText(noDataTest && record.tddDayFlag(channel, key, day)); },
        [&](int channel) { return record.tddValue(InTolerance, channel, day); });
}

void ReportsNormProbabilityPlot::addFrequencyPair(QVector<ReportsProbabilityPlotItem>& items) const
{
    const char* title = "Frequency (%1% of measurements)";
    // Band 0 is titled and judged with the share from the record. Band 1 always uses kFullShare,
    // whatever the record holds for it.
    const double required = frequencyShare(0, kAllSamples);
    items << frequencyItem(shareTitle(title, required), 0, required, kAllSamples);
    items << frequencyItem(shareTitle(title, kFullShare), 1, kFullShare, kAllSamples);
}

void ReportsNormProbabilityPlot::addPhaseVoltagePair(QVector<ReportsProbabilityPlotItem>& items,
                                                     const QList<int>& channels) const
{
    const ReportsDataVoltage& voltage = *dataSet()->voltage();
    const char* title = phaseVoltageTitle();
    // The bands are tested separately, so the method adds none, one or two items. Band 0 takes its
    // limit from the record and band 1 takes kFullShare.
    if (voltage.isCheckRequired(0, kAllSamples)) {
        const double required = voltageShare(voltage, 0, kAllSamples);
        items << voltageItem(voltage, shareTitle(title, required), 0, required, channels,
                             kAllSamples, true);
    }
    if (voltage.isCheckRequired(1, kAllSamples))
        items << voltageItem(voltage, shareTitle(title, kFullShare), 1, kFullShare, channels,
                             kAllSamples, true);
}

void ReportsNormProbabilityPlot::addVoltagePair(QVector<ReportsProbabilityPlotItem>& items,
                                                const QList<int>& bands, const QList<int>& channels,
                                                int powerClass) const
{
    const ReportsDataVoltage& record = *dataSet()->voltage();
    // Unlike addPhaseVoltagePair(), this reads the required share of every band from the record,
    // does not ask isCheckRequired(), and always names the voltage L-N.
    for (const int band : bands) {
        const double required = voltageShare(record, band, powerClass);
        items << voltageItem(record, shareTitle("Voltage L-N (%1% of measurements)", required),
                             band, required, channels, powerClass, true);
    }
}

void ReportsNormProbabilityPlot::addThdPair(QVector<ReportsProbabilityPlotItem>& items,
                                            const QList<int>& keys, const QList<int>& channels,
                                            int powerClass) const
{
    // Each key has its own harmonics record with its own required share, so title and limit are
    // worked out anew for each item.
    for (const int key : keys) {
        const double required = harmonicsShare(key, kThdOrder, powerClass);
        items << thdItem(key, shareTitle("THD U (%1% of measurements)", required), required,
                         channels, powerClass, 0, true);
    }
}

void ReportsNormProbabilityPlot::addHarmonicsPair(QVector<ReportsProbabilityPlotItem>& items,
                                                  const QList<int>& keys,
                                                  const QList<int>& channels, int powerClass) const
{
    // Limit and title are the same for all keys, so they are found once before the loop.
    const int orderLimit = harmonicOrderLimit(*dataSet());
    const QString title = harmonicsTitle(orderLimit, *dataSet());
    for (const int key : keys) {
        // The title is already translated at this point, so shareTitle() cannot be used. The test
        // for %1 matters because arg() on a text without a place marker logs a warning.
        const double required = harmonicsShare(key, kFirstOrder, powerClass);
        // Only the "[to 25]" title has a place for the share; the others stay as they are.
        const QString text = title.contains(QLatin1String("%1"))
            ? title.arg(formatNumber(required, kTitleDecimals))
            : title;
        items << harmonicsItem(key, orderLimit, text, required, channels, powerClass, 0, true);
    }
}

void ReportsNormProbabilityPlot::addUnbalancePair(QVector<ReportsProbabilityPlotItem>& items,
                                                  int powerClass) const
{
    const ReportsDataSet& set = *dataSet();
    // Both conditions must hold, or the picture has no unbalance items. The mains type is tested
    // first, so the micro-installation settings are read only for a system with neutral.
    if (set.generalInfo().mainsType() != kWyeWithNeutral
        || !set.microinstallationData()->settings().isChannelEnabled(
            powerClass, Vtl15::MeasureChannel(kTotalChannel)))
        return;
    const ReportsDataAsymmetry& record = *set.unbalanceNegative();
    for (const int band : {0, 1}) {
        // A band that does not apply is skipped alone, so one item of the pair can remain.
        if (!record.isApplicable(band))
            continue;
        const double required = unbalanceShare(record, band, powerClass);
        items << unbalanceItem(
            record, shareTitle("Voltage unbalance U2/U1 (%1% of measurements)", required), band,
            required, powerClass, true);
    }
}

} // namespace Reports
