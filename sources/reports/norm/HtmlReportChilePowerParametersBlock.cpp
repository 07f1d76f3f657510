/*
 * Builds the Chilean power table from a fixed HTML template with named placeholders and a map that
 * gives each placeholder its text. The constructor fills the map once from the report builder, and
 * html() later merges the two. Template and map are tied together only by the spelling of the
 * placeholders, so a change to one needs the same change in the other.
 */
#include "HtmlReportChilePowerParametersBlock.h"

#include "AveragingFormater.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"

#include <QtCore/QList>
#include <QtCore/QPair>

namespace Reports {
namespace {

// Parameter, unit and three phase values: 1 + 1 + 3 = 5. Only the title row takes its span from
// here; the colspan of 3 over the phases is written out in the template.
constexpr int kColumnCount = 5;
// Power quantities of the builder's Chilean power texts.
constexpr int kApparentPowerMax = 4;
constexpr int kPositiveActivePowerMax = 7;

// The value keys of one table line and the measure channels of L1, L2 and L3.
const QList<QPair<const char*, int>>& phaseColumns()
{
    // The key ends the placeholder name, and the number is passed to the builder for power and
    // current alike. The list is built on the first call and stays alive, so returning a reference
    // to it is valid.
    static const QList<QPair<const char*, int>> columns = {{"L1", 7}, {"L2", 8}, {"L3", 9}};
    return columns;
}

} // namespace

HtmlReportChilePowerParametersBlock::HtmlReportChilePowerParametersBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // Runs after both bases are initialised, which matters because fillValues() reads the standard
    // averaging from the control record. A virtual call from a constructor reaches this class's
    // own version, and the builder must already be able to deliver its values.
    fillValues();
}

QString HtmlReportChilePowerParametersBlock::htmlTemplate() const
{
    // The extra LABEL in the unit and value placeholders of ILmax is part of their names and is
    // spelled the same way in fillValues().
    return QStringLiteral(
        "<!-- PAGE_BREAK_LITE_00=000 -->"
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
        "\t<tr><td colspan=\"##TITLE_COLSPAN##\" class=\"t2\">##LABEL_BLOCK##</td></tr>"
        "\t<!-- PAGE_BREAK_INFO_01=016 -->"
        "\t<tr class=\"darkbgrow\">"
        "<td rowspan=\"2\" class=\"param\">##LABEL_PARAMETERS##</td>"
        "<td rowspan=\"2\" align=\"center\" class=\"tolerance\">##LABEL_UNIT##</td>"
        "<td colspan=\"3\" align=\"center\" class=\"tolerance\">##LABEL_VALUE##<hr size=\"1\"></td>"
        "</tr>"
        "\t<!-- PAGE_BREAK_INFO_02=028 -->"
        "\t<tr class=\"darkbgrow\">"
        "<td align=\"center\" class=\"tolerance\">##LABEL_L1##</td>"
        "<td align=\"center\" class=\"tolerance\">##LABEL_L2##</td>"
        "<td align=\"center\" class=\"tolerance\">##LABEL_L3##</td>"
        "</tr>"
        "\t<!-- PAGE_BREAK_INFO_03=014 -->"
        "\t<tr><td class=\"label\">##LABEL_POWER_P_PLUS_MAX##</td>"
        "<td align=\"center\" class=\"label\">##LABEL_POWER_P_PLUS_MAX_UNIT##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_POWER_P_PLUS_MAX_L1##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_POWER_P_PLUS_MAX_L2##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_POWER_P_PLUS_MAX_L3##</td></tr>"
        "\t<!-- PAGE_BREAK_INFO_04=014 -->"
        "\t<tr><td class=\"label\">##LABEL_POWER_S_MAX##</td>"
        "<td align=\"center\" class=\"label\">##LABEL_POWER_S_MAX_UNIT##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_POWER_S_MAX_L1##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_POWER_S_MAX_L2##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_POWER_S_MAX_L3##</td></tr>"
        "\t<!-- PAGE_BREAK_INFO_05=014 -->"
        "\t<tr><td class=\"label\">##LABEL_IL_MAX##</td>"
        "<td align=\"center\" class=\"label\">##LABEL_LABEL_IL_MAX_UNIT##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_LABEL_IL_MAX_L1##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_LABEL_IL_MAX_L2##</td>"
        "<td align=\"center\" class=\"value\">##VALUE_LABEL_IL_MAX_L3##</td></tr>"
        "\t<!-- PAGE_BREAK_INFO_06=014 -->"
        "</table>"
        "<hr size=\"1\">"
        "<!-- PAGE_BREAK_INFO_07=016 -->");
}

QString HtmlReportChilePowerParametersBlock::html() const
{
    return replacePlaceholders(htmlTemplate());
}

void HtmlReportChilePowerParametersBlock::fillValues()
{
    const ReportsNorm* norm = reportsNorm();
    QMap<QString, QString> values = {
        {QStringLiteral("##TITLE_COLSPAN##"), QString::number(kColumnCount)},
        {QStringLiteral("##LABEL_BLOCK##"),
         reportText("Power parameters") + QStringLiteral(" ")
             + AveragingFormater::toText(standardAveraging())},
        {QStringLiteral("##LABEL_PARAMETERS##"), reportText("Parameters during period")},
        {QStringLiteral("##LABEL_VALUE##"), reportText("Value")},
        {QStringLiteral("##LABEL_L1##"), reportText("L1")},
        {QStringLiteral("##LABEL_L2##"), reportText("L2")},
        {QStringLiteral("##LABEL_L3##"), reportText("L3")},
        {QStringLiteral("##LABEL_UNIT##"), reportText("Unit")},
        {QStringLiteral("##LABEL_POWER_P_PLUS_MAX##"), reportText("P+max")},
        {QStringLiteral("##LABEL_POWER_S_MAX##"), reportText("Smax")},
        {QStringLiteral("##LABEL_IL_MAX##"), reportText("ILmax")},
        {QStringLiteral("##LABEL_POWER_P_PLUS_MAX_UNIT##"), reportText("[kW]")},
        {QStringLiteral("##LABEL_POWER_S_MAX_UNIT##"), reportText("[kVA]")},
        {QStringLiteral("##LABEL_LABEL_IL_MAX_UNIT##"), reportText("[A]")},
    };
    // Each pass fills one column, three cells from top to bottom. For L2 the channel is 8, so
    // ##VALUE_POWER_S_MAX_L2## receives chilePowerValueText(4, 8) and ##VALUE_LABEL_IL_MAX_L2##
    // receives chileValueText(8).
    for (const auto& column : phaseColumns()) {
        const QString phase = QLatin1String(column.first);
        values.insert(QStringLiteral("##VALUE_POWER_P_PLUS_MAX_%1##").arg(phase),
                      norm->chilePowerValueText(kPositiveActivePowerMax, column.second));
        values.insert(QStringLiteral("##VALUE_POWER_S_MAX_%1##").arg(phase),
                      norm->chilePowerValueText(kApparentPowerMax, column.second));
        // The current needs no quantity code; the channel alone selects it.
        values.insert(QStringLiteral("##VALUE_LABEL_IL_MAX_%1##").arg(phase),
                      norm->chileValueText(column.second));
    }
    // Replaces the whole map, so entries put there earlier do not survive.
    mutableValues() = values;
}

} // namespace Reports
