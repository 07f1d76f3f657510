/*
 * Builds the events table of the norm report as HTML with placeholders and fills it with the
 * events statistics texts of ReportsNorm. One template holds the groups of both layouts; html()
 * takes a copy, cuts the sections that the data set's norm does not use and puts the values in.
 * The values are computed in the constructor, also for sections that will be cut. Template and
 * values are tied by the stems of the value keys, and isExtendedLayout() must answer alike in
 * fillValues() and html(), because the column spans have to fit the columns that remain.
 */
#include "HtmlReportEventsBlock.h"

#include "HtmlBlockEditing.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

#include <QtCore/QStringList>

namespace Reports {
namespace {

constexpr int kTitlePointSize = 16;
constexpr int kBoxWidthPx = 1210;
// Number of value columns: three phases, plus the polyphase column in the extended layout. They
// share the 60 % of the width that the 25 % label and 15 % unit columns leave.
constexpr int kExtendedWires = 4;
constexpr int kOrdinaryWires = 3;
constexpr int kValueColumnsPercent = 60;
constexpr int kExcludedPowerClass = 4;
constexpr int kExcludedEvent = 5;
// Quantities of an events value. A count has no quantity and is marked by -1 in kValueKeys.
constexpr int kExtremeValue = 0;
constexpr int kLongestDuration = 1;

const char* const kTableStart = "<table width=\"100%\" border=\"0\" cellspacing=\"0\">";
const char* const kTableEnd = "</table>";

// The key endings of the phase columns and their phase codes (0 the polyphase events).
const QList<QPair<QString, int>> kPhaseColumns = {{QStringLiteral("L1"), 1},
                                                  {QStringLiteral("L2"), 2},
                                                  {QStringLiteral("L3"), 4},
                                                  {QStringLiteral("L12XN"), 0}};

// One value row of a group: its label and unit keys, the stem of its value keys and its class.
struct ValueRow
{
    const char* label;
    const char* unit;
    const char* valueStem;
    // Empty for a row without a class; rowStart() reads its first character, so it must not be
    // null.
    const char* rowClass;
};

// What sets a group of the variable wire count apart from a fixed three-phase group.
struct GroupLayout
{
    QString headingColspan;
    QString valueColspan;
    QString columnWidth;
    // Decides whether phaseCells() adds the fourth cell; html() may still cut that cell by its
    // section markers.
    bool polyphaseColumn;
};

// Spans and width are placeholders, because the template is shared by all norms while the wire
// count depends on the norm; fillValues() supplies the numbers.
const GroupLayout kWireLayout = {QStringLiteral("##TITLE_COLSPAN##"),
                                 QStringLiteral("##WIRES_COLSPAN##"),
                                 QStringLiteral("##WIRE_COL_WIDTH##"), true};
const GroupLayout kThreePhaseLayout = {QStringLiteral("5"), QStringLiteral("3"),
                                       QStringLiteral("20"), false};

// A page-break marker with the next number of the template.
QString marker(const char* kind, int& number, const QString& height)
{
    // Pads the number to two digits, so 7 becomes 07, and advances the caller's counter. The
    // operands of + may be evaluated in any order, so a statement that builds text should advance
    // the counter only once, or the numbers could come out of sequence.
    return QStringLiteral("<!-- PAGE_BREAK_%1_%2=%3 -->")
        .arg(QLatin1String(kind))
        .arg(number++, 2, 10, QLatin1Char('0'))
        .arg(height);
}

QString rowStart(const char* rowClass)
{
    return *rowClass ? QStringLiteral("<tr class=\"%1\">").arg(QLatin1String(rowClass))
                     : QStringLiteral("<tr>");
}

// The phase cells of a row: L1 to L3 and, in the wire groups, the polyphase cell between its
// section markers.
QString phaseCells(const GroupLayout& layout, const QString& cellClass, const QString& keyStem)
{
    // The arg() call with three texts replaces %1 to %3 in one pass, so inserted text is not
    // searched again. The sign after %1 stays and makes the width a percentage.
    const QString cell = QStringLiteral("<td width=\"%1%\" align=\"center\" class=\"%2\">%3</td>");
    QString cells;
    for (const auto& column : kPhaseColumns) {
        const QString key = QStringLiteral("##%1_%2##").arg(keyStem, column.first);
        if (column.second != 0)
            cells += cell.arg(layout.columnWidth, cellClass, key);
        else if (layout.polyphaseColumn)
            cells += QStringLiteral("##L12XN_START##")
                + cell.arg(layout.columnWidth, cellClass, key) + QStringLiteral("##L12XN_STOP##");
    }
    return cells;
}

// A group takes three markers for its heading rows and one for each value row, so the swells group
// with its three rows uses six, 02 to 07. Each marker carries the height of the row before it; a
// row whose height changes needs its marker changed too.
QString group(const char* labelKey, const QList<ValueRow>& rows, const GroupLayout& layout,
              int& number)
{
    QString text = QStringLiteral("<tr><td colspan=\"%1\" class=\"t2\">%2</td></tr>")
                       .arg(layout.headingColspan, QLatin1String(labelKey))
        + marker("INFO", number, QStringLiteral("016"));
    text += QStringLiteral("<tr class=\"darkbgrow\"><td width=\"25%\" rowspan=\"2\" "
                           "class=\"label\">##LABEL_PARAMETER##</td><td width=\"15%\" "
                           "rowspan=\"2\" align=\"center\" class=\"tolerance\">##LABEL_UNIT##</td>"
                           "<td width=\"60%\" colspan=\"%1\" align=\"center\" class=\"tolerance\">"
                           "##LABEL_VALUE##<hr size=\"1\"></td></tr>")
                .arg(layout.valueColspan)
        + marker("INFO", number, QStringLiteral("028"));
    text += QStringLiteral("<tr class=\"darkbgrow\">")
        + phaseCells(layout, QStringLiteral("tolerance"), QStringLiteral("LABEL"))
        + QStringLiteral("</tr>") + marker("INFO", number, QStringLiteral("014"));
    for (const ValueRow& row : rows) {
        text += rowStart(row.rowClass)
            + QStringLiteral("<td width=\"25%\" class=\"label\">%1</td><td width=\"15%\" "
                             "align=\"center\" class=\"label\">%2</td>")
                  .arg(QLatin1String(row.label), QLatin1String(row.unit))
            + phaseCells(layout, QStringLiteral("value"),
                         QStringLiteral("VALUE_") + QLatin1String(row.valueStem))
            + QStringLiteral("</tr>") + marker("INFO", number, QStringLiteral("014"));
    }
    return text;
}

// The markers are numbered in text order, 00 to 38, over all groups of both layouts. Cutting a
// section in html() leaves a gap: without the supply interruptions, 16 to 20 are missing.
QString buildTemplate()
{
    const char* count = "##LABEL_COUNT##";
    const char* noUnit = "##LABEL_NO_UNIT##";
    const char* maxDuration = "##LABEL_MAX_DURATION##";
    const char* seconds = "##LABEL_SEC_UNIT##";
    const char* volts = "##LABEL_VOLTAGE_UNIT##";
    int number = 0;
    QString text = marker("LITE", number, QStringLiteral("000"));
    text += QLatin1String(kTableStart)
        + QStringLiteral("<tr><td colspan=\"##TITLE_COLSPAN##\" class=\"t1\">##TITLE##</td></tr>")
        + marker("INFO", number, QStringLiteral("##TITLE_HEIGHT##"));
    text += group("##LABEL_SWELLS##",
                  {{count, noUnit, "SWELL_CNT", ""},
                   {"##LABEL_MAX_VALUE##", volts, "SWELL_QUANTITY_VALUE", ""},
                   {maxDuration, seconds, "SWELL_TIME", ""}},
                  kWireLayout, number)
        + QLatin1String(kTableEnd);
    text += marker("LITE", number, QStringLiteral("000")) + QLatin1String(kTableStart);
    text += group("##LABEL_DIPS##",
                  {{count, noUnit, "DIP_CNT", ""},
                   {"##LABEL_MIN_VALUE##", volts, "DIP_QUANTITY_VALUE", ""},
                   {maxDuration, seconds, "DIP_TIME", ""}},
                  kWireLayout, number)
        + QLatin1String(kTableEnd);
    // The section markers lie inside the table tags, so removing the group leaves an empty table
    // and not an unclosed one.
    text += marker("LITE", number, QStringLiteral("000")) + QLatin1String(kTableStart)
        + QStringLiteral("##INTERRUPTION_START##");
    text += group("##LABEL_SUPPLY_INTERUPTIONS##",
                  {{count, noUnit, "INTERRUPTION_CNT", ""},
                   {maxDuration, seconds, "INTERRUPTION_TIME", ""}},
                  kWireLayout, number)
        + QStringLiteral("##INTERRUPTION_STOP##") + QLatin1String(kTableEnd);
    // One table holds the excluded events and the short and long term groups. It is closed after
    // PLT_STOP, outside the sections, so the tags stay paired whichever of the three are cut.
    text += marker("LITE", number, QStringLiteral("000")) + QLatin1String(kTableStart)
        + QStringLiteral("##EXCLUDED_SAMPLES_START##");
    text += group("##LABEL_EXCLUDED_SAMPLES##",
                  {{count, noUnit, "EXCLUDED_SAMPLES_COUNT", "aligntop"}}, kWireLayout, number)
        + QStringLiteral("##EXCLUDED_SAMPLES_STOP##");
    text += marker("LITE", number, QStringLiteral("000")) + QStringLiteral("##PST_START##");
    text += group("##LABEL_SHORT_TERM_INTERRUPTIONS##",
                  {{count, noUnit, "PST_CNT", "aligntop"},
                   {maxDuration, seconds, "PST_TIME", "aligntop"}},
                  kThreePhaseLayout, number)
        + QStringLiteral("##PST_STOP##");
    text += marker("LITE", number, QStringLiteral("000")) + QStringLiteral("##PLT_START##");
    text += group("##LABEL_LONG_TERM_INTERRUPTIONS##",
                  {{count, noUnit, "PLT_CNT", ""}, {maxDuration, seconds, "PLT_TIME", ""}},
                  kThreePhaseLayout, number)
        + QStringLiteral("##PLT_STOP##") + QLatin1String(kTableEnd);
    text += QStringLiteral("<hr size=\"1\">") + marker("INFO", number, QStringLiteral("016"));
    return text;
}

// The labels of the table, by placeholder.
const QList<QPair<const char*, const char*>> kLabels = {
    {"##TITLE##", "ADDITIONAL INFORMATION - EVENTS"},
    {"##LABEL_SWELLS##", "Swells"},
    {"##LABEL_PARAMETER##", "Parameter"},
    {"##LABEL_UNIT##", "Unit"},
    {"##LABEL_VALUE##", "Value"},
    {"##LABEL_LONG_TERM_INTERRUPTIONS##", "Long term interruptions"},
    {"##LABEL_COUNT##", "Count:"},
    {"##LABEL_NO_UNIT##", "[-]"},
    {"##LABEL_MAX_VALUE##", "Maximum value:"},
    {"##LABEL_VOLTAGE_UNIT##", "[V]"},
    {"##LABEL_MAX_DURATION##", "Maximum duration:"},
    {"##LABEL_SEC_UNIT##", "[s]"},
    {"##LABEL_DIPS##", "Dips"},
    {"##LABEL_MIN_VALUE##", "Minimum value:"},
    {"##LABEL_SUPPLY_INTERUPTIONS##", "Supply interruptions"},
    {"##LABEL_SHORT_TERM_INTERRUPTIONS##", "Short term interruptions"},
    {"##LABEL_EXCLUDED_SAMPLES##", "Excluded events"},
};

// The value keys: stem, event type, quantity (-1 for the count) and whether the polyphase
// column exists.
struct ValueKeys
{
    const char* stem;
    int eventType;
    int quantity;
    bool polyphase;
};

// Each stem has to match a row in buildTemplate(); a row without an entry here would keep its
// placeholder without a value. The PST and PLT entries have no polyphase column, as their groups
// use kThreePhaseLayout.
const QList<ValueKeys> kValueKeys = {
    {"SWELL_CNT", 0, -1, true},
    {"SWELL_QUANTITY_VALUE", 0, kExtremeValue, true},
    {"SWELL_TIME", 0, kLongestDuration, true},
    {"DIP_CNT", 1, -1, true},
    {"DIP_QUANTITY_VALUE", 1, kExtremeValue, true},
    {"DIP_TIME", 1, kLongestDuration, true},
    {"INTERRUPTION_CNT", 4, -1, true},
    {"INTERRUPTION_TIME", 4, kLongestDuration, true},
    {"EXCLUDED_SAMPLES_COUNT", 5, -1, true},
    {"PST_CNT", 2, -1, false},
    {"PST_TIME", 2, kLongestDuration, false},
    {"PLT_CNT", 3, -1, false},
    {"PLT_TIME", 3, kLongestDuration, false},
};

} // namespace

HtmlReportEventsBlock::HtmlReportEventsBlock(const ReportsNorm* reportsNorm,
                                             const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // Runs after both bases are set up, since it needs the norm and the power class that they
    // hold.
    fillValues();
}

QString HtmlReportEventsBlock::htmlTemplate() const
{
    // Built on the first call and shared by all blocks of this class, which works because the text
    // depends on no norm; html() edits its own copy.
    static const QString text = buildTemplate();
    return text;
}

// One of the five properties is enough. A micro-installations norm is therefore always extended,
// so its excluded events appear together with the polyphase column and the supply interruptions.
bool HtmlReportEventsBlock::isExtendedLayout() const
{
    const ReportsDataSet* set = reportsNorm()->reportsData()->dataSet();
    return set->hasExtendedVoltageHarmonics() || set->hasFrequencyNoSync()
        || set->hasVoltagePercentile() || set->hasFrequencyInterval()
        || set->isMicroinstallationsNorm();
}

QString HtmlReportEventsBlock::html() const
{
    QString text = htmlTemplate();
    const bool extended = isExtendedLayout();
    const bool microinstallations =
        reportsNorm()->reportsData()->dataSet()->isMicroinstallationsNorm();
    removeHtmlSection(text, QStringLiteral("##L12XN_START##"), QStringLiteral("##L12XN_STOP##"),
                      !extended);
    // The supply interruptions and the short and long term groups exclude each other: the first
    // appear in the extended layout, the other two in the ordinary one.
    removeHtmlSection(text, QStringLiteral("##INTERRUPTION_START##"),
                      QStringLiteral("##INTERRUPTION_STOP##"), !extended);
    removeHtmlSection(text, QStringLiteral("##PST_START##"), QStringLiteral("##PST_STOP##"),
                      extended);
    removeHtmlSection(text, QStringLiteral("##PLT_START##"), QStringLiteral("##PLT_STOP##"),
                      extended);
    removeHtmlSection(text, QStringLiteral("##EXCLUDED_SAMPLES_START##"),
                      QStringLiteral("##EXCLUDED_SAMPLES_STOP##"), !microinstallations);
    return replacePlaceholders(text);
}

void HtmlReportEventsBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int wires = isExtendedLayout() ? kExtendedWires : kOrdinaryWires;
    QMap<QString, QString> values;
    // Two columns are added for label and unit. With four wires the title spans 6 columns and each
    // value column is 60 / 4 = 15 % wide; with three it spans 5 and the width is 20 %. Both counts
    // divide 60 evenly, so the integer division loses nothing.
    values.insert(QStringLiteral("##TITLE_COLSPAN##"), QString::number(wires + 2));
    values.insert(QStringLiteral("##WIRES_COLSPAN##"), QString::number(wires));
    values.insert(QStringLiteral("##WIRE_COL_WIDTH##"),
                  QString::number(kValueColumnsPercent / wires));
    for (const auto& label : kLabels)
        values.insert(QLatin1String(label.first), reportText(label.second));
    // Needs the title from the label loop above; ahead of that loop the map would yield an empty
    // string and the height would be measured for no text.
    values.insert(
        QStringLiteral("##TITLE_HEIGHT##"),
        textHeight(kTitlePointSize, values.value(QStringLiteral("##TITLE##")), kBoxWidthPx, false));
    values.insert(QStringLiteral("##LABEL_L1##"), norm.phaseLabel1());
    values.insert(QStringLiteral("##LABEL_L2##"), norm.phaseLabel2());
    values.insert(QStringLiteral("##LABEL_L3##"), norm.phaseLabel3());
    values.insert(QStringLiteral("##LABEL_L12XN##"), norm.polyphaseText());
    for (const ValueKeys& keys : kValueKeys) {
        // The excluded events are kept under their own power class, whatever the block shows.
        const int powerClass =
            keys.eventType == kExcludedEvent ? kExcludedPowerClass : this->powerClass();
        for (const auto& column : kPhaseColumns) {
            // The groups without a polyphase column have no such placeholder, so no text is
            // requested for it.
            if (column.second == 0 && !keys.polyphase)
                continue;
            const QString text = keys.quantity < 0
                ? norm.eventsStatisticsCountText(keys.eventType, column.second, powerClass)
                : norm.eventsStatisticsValueText(keys.eventType, keys.quantity, column.second,
                                                 powerClass);
            values.insert(
                QStringLiteral("##VALUE_%1_%2##").arg(QLatin1String(keys.stem), column.first),
                text);
        }
    }
    mutableValues() = values;
}

} // namespace Reports
