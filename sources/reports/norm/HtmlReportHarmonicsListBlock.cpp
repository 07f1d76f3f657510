/*
 * Builds tables with a row per harmonic order, whose columns are chosen by three derived lists.
 * Each derived constructor calls its own fillValues, which describes the columns as a head plus a
 * function from order to cell text and hands them to fillList. That method evaluates the functions
 * at once, stores the cells in the column builder, and writes both the template and the
 * placeholder values. The template therefore exists only after fillList has run, and additions to
 * the values have to come after it.
 */
#include "HtmlReportHarmonicsListBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlGostUncertainty.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

#include <algorithm>

namespace Reports {
namespace {

// The orders of the harmonics information list: above the 25 orders that norms limit.
constexpr int kFirstInformationOrder = 26;
// An upper bound: a record with fewer orders ends the information list earlier.
constexpr int kLastInformationOrder = 40;
// Order 1 would map to slot 0, which holds the THD, so the list starts with order 2 in slot 1.
constexpr int kFirstHarmonic = 2;
// The harmonics records of a GOST report: the normal and the maximum limits.
constexpr int kNormalKey = 0;
constexpr int kMaximumKey = 1;
const QList<int> kPhases = {1, 2, 4};

// The record slot of harmonic order n: the records keep the THD in slot 0 and order n in slot
// n - 1, while the lists name their rows by order.
int slotOf(int order)
{
    // Order 26, for example, is read from slot 25.
    return order - 1;
}

QList<int> orders(int first, int last)
{
    // Stays empty when last is below first, as for a record that ends before order 26; the table
    // then has its heads but no rows.
    QList<int> list;
    for (int order = first; order <= last; ++order)
        list << order;
    return list;
}

} // namespace

// Leaves the filling to the derived constructors, since a virtual call made from here would not
// reach their fillValues.
HtmlReportHarmonicsListBlock::HtmlReportHarmonicsListBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
}

QString HtmlReportHarmonicsListBlock::htmlTemplate() const
{
    return m_template;
}

void HtmlReportHarmonicsListBlock::fillList(const QString& title, const QString& description,
                                            const QList<int>& listOrders,
                                            const QList<ListColumn>& columns)
{
    // One more than the given columns, for the order column at the left.
    const int width = columns.size() + 1;
    QString heads =
        templateCell(QStringLiteral("class=\"param\""), QStringLiteral("##LABEL_ORDER##"));
    QStringList order = {QStringLiteral("ORDER")};
    QStringList orderCells;
    for (const int harmonic : listOrders)
        orderCells << QString::number(harmonic);
    setColumn(QStringLiteral("ORDER"), orderCells);
    QMap<QString, QString> values;
    for (int index = 0; index < columns.size(); ++index) {
        // The index keeps the keys unique even if two heads read the same. Index 0 gives COLUMN_0,
        // which names the cells in the builder and, as ##LABEL_COLUMN_0##, the head in the
        // template.
        const QString key = QStringLiteral("COLUMN_%1").arg(index);
        heads += templateCell(QStringLiteral("align=\"center\" class=\"tolerance\""),
                              QStringLiteral("##LABEL_%1##").arg(key));
        values.insert(QStringLiteral("##LABEL_%1##").arg(key), columns.at(index).head);
        QStringList cells;
        for (const int harmonic : listOrders)
            cells << columns.at(index).cell(harmonic);
        setColumn(key, cells);
        order << key;
    }
    // Kept per object, since the number of heads follows from the columns passed in.
    m_template = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + reportHeadRows(width)
        + templateRow(QStringLiteral("darkbgrow"), heads, QStringLiteral("INFO_04=014"))
        + QStringLiteral("##LIST_ROWS##")
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_05=016 -->");
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##LABEL_ORDER##"), reportText("Order"));
    values.insert(QStringLiteral("##LIST_ROWS##"), columnedRows(order));
    // Replaces the whole map, so values inserted before this call are lost.
    mutableValues() = values;
}

HtmlReportVoltageHarmonicsInfoBlock::HtmlReportVoltageHarmonicsInfoBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportHarmonicsListBlock(reportsNorm, control)
{
    fillValues();
}

void HtmlReportVoltageHarmonicsInfoBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    // The share is read with phase 0 from slot 1, the slot of order 2.
    const QString required = norm.harmonicsValueText(Time, 1, power, 0, kNormalKey, 0);
    // The record's slots hold the THD and the orders up to its slot count.
    const int lastOrder = norm.reportsData()->dataSet()->voltageHarmonics(kNormalKey)->orderCount();
    QList<ListColumn> columns;
    for (const int phase : kPhases) {
        // The loop's phase is captured by value because the function outlives the iteration; norm
        // can be a reference, as fillList calls the functions before this method returns.
        columns << ListColumn{
            norm.phaseLabel(phase) + QStringLiteral(" [%]"), [&norm, power, phase](int order) {
                return norm.harmonicsValueText(Maximum, slotOf(order), power, phase, kNormalKey, 0);
            }};
    }
    // A record of 30 slots lists the orders 26 to 30, and one of 50 slots stops at 40.
    fillList(
        reportText("VOLTAGE HARMONICS FOR INFORMATION") + QLatin1Char(' ')
            + AveragingFormater::toText(standardAveraging()),
        reportText("The %1% values of the harmonics that the norm does not limit.").arg(required),
        orders(kFirstInformationOrder, std::min(kLastInformationOrder, lastOrder)), columns);
}

HtmlReportGostHarmonicsListBlock::HtmlReportGostHarmonicsListBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportHarmonicsListBlock(reportsNorm, control)
{
    fillValues();
}

void HtmlReportGostHarmonicsListBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    // The record's slots hold the THD and the orders up to its slot count.
    const int last = norm.reportsData()->dataSet()->voltageHarmonics(kNormalKey)->orderCount();
    QList<ListColumn> columns;
    // Each limit is followed by its three phases, which gives eight columns: COLUMN_0 and COLUMN_4
    // hold the limits, the others the phase values.
    for (const int key : {kNormalKey, kMaximumKey}) {
        columns << ListColumn{
            key == kNormalKey ? reportText("Normal limit [%]") : reportText("Maximum limit [%]"),
            [&norm, key](int order) { return norm.harmonicsLimitText(slotOf(order), key); }};
        for (const int phase : kPhases) {
            columns << ListColumn{norm.phaseLabel(phase) + QStringLiteral(" [%]"),
                                  [&norm, power, phase, key](int order) {
                                      return norm.harmonicsValueText(Maximum, slotOf(order), power,
                                                                     phase, key, 0);
                                  }};
        }
    }
    fillList(reportText("HARMONICS K<sub>U(n)</sub>") + QLatin1Char(' ')
                 + AveragingFormater::toText(standardAveraging()),
             norm.harmonicsRequirementText(kNormalKey, power), orders(kFirstHarmonic, last),
             columns);
    // Has to follow fillList, which assigns a new value map.
    GostUncertainty::insertValues(mutableValues(), norm, {{4, "_HARMONICS"}, {5, "_HARMONICS_2"}});
}

QString HtmlReportGostHarmonicsListBlock::htmlTemplate() const
{
    // Adds the uncertainty rows on each call, as the base template belongs to this object and
    // cannot be shared.
    return GostUncertainty::withRows(HtmlReportHarmonicsListBlock::htmlTemplate(),
                                     {{4, "_HARMONICS"}, {5, "_HARMONICS_2"}});
}

HtmlReportGostInterharmonicsListBlock::HtmlReportGostInterharmonicsListBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportHarmonicsListBlock(reportsNorm, control)
{
    fillValues();
}

void HtmlReportGostInterharmonicsListBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    // Interharmonic orders are passed on directly, without slotOf, so the last one is the count
    // less one: a count of 50 lists the orders 1 to 49.
    const int last = norm.reportsData()->dataSet()->harmonics()->orderCount() - 1;
    QList<ListColumn> columns;
    for (const int phase : kPhases) {
        columns << ListColumn{norm.phaseLabel(phase) + QStringLiteral(" [%]"),
                              [&norm, power, phase](int order) {
                                  return norm.interharmonicsValueText(Maximum, order, power, phase);
                              }};
    }
    fillList(reportText("INTERHARMONICS") + QLatin1Char(' ')
                 + AveragingFormater::toText(standardAveraging()),
             reportText("The values that the required share of the interharmonic values "
                        "reaches."),
             orders(1, last), columns);
}

} // namespace Reports
