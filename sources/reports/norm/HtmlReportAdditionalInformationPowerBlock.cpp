/*
 * Builds and renders the informational power table in its variants. One template, generated from a
 * single row list, and one static fill routine serve all the blocks here. A constructor calls
 * fillValues, which makes a fresh map and stores it as the values of the block; html afterwards
 * only substitutes that map into the template. The variants differ in the averaging and power
 * class they hand to the fill routine, read from a control record or fixed, and in one last edit
 * of the finished text.
 */
#include "HtmlReportAdditionalInformationPowerBlock.h"

#include "AveragingFormater.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsDataPower.h"
#include "ReportsNorm.h"
#include "Vtl15Averaging.h"

namespace Reports {
namespace {

// Power class passed by the OQT-R26 block, which has no control record to read one from.
constexpr int kAllSamples = 3;
// Measure channels of the phases L1, L2 and L3.
const QList<int> kPhaseChannels = {7, 8, 9};

// One row of the table: the name forms its placeholder keys, the quantity selects the value asked
// of the norm, and the label and unit go through reportText at each fill.
struct PowerRow
{
    const char* name;
    int quantity;
    const char* label;
    const char* unit;
};

// The template and the values both come from this list, so a new entry gets its placeholders and
// its texts together. The names must differ, since rows with one name would overwrite each other
// in the values map.
const QList<PowerRow>& powerRows()
{
    static const QList<PowerRow> rows = {
        {"POWER_P", ReportsDataPower::Power_P, "Active power P", "[W]"},
        {"POWER_Q", ReportsDataPower::Power_Q, "Reactive power Q", "[var]"},
        {"POWER_S", ReportsDataPower::Power_S, "Apparent power S", "[VA]"},
        {"POWER_TG", ReportsDataPower::Power_TgPhi, "tan(&phi;)", "[-]"},
    };
    return rows;
}

QStringList rowNames()
{
    QStringList names;
    for (const PowerRow& row : powerRows())
        names << QLatin1String(row.name);
    return names;
}

} // namespace

QString HtmlReportAdditionalInformationPowerBlock::powerTemplate()
{
    // With no share rows only the measurement part is built, and the empty second list hides none
    // of its rows. The text depends on no norm, so one static copy serves every block.
    static const QString text =
        PhaseTable::withoutRows(PhaseTable::buildTemplate({}, rowNames()), {});
    return text;
}

void HtmlReportAdditionalInformationPowerBlock::fillPowerValues(const ReportsNorm& norm,
                                                                quint8 averaging, int powerClass,
                                                                QMap<QString, QString>& values)
{
    insertHeadValues(values,
                     reportText("ADDITIONAL INFORMATION - POWER") + QLatin1Char(' ')
                         + AveragingFormater::toText(averaging),
                     reportText("Mean values of the averaging periods, for information."));
    // Both units stay empty because each row brings its own.
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             QString(), QString());
    // Must come after insertLabels, since a later insert for the same key wins: the column that
    // elsewhere holds thresholds holds units here.
    values.insert(QStringLiteral("##LABEL_THRESHOLD##"), reportText("Unit"));
    for (const PowerRow& row : powerRows()) {
        QStringList cells;
        for (const int channel : kPhaseChannels)
            cells << norm.powerValueText(row.quantity, channel, averaging, powerClass);
        // The unit travels in the tolerance argument: for POWER_P, "[W]" goes to
        // "##VALUE_TOLERANCE_POWER_P##" and the three cells to "##VALUE_POWER_P_L1##" to "_L3##".
        PhaseTable::insertRow(values, QLatin1String(row.name), reportText(row.label),
                              reportText(row.unit), cells);
    }
    // Nothing is judged here, so there is no footnote, but the key is still needed: a placeholder
    // without a key would stay visible in the report.
    values.insert(QStringLiteral("##LABEL_MARKER##"), QString());
}

HtmlReportAdditionalInformationPowerBlock::HtmlReportAdditionalInformationPowerBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportAdditionalInformationPowerBlock::htmlTemplate() const
{
    return powerTemplate();
}

QString HtmlReportAdditionalInformationPowerBlock::html() const
{
    return replacePlaceholders(htmlTemplate());
}

void HtmlReportAdditionalInformationPowerBlock::fillValues()
{
    QMap<QString, QString> values;
    fillPowerValues(*reportsNorm(), standardAveraging(), powerClass(), values);
    mutableValues() = values;
}

HtmlReportAdditionalInformationPowerOqtR26Block::HtmlReportAdditionalInformationPowerOqtR26Block(
    const ReportsNorm* reportsNorm)
    : HtmlReportBlock(reportsNorm)
{
    fillValues();
}

QString HtmlReportAdditionalInformationPowerOqtR26Block::htmlTemplate() const
{
    return HtmlReportAdditionalInformationPowerBlock::powerTemplate();
}

QString HtmlReportAdditionalInformationPowerOqtR26Block::html() const
{
    return replacePlaceholders(htmlTemplate());
}

void HtmlReportAdditionalInformationPowerOqtR26Block::fillValues()
{
    QMap<QString, QString> values;
    // The averaging and the class are fixed, so this block shows the same selection whatever the
    // report is set to.
    HtmlReportAdditionalInformationPowerBlock::fillPowerValues(
        *reportsNorm(), Vtl15::Averaging_10min, kAllSamples, values);
    mutableValues() = values;
}

HtmlReportMicroinstallationsAdditionalInformationPowerBlock::
    HtmlReportMicroinstallationsAdditionalInformationPowerBlock(
        const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // During construction this call reaches the fillValues of this class even when the object is
    // the curve variant, which inherits this constructor.
    fillValues();
}

QString HtmlReportMicroinstallationsAdditionalInformationPowerBlock::htmlTemplate() const
{
    return HtmlReportAdditionalInformationPowerBlock::powerTemplate();
}

void HtmlReportMicroinstallationsAdditionalInformationPowerBlock::fillValues()
{
    QMap<QString, QString> values;
    HtmlReportAdditionalInformationPowerBlock::fillPowerValues(*reportsNorm(), standardAveraging(),
                                                               powerClass(), values);
    mutableValues() = values;
}

QString HtmlReportMicroinstallationsAdditionalInformationPowerForCurveBlock::html() const
{
    // The replacement below finds only this exact spelling of the tag, so a change to the rule in
    // the shared template has to be repeated here.
    QString text = replacePlaceholders(htmlTemplate());
    // The curves of the following blocks are read against this table: no rule under it.
    text.replace(QStringLiteral("<hr size=\"1\">"), QString());
    return text;
}

} // namespace Reports
