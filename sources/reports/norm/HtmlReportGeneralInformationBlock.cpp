/*
 * Produces the opening section of the norm report: header items, recording times, sample counts,
 * nominal values and event limits. One template, built once for all reports, holds every possible
 * row, with ##...## keys, named optional sections and numbered page-break markers. The constructor
 * fills a map from key to text, and html() later cuts the sections that do not apply, shades the
 * remaining rows and replaces the keys. Template and values meet only through the key names, so a
 * name changed on one side must be changed on the other. The marker numbers run upwards through
 * the document from 0 to 73, and several are computed from the position of a line in its list.
 */
#include "HtmlReportGeneralInformationBlock.h"

#include "HtmlBlockEditing.h"
#include "HtmlTemplateParts.h"
#include "ReportAdditionalData.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataGeneralInfo.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

namespace Reports {
namespace {

// The selectors of the sample counts the norm report gives for the count lines.
constexpr int kAllSamples = 3;
// Shares one number range with the power classes: 0, 1 and 2 are the signs of the power, 3 is all
// samples and 4 the excluded ones. Here it serves as a key of the suffix table.
constexpr int kExcludedSamples = 4;
// Passed where the count functions take a channel; the 3-phases column of the selection table uses
// the same 0.
constexpr int kWholeSystem = 0;
constexpr int kPltSelector = 1;

// The boxes the texts are measured in for the page-break heights.
constexpr int kTitlePoints = 16;
constexpr int kTextPoints = 12;
// The title cell spans both columns, so it is measured in a box of its own instead of the label or
// value width.
constexpr int kTitleWidthPx = 1210;
constexpr int kLabelWidthPx = 690;
constexpr int kValueWidthPx = 555;

// The mains systems whose 10-s frequency count stands in the L123-N column of the power table.
const QList<int>& frequencyInL123NSystems()
{
    // Tested in html() to choose which of the two alternative frequency rows of the power table
    // stays.
    static const QList<int> systems = {3, 4, 5, 6, 9, 11, 12, 15, 16};
    return systems;
}

// The channels of the power table's columns L1, L2, L3 and L123-N, and of the selection table's
// columns L1, L2, L3 and 3-phases.
const QList<int>& powerTableChannels()
{
    // Read by the same index as columnNames(), so both lists need the same length and order.
    static const QList<int> channels = {1, 2, 4, 8};
    return channels;
}

// Differs from the power table's channels only in the last entry: 3-phases is channel 0, whereas
// L123-N is channel 8.
const QList<int>& selectionChannels()
{
    static const QList<int> channels = {1, 2, 4, 0};
    return channels;
}

// These are parts of keys, not shown text: "L123N" leads to LABEL_L123N, whose visible wording
// "L123-N" comes from fixedLabels().
const QStringList& columnNames()
{
    static const QStringList names = {QStringLiteral("L1"), QStringLiteral("L2"),
                                      QStringLiteral("L3"), QStringLiteral("L123N")};
    return names;
}

// ---- template --------------------------------------------------------------------------------

QString cell(const QString& content)
{
    // The content goes in unescaped, because it is a key or ready markup. Escaping is the task of
    // the code that fills the values.
    return QStringLiteral("<td>") + content + QStringLiteral("</td>");
}

QString labelCell(const QString& content)
{
    return QStringLiteral("<td class=\"celldescription\">") + content + QStringLiteral("</td>");
}

QString nowrapCell(const QString& content)
{
    return QStringLiteral("<td nowrap>") + content + QStringLiteral("</td>");
}

// Takes up the spare width at the right, so that the narrow count columns stay together.
QString fillerCell()
{
    return QStringLiteral("<td width=\"45%\"></td>");
}

QString row(const QString& cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

QString innerTable(const char* tableClass, const QString& rows)
{
    // The class is substituted before the rows are appended, so a percent sign in the rows cannot
    // be taken for an argument.
    return QStringLiteral("<table class=\"%1\" border=\"0\" cellspacing=\"0\">")
               .arg(QLatin1String(tableClass))
        + rows + QStringLiteral("</table>");
}

QString key(const char* name)
{
    return placeholder(QLatin1String(name));
}

// A header item of Table A: its section, label and value keys, marker and height key.
QString itemRow(const char* section, const char* label, const char* value, int marker,
                const QString& labelAttributes = QString())
{
    // Only the PLACE item passes attributes, to give the label column its width; the other items
    // use the plain label cell.
    const QString labelCellText = labelAttributes.isEmpty()
        ? labelCell(key(label))
        : QStringLiteral("<td class=\"celldescription\" %1>%2</td>")
              .arg(labelAttributes, key(label));
    // The marker lies inside the section, so that cutting an item removes its height along with
    // its row. The height key is derived from the section name: PLACE gives PLACE_HEIGHT, which
    // putHeaderItems() fills.
    return optionalSection(
        QLatin1String(section),
        row(labelCellText + cell(key(value)))
            + infoMarker(marker, placeholder(QLatin1String(section) + QStringLiteral("_HEIGHT"))));
}

// The three rows carry their own heights here, while the outer row that holds this table is marked
// 000 in buildTemplate(), so the same space is not counted twice.
QString recordingTimesTable()
{
    return innerTable("v1",
                      row(cell(key("LABEL_START")) + cell(key("VALUE_TIME_START")))
                          + infoMarker(12, QStringLiteral("012"))
                          + row(cell(key("LABEL_END")) + cell(key("VALUE_TIME_END")))
                          + infoMarker(13, QStringLiteral("012"))
                          + row(cell(key("LABEL_TIME")) + cell(key("VALUE_TIME_RANGE")))
                          + infoMarker(14, QStringLiteral("012")));
}

// One line of the sample-count tables C1 (labels) and C2 (values).
struct CountLine
{
    const char* name;    // the key's name after LABEL_ or VALUE_
    const char* section; // the line's own optional section, or null
    bool powerZero;      // the line lies in a POWER_ZERO section as well
};

// The position in this list sets the marker numbers. Ten lines give 16 to 25 for the labels and 26
// to 35 for the values, followed by 36 in buildTemplate(). An eleventh line would make the last
// label marker collide with the first value marker, so the constants and all later markers would
// have to move.
const QList<CountLine>& countLines()
{
    static const QList<CountLine> lines = {
        {"AVERAGE_1S", "ADDITIONAL_AVERAGE_1S", true},
        {"AVERAGE_3S", "ADDITIONAL_AVERAGE_3S", false},
        {"AVERAGE_5S", "ADDITIONAL_AVERAGE_5S", true},
        {"AVERAGE_10S", "STANDARD_10S", false},
        {"AVERAGE_10S_ALL_COUNT_FREQUENCY", "ADDITIONAL_10S_ALL_COUNT_FREQUENCY", true},
        {"AVERAGE_30S", "ADDITIONAL_AVERAGE_30S", true},
        {"AVERAGE_10MIN", nullptr, false},
        {"AVERAGE_15MIN", nullptr, false},
        {"AVERAGE_2H", "AVERAGE_2H_COUNT", false},
        {"EXCLUDED_SAMPLES", nullptr, false},
    };
    return lines;
}

constexpr int kFirstLabelMarker = 16;
constexpr int kFirstValueMarker = 26;
// In C1 the 10-s frequency and 30-s lines share one POWER_ZERO section.
constexpr int kSharedPowerZeroFirst = 4;
// These two are positions in countLines(). Inserting or moving a line before them means adjusting
// both, or the shared section would open and close around the wrong rows.
constexpr int kSharedPowerZeroLast = 5;

// A line without a section of its own is returned unchanged.
QString countLineWithSection(const CountLine& line, const QString& text)
{
    return line.section ? optionalSection(QLatin1String(line.section), text) : text;
}

QString countLabelsTable()
{
    const QString powerZero = QStringLiteral("POWER_ZERO");
    QString rows;
    const QList<CountLine>& lines = countLines();
    for (int index = 0; index < lines.size(); ++index) {
        const CountLine& line = lines.at(index);
        // Labels are marked 000 because label and value tables stand side by side in one outer
        // row; the value table alone carries the heights.
        QString text = countLineWithSection(
            line,
            row(labelCell(placeholder(QStringLiteral("LABEL_") + QLatin1String(line.name))))
                + infoMarker(kFirstLabelMarker + index, QStringLiteral("000")));
        // Position 4 only opens the section and position 5 only closes it, so the third branch is
        // left with the 1-s and 5-s lines, at 0 and 2. Start and stop must both be written, or the
        // section would have no end to cut to.
        if (index == kSharedPowerZeroFirst)
            text = sectionStartKey(powerZero) + text;
        else if (index == kSharedPowerZeroLast)
            text += sectionStopKey(powerZero);
        else if (line.powerZero)
            text = optionalSection(powerZero, text);
        rows += text;
    }
    return innerTable("v1", rows);
}

// Runs over the same list as the labels, so that row n here stands beside row n there. A line
// needs the same sections in both tables, or cutting one would shift the rows against each other.
QString countValuesTable()
{
    QString rows;
    const QList<CountLine>& lines = countLines();
    for (int index = 0; index < lines.size(); ++index) {
        const CountLine& line = lines.at(index);
        const QString name = QLatin1String(line.name);
        QString value = placeholder(QStringLiteral("VALUE_") + name);
        // This line shows two counts, and the second has a key of its own that putSampleCounts()
        // fills.
        if (name == QLatin1String("EXCLUDED_SAMPLES"))
            value += QStringLiteral(" (PLT: ##VALUE_EXCLUDED_PLT##)");
        // The height key is the line's name plus _HEIGHT, such as AVERAGE_10MIN_HEIGHT. It is
        // filled from the label's measured height, since the label is the long text that may wrap.
        QString text =
            countLineWithSection(line,
                                 row(cell(value))
                                     + infoMarker(kFirstValueMarker + index,
                                                  placeholder(name + QStringLiteral("_HEIGHT"))));
        // Unlike in the label table, each marked line gets its own POWER_ZERO section here,
        // including the two that share one there.
        if (line.powerZero)
            text = optionalSection(QStringLiteral("POWER_ZERO"), text);
        rows += text;
    }
    return innerTable("v1", rows);
}

// One line of the power table D1 (labels) and D2 (one value per column).
struct PowerLine
{
    const char* name;   // the key's name: LABEL_<name>_POWER_ZERO, VALUE_<name>_<column>_POWER_ZERO
    const char* height; // the name of its height key
    const char* section; // its optional section, or null
};

// Line order is shared by the label and value tables and sets their markers. The label keys put
// the line name before _POWER_ZERO, while the height names put POWER_ZERO in the middle, so the
// two cannot be derived from each other and are listed separately.
const QList<PowerLine>& powerLines()
{
    static const QList<PowerLine> lines = {
        {"AVERAGE_1S", "AVERAGE_POWER_ZERO_1S", "ADDITIONAL_AVERAGE_1S"},
        {"AVERAGE_5S", "AVERAGE_POWER_ZERO_5S", "ADDITIONAL_AVERAGE_5S"},
        {"AVERAGE_10S", "AVERAGE_POWER_ZERO_10S", "ADDITIONAL_AVERAGE_10S"},
        {"AVERAGE_10S_FREQUENCY", "AVERAGE_POWER_ZERO_10S_ALL_COUNT_FREQUENCY",
         "ADDITIONAL_10S_ALL_COUNT_FREQUENCY"},
        {"AVERAGE_30S", "AVERAGE_POWER_ZERO_30S", "ADDITIONAL_AVERAGE_30S"},
        {"AVERAGE_10MIN", "AVERAGE_POWER_ZERO_10MIN", nullptr},
        {"AVERAGE_15MIN", "AVERAGE_POWER_ZERO_15MIN", nullptr},
        {"EXCLUDED_SAMPLES", "EXCLUDED_SAMPLES_POWER_ZERO", nullptr},
    };
    return lines;
}

// The position of AVERAGE_10S_FREQUENCY in powerLines(); it must follow that line if the list
// changes.
constexpr int kFrequencyPowerLine = 3;
// The eight labels take 38 to 45 after this header, which ends directly before the value table's
// header at 46.
constexpr int kPowerLabelsHeaderMarker = 37;
constexpr int kPowerValuesHeaderMarker = 46;

QString powerLabelsTable()
{
    // An empty label row stands level with the row of column names in the value table, so that the
    // lines below stay side by side.
    QString rows =
        row(labelCell(QString())) + infoMarker(kPowerLabelsHeaderMarker, QStringLiteral("000"));
    const QList<PowerLine>& lines = powerLines();
    for (int index = 0; index < lines.size(); ++index) {
        const PowerLine& line = lines.at(index);
        // As in the count tables, the labels are marked 000 and the heights stand with the values.
        const QString text =
            row(labelCell(placeholder(QStringLiteral("LABEL_") + QLatin1String(line.name)
                                      + QStringLiteral("_POWER_ZERO"))))
            + infoMarker(kPowerLabelsHeaderMarker + 1 + index, QStringLiteral("000"));
        rows += line.section ? optionalSection(QLatin1String(line.section), text) : text;
    }
    return innerTable("v1", rows);
}

// The 10-s frequency line holds one count, in the L1 or in the L123-N column; the other cells
// are fixed "---".
QString frequencyPowerLines(const PowerLine& line)
{
    const QString value = key("VALUE_AVERAGE_10S_L1_OR_L123N_FREQUENCY_POWER_ZERO");
    const QString none = QStringLiteral("---");
    // Both alternatives carry the same height key, and the same value key too, because only one of
    // them survives in the finished text.
    const QString height = placeholder(QLatin1String(line.height) + QStringLiteral("_HEIGHT"));
    // The markers 50 and 51 are fixed numbers. They fit because the header is 46 and the three
    // lines before this one take 47 to 49; a line added before it would require changing both.
    const QString inL1 = row(nowrapCell(value) + nowrapCell(none) + nowrapCell(none)
                             + nowrapCell(none) + fillerCell())
        + infoMarker(50, height);
    const QString inL123N = row(nowrapCell(none) + nowrapCell(none) + nowrapCell(none)
                                + nowrapCell(value) + fillerCell())
        + infoMarker(51, height);
    // html() decides these two sections by opposite conditions, so exactly one is cut. Both also
    // lie within the line's own section, which can take them away together.
    return optionalSection(QStringLiteral("ADDITIONAL_10S_L1_ALL_COUNT_FREQUENCY"), inL1)
        + optionalSection(QStringLiteral("ADDITIONAL_10S_L123N_ALL_COUNT_FREQUENCY"), inL123N);
}

// Builds one row per power line with a value for each column. The keys follow the pattern
// VALUE_AVERAGE_10MIN_L123N_POWER_ZERO, which putPowerClassCounts() builds again from its own list
// of names.
QString powerValuesTable()
{
    QString header;
    for (const QString& column : columnNames())
        header += nowrapCell(placeholder(QStringLiteral("LABEL_") + column));
    QString rows =
        row(header + fillerCell()) + infoMarker(kPowerValuesHeaderMarker, QStringLiteral("014"));
    const QList<PowerLine>& lines = powerLines();
    // The markers of D2 run on after the two rows of the frequency line.
    int marker = kPowerValuesHeaderMarker + 1;
    for (int index = 0; index < lines.size(); ++index) {
        const PowerLine& line = lines.at(index);
        QString text;
        if (index == kFrequencyPowerLine) {
            text = frequencyPowerLines(line);
            // Steps over 50 and 51, which the frequency rows have used, so the 30-s line gets 52
            // and the excluded samples 55, just before the 56 of the outer row.
            marker += 2;
        } else {
            QString cells;
            for (const QString& column : columnNames())
                cells += nowrapCell(placeholder(QStringLiteral("VALUE_") + QLatin1String(line.name)
                                                + QStringLiteral("_") + column
                                                + QStringLiteral("_POWER_ZERO")));
            // The counter advances only here, once for each row written by this branch.
            text = row(cells + fillerCell())
                + infoMarker(marker++,
                             placeholder(QLatin1String(line.height) + QStringLiteral("_HEIGHT")));
        }
        rows += line.section ? optionalSection(QLatin1String(line.section), text) : text;
    }
    return innerTable("v2", rows);
}

QString selectionTable()
{
    // The first, empty cell stands above the sign labels; the four column names follow it in the
    // order of the value cells.
    QString rows = row(QStringLiteral("<td width=\"10%\"></td>") + nowrapCell(key("LABEL_L1"))
                       + nowrapCell(key("LABEL_L2")) + nowrapCell(key("LABEL_L3"))
                       + nowrapCell(key("LABEL_3_PHASES")) + fillerCell())
        + infoMarker(57, QStringLiteral("012"));
    // The order matters: putSelection() uses the position of a sign as the power class, 0 for
    // over, 1 for equal and 2 for under zero. It holds the same names again to build the same
    // keys.
    const QStringList signs = {QStringLiteral("POWER_OVER_ZERO"),
                               QStringLiteral("POWER_EQUALS_ZERO"),
                               QStringLiteral("POWER_UNDER_ZERO")};
    const QStringList columns = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                                 QStringLiteral("3_PHASES")};
    for (int index = 0; index < signs.size(); ++index) {
        QString cells = nowrapCell(placeholder(QStringLiteral("LABEL_") + signs.at(index)));
        for (const QString& column : columns)
            cells += nowrapCell(placeholder(QStringLiteral("VALUE_POWER_AND_PHASE_") + column
                                            + QStringLiteral("_") + signs.at(index)));
        // The three rows get 58, 59 and 60, after the header's 57 and before the 61 in
        // buildTemplate().
        rows += row(cells + fillerCell()) + infoMarker(58 + index, QStringLiteral("012"));
    }
    return innerTable("v2", rows);
}

// The height is the fixed 012, so a text that wraps to a second line would not be reflected in the
// marker.
QString plainPairRow(const char* label, const char* value, int marker)
{
    return row(cell(key(label)) + cell(key(value))) + infoMarker(marker, QStringLiteral("012"));
}

// Inverter power and insensitivity are sections of their own because html() keeps them for the
// micro-installations norm only. The markers 62 to 67 lead up to the outer row's 68.
QString nominalValuesTable()
{
    return innerTable(
        "v1",
        plainPairRow("LABEL_MAINS_SYSTEM", "VALUE_MAINS_TYPE", 62)
            + plainPairRow("LABEL_PHASE_VOLTAGE", "VALUE_PHASE_VOLTAGE", 63)
            + plainPairRow("LABEL_P2P_VOLTAGE", "VALUE_P2P_VOLTAGE", 64)
            + plainPairRow("LABEL_FREQUENCY", "VALUE_FREQUENCY", 65)
            + optionalSection(QStringLiteral("NOMINAL_INVERTER"),
                              plainPairRow("LABEL_INVERTER", "VALUE_INVERTER", 66))
            + optionalSection(QStringLiteral("NOMINAL_INSENSITIVITY"),
                              plainPairRow("LABEL_INSENSITIVITY", "VALUE_INSENSITIVITY", 67)));
}

// The threshold row is optional; html() cuts it for norms with extended voltage harmonics and for
// micro-installations.
QString eventLimitsTable()
{
    return innerTable("v1",
                      plainPairRow("LABEL_SWELLS", "VALUE_SWELLS", 69)
                          + plainPairRow("LABEL_DIPS", "VALUE_DIPS", 70)
                          + plainPairRow("LABEL_INTERRUPTIONS", "VALUE_INTERRUPTIONS", 71)
                          + optionalSection(QStringLiteral("LIMITS_SHORTLONG"),
                                            plainPairRow("LABEL_INTERRUPTIONS_THRESHOLD",
                                                         "VALUE_INTERRUPTIONS_THRESHOLD", 72)));
}

// Assembles the whole markup with every optional part present. Each row is followed by its marker,
// and rows that hold nested tables are marked 000 because the nested rows bring their own heights.
// A new row needs a free number in sequence, which in practice means renumbering what follows.
QString buildTemplate()
{
    QString text = liteMarker(0, QStringLiteral("000"))
        + QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">");
    text += row(QStringLiteral("<td colspan=\"2\" class=\"t1\">##TITLE##</td>"))
        + infoMarker(1, key("TITLE_HEIGHT"));
    // Both number rows lie in one section, so they stay or go together.
    text += optionalSection(QStringLiteral("GOST_REPORT_OPTIONAL"),
                            row(labelCell(key("LABEL_APP_NUMBER")) + cell(key("VALUE_APP_NUMBER")))
                                + infoMarker(2, QStringLiteral("014"))
                                + row(labelCell(key("LABEL_MEASUREMENT_PROTOCOL_NUMBER"))
                                      + cell(key("VALUE_PROTOCOL_NUMBER")))
                                + infoMarker(3, QStringLiteral("014")));
    // The first argument of each item is the section name that html() looks up, and it also forms
    // the height key.
    text += itemRow("PLACE", "LABEL_MEASUREMENT_PLACE", "VALUE_PLACE", 4,
                    QStringLiteral("width=\"54%\""));
    text += itemRow("OBJECT", "LABEL_MEASUREMENT_OBJECT", "VALUE_OBJECT", 5);
    text += itemRow("REASON", "LABEL_MEASUREMENT_REASON", "VALUE_REASON", 6);
    text += itemRow("AUTHOR", "LABEL_MEASURED_BY", "VALUE_AUTHOR", 7);
    text += itemRow("GPS_COORDINATE", "LABEL_MEASURED_GPS_COORDINATE", "VALUE_GPS_COORDINATE", 8);
    text += itemRow("NOTES", "LABEL_NOTES", "VALUE_NOTES", 9);
    text += row(labelCell(key("LABEL_ANALYZER")) + cell(key("VALUE_ANALYZER")))
        + infoMarker(10, key("ANALYZER_HEIGHT"));
    text += QStringLiteral("<tr class=\"aligntop\">")
        + labelCell(key("LABEL_PROGRAM_GENERATED_USING")) + cell(key("VALUE_VERSION"))
        + QStringLiteral("</tr>") + liteMarker(11, key("PROGRAM_GENERATED_USING_HEIGHT"));
    // The label cell uses a VALUE_ key because its text contains the time zone and is therefore
    // filled with the recording's data.
    text += row(labelCell(key("VALUE_MEASUREMENT_TIME_SUB")) + cell(recordingTimesTable()))
        + liteMarker(15, QStringLiteral("000"));
    text += row(cell(countLabelsTable()) + cell(countValuesTable()))
        + liteMarker(36, QStringLiteral("000"));
    // Power table and selection table share one section. The closing marker 61 is outside it and
    // so remains even when both tables are cut.
    text +=
        optionalSection(QStringLiteral("POWER_ZERO"),
                        row(cell(powerLabelsTable()) + cell(powerValuesTable()))
                            + liteMarker(56, QStringLiteral("000"))
                            + row(labelCell(key("LABEL_POWER_AND_PHASE")) + cell(selectionTable())))
        + liteMarker(61, QStringLiteral("000"));
    text += row(labelCell(key("LABEL_NOMINAL_VALUES")) + cell(nominalValuesTable()))
        + liteMarker(68, QStringLiteral("000"));
    // No marker of its own follows this row; the nested table's 69 to 72 run straight on to the 73
    // after the closing rule.
    text += row(labelCell(key("LABEL_EVENTS_LIMITS")) + cell(eventLimitsTable()));
    text += QStringLiteral("</table><hr size=\"1\">") + infoMarker(73, QStringLiteral("016"));
    return text;
}

// ---- values ----------------------------------------------------------------------------------

// Power class -> the opening of its suffix and the msgid of its name (none: the suffix is fixed).
const Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>>& powerClassSuffixTable()
{
    using Row = QPair<int, QPair<const char*, const char*>>;
    // There is no entry for 3, the selector of all samples, so that class yields an empty suffix.
    // The openings are already HTML, with the comparison signs written as entities.
    static const Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>> table =
        Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>>()
        << Row(0, {" (P &gt; 0, ", "power consumption"})
        << Row(1, {" (P = 0, ", "power suspension"}) << Row(2, {" (P &lt; 0, ", "power generation"})
        << Row(kExcludedSamples, {" (exclude)", nullptr});
    return table;
}

// The labels that are report texts as they stand: key name -> msgid.
const QList<QPair<const char*, const char*>>& fixedLabels()
{
    // The second text is looked up by reportText(), so it must stay exactly as the translations
    // know it. Some entries contain HTML entities, which is why these labels are stored without
    // escaping.
    static const QList<QPair<const char*, const char*>> labels = {
        {"LABEL_APP_NUMBER", "Application number:"},
        {"LABEL_MEASUREMENT_PROTOCOL_NUMBER", "For Measurement Protocol No.:"},
        {"LABEL_START", "Start:"},
        {"LABEL_END", "Stop:"},
        {"LABEL_TIME", "Time:"},
        {"LABEL_NOMINAL_VALUES", "Nominal values:"},
        {"LABEL_MAINS_SYSTEM", "Mains system:"},
        {"LABEL_PHASE_VOLTAGE", "Phase voltage:"},
        {"LABEL_P2P_VOLTAGE", "Phase-to-phase voltage:"},
        {"LABEL_FREQUENCY", "Frequency:"},
        {"LABEL_EVENTS_LIMITS", "Events limits:"},
        {"LABEL_SWELLS", "Swells %Un:"},
        {"LABEL_DIPS", "Dips %Un:"},
        {"LABEL_INTERRUPTIONS", "Interruptions %Un:"},
        {"LABEL_INTERRUPTIONS_THRESHOLD", "Short term/long term interruption threshold:"},
        {"LABEL_L123N", "L123-N"},
        {"LABEL_POWER_AND_PHASE", "Power and phase"},
        {"LABEL_3_PHASES", "3-phases"},
        {"LABEL_POWER_OVER_ZERO", "P &gt; 0&nbsp;"},
        {"LABEL_POWER_EQUALS_ZERO", "P = 0&nbsp;"},
        {"LABEL_POWER_UNDER_ZERO", "P &#60; 0&nbsp;"},
    };
    return labels;
}

QString parameterPhrase()
{
    return reportText("Number of parameter's samples averaged for every");
}

QString frequencyPhrase()
{
    return reportText("Number of frequency samples averaged for every");
}

QString averagingLabel(const QString& phrase, int number, const char* unit)
{
    // All three arguments are substituted in one pass, so a percent sign in a translated phrase is
    // not mistaken for a place to fill. For 10 and a unit shown as "min" the label ends in "10
    // min:".
    return QStringLiteral("%1 %2 %3:").arg(phrase, QString::number(number), reportText(unit));
}

QString powerAveragingLabel(const QString& phrase, int number, const char* unit,
                            const QString& suffix)
{
    return QStringLiteral("%1 %2 %3 %4:")
        .arg(phrase, QString::number(number), reportText(unit), suffix);
}

// Measured at 16 points across the full title width, unlike the other texts, which are measured at
// 12.
QString titleHeight(const QString& text)
{
    return textHeight(kTitlePoints, text, kTitleWidthPx, false);
}

QString labelHeight(const QString& text)
{
    return textHeight(kTextPoints, text, kLabelWidthPx, true);
}

// The taller of the two cells determines the height of a table row, so label and value are each
// measured in their own column width and the larger result is taken.
QString rowHeight(const QString& label, const QString& value)
{
    return largerHeightText(labelHeight(label),
                            textHeight(kTextPoints, value, kValueWidthPx, false));
}

} // namespace

HtmlReportGeneralInformationBlock::HtmlReportGeneralInformationBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // Called once both bases are complete, since filling needs the norm report and the control
    // data. Within the shown code nothing refills the map later, so html() works with the texts
    // from the moment of construction.
    fillValues();
}

QString HtmlReportGeneralInformationBlock::htmlTemplate() const
{
    // Built on first use and then shared, so it must not depend on the norm or the recording;
    // html() adapts a copy instead.
    static const QString text = buildTemplate();
    return text;
}

// Gives the text appended to the labels of the power table. Class 0 yields the opening " (P &gt;
// 0, ", the translated name and a closing bracket; class 4 yields the fixed " (exclude)"; a class
// not in the table yields an empty text.
QString HtmlReportGeneralInformationBlock::powerClassSuffix(int powerClass)
{
    const auto suffix = powerClassSuffixTable().constFind(powerClass);
    if (suffix == powerClassSuffixTable().constEnd())
        return QString();
    // A null name means that the suffix is already complete, bracket included, so nothing is
    // looked up or added.
    if (!suffix->second)
        return QLatin1String(suffix->first);
    return QLatin1String(suffix->first) + reportText(suffix->second) + QStringLiteral(")");
}

// The order of steps matters: cut sections, cut the 15-minute rows, shade, then replace keys. The
// first two steps find their place by keys that the last one replaces.
QString HtmlReportGeneralInformationBlock::html() const
{
    const ReportsData* data = reportsNorm()->reportsData();
    const ReportsDataSet* set = data->dataSet();
    const ReportAdditionalData header = data->standardReportAdditionalData();
    const bool micro = set->isMicroinstallationsNorm();
    const bool ieee519 = set->isIeee519();
    const quint8 averaging = dataAveraging();
    // True keeps the frequency count in the L123-N column, false in the L1 column.
    const bool frequencyInL123N =
        frequencyInL123NSystems().contains(int(set->generalInfo().mainsType()));

    // Section -> whether it goes, in the order the sections are decided.
    const QList<QPair<const char*, bool>> sections = {
        {"LIMITS_SHORTLONG", set->hasExtendedVoltageHarmonics() || micro},
        {"GOST_REPORT_OPTIONAL", !set->isGostFamily()},
        {"PLACE", !header.placeState()},
        {"AUTHOR", !header.authorState()},
        {"OBJECT", !header.objectState()},
        {"REASON", !header.reasonState()},
        {"GPS_COORDINATE", !header.gpsCoordinateState()},
        {"NOTES", !header.noteState()},
        {"NOMINAL_INVERTER", !micro},
        {"STANDARD_10S", (micro && averaging != Vtl15::Averaging_10s) || ieee519},
        {"ADDITIONAL_AVERAGE_1S", !(averaging == Vtl15::Averaging_1s && micro)},
        {"ADDITIONAL_AVERAGE_5S", !(averaging == Vtl15::Averaging_5s && micro)},
        {"ADDITIONAL_AVERAGE_10S", !(averaging == Vtl15::Averaging_10s && micro)},
        {"ADDITIONAL_AVERAGE_30S", !(averaging == Vtl15::Averaging_30s && micro)},
        {"ADDITIONAL_10S_ALL_COUNT_FREQUENCY",
         !((averaging == Vtl15::Averaging_10s || averaging == Vtl15::Averaging_30s) && micro)},
        {"ADDITIONAL_10S_L1_ALL_COUNT_FREQUENCY", frequencyInL123N},
        {"ADDITIONAL_10S_L123N_ALL_COUNT_FREQUENCY", !frequencyInL123N},
        {"ADDITIONAL_AVERAGE_3S", !set->controlSignals()->available() && !ieee519},
        {"AVERAGE_2H_COUNT", ieee519},
        {"POWER_ZERO", !micro},
        {"NOMINAL_INSENSITIVITY", !micro},
    };

    // A copy of the shared template; the edits below leave the static text as it was.
    QString text = htmlTemplate();
    // A true flag cuts the section. For micro-installations at 10-s averaging, the standard and
    // additional 10-s lines and the 10-s frequency line stay, while the 1-s, 5-s and 30-s lines
    // go. At 30 s the 30-s and 10-s frequency lines stay and the standard 10-s line goes. For
    // other norms POWER_ZERO goes, and with it both power tables.
    for (const auto& section : sections) {
        const QString name = QLatin1String(section.first);
        removeHtmlSection(text, sectionStartKey(name), sectionStopKey(name), section.second);
    }
    // The 15-minute line has no section in the count tables, so it is found by its label key. It
    // stays for norms with extended voltage harmonics and for micro-installations.
    if (!set->hasExtendedVoltageHarmonics() && !micro)
        removeLabelAndValueRows(text, QStringLiteral("##LABEL_AVERAGE_15MIN##"));
    // Runs after all cuts, so that the alternation is worked out on the rows that remain.
    shadeAlternateRows(text, true, -1);
    // Comes last so that entered or translated text is not present while the markup is still being
    // searched and edited.
    return replacePlaceholders(text);
}

namespace {

using Values = QMap<QString, QString>;

// Wraps the name in the same way as key() does for the template, so callers pass the bare name.
// Inserting a name again replaces the earlier text.
void put(Values& values, const char* name, const QString& value)
{
    values.insert(placeholder(QLatin1String(name)), value);
}

// The labels of the header items and the fixed labels.
void putLabels(Values& values, const ReportAdditionalData& header)
{
    // The item titles are the user's own, shown as text; a default title stored in English
    // reads in the report's language.
    const auto title = [](const QString& stored) {
        return ReportAdditionalData::shownTitle(stored).toHtmlEscaped();
    };
    put(values, "LABEL_MEASUREMENT_PLACE", title(header.placeTitle()));
    put(values, "LABEL_MEASUREMENT_OBJECT", title(header.objectTitle()));
    put(values, "LABEL_MEASUREMENT_REASON", title(header.reasonTitle()));
    put(values, "LABEL_MEASURED_BY", title(header.authorTitle()));
    put(values, "LABEL_MEASURED_GPS_COORDINATE", title(header.gpsCoordinateTitle()));
    put(values, "LABEL_NOTES", title(header.noteTitle()));
    // This text and the one for the generating program are looked up again in fillValues() to
    // measure their rows, so a changed wording must be changed in both places.
    const QString analyzerLabel = reportText("Analyzer:");
    put(values, "LABEL_ANALYZER", analyzerLabel);
    const QString programLabel = reportText("Report generated using:");
    put(values, "LABEL_PROGRAM_GENERATED_USING", programLabel);

    for (const auto& label : fixedLabels())
        put(values, label.first, reportText(label.second));
}

// An averaging line: key name, phrase, number, unit; its height is its label's.
struct AveragingLine
{
    const char* label;
    // Names the height key of the value row beside the label, because the label tables themselves
    // are marked 000.
    const char* height;
    // Selects the wording about frequency samples instead of parameter samples.
    bool frequency;
    int number;
    // A key for reportText(), not the text that is shown.
    const char* unit;
};

// Fills every line whatever the norm. Where html() has cut a section, its keys are gone from the
// text and the values are simply not used.
void putAveragingLabels(Values& values)
{
    const QList<AveragingLine> averagingLines = {
        {"LABEL_AVERAGE_1S", "AVERAGE_1S_HEIGHT", false, 1, "short_seconds"},
        {"LABEL_AVERAGE_3S", "AVERAGE_3S_HEIGHT", false, 3, "short_seconds"},
        {"LABEL_AVERAGE_5S", "AVERAGE_5S_HEIGHT", false, 5, "short_seconds"},
        {"LABEL_AVERAGE_10S", "AVERAGE_10S_HEIGHT", false, 10, "short_seconds"},
        {"LABEL_AVERAGE_10S_ALL_COUNT_FREQUENCY", "AVERAGE_10S_ALL_COUNT_FREQUENCY_HEIGHT", true,
         10, "short_seconds"},
        {"LABEL_AVERAGE_30S", "AVERAGE_30S_HEIGHT", false, 30, "short_seconds"},
        {"LABEL_AVERAGE_10MIN", "AVERAGE_10MIN_HEIGHT", false, 10, "long_minutes"},
        {"LABEL_AVERAGE_15MIN", "AVERAGE_15MIN_HEIGHT", false, 15, "long_minutes"},
        {"LABEL_AVERAGE_2H", "AVERAGE_2H_HEIGHT", false, 2, "short_hours"},
    };
    for (const AveragingLine& line : averagingLines) {
        // The label is kept in a variable because the same final text, with number and unit, has
        // to be measured for the row height.
        const QString label = averagingLabel(line.frequency ? frequencyPhrase() : parameterPhrase(),
                                             line.number, line.unit);
        put(values, line.label, label);
        put(values, line.height, labelHeight(label));
    }
    const QString excludedLabel = reportText("Number of excluded samples:");
    put(values, "LABEL_EXCLUDED_SAMPLES", excludedLabel);
    put(values, "EXCLUDED_SAMPLES_HEIGHT", labelHeight(excludedLabel));
}

// The averaging labels of one power class.
void putPowerZeroLabels(Values& values, const QString& suffix)
{
    // The names must match powerLines(): a label key such as LABEL_AVERAGE_10S_POWER_ZERO goes
    // with the height key AVERAGE_POWER_ZERO_10S_HEIGHT.
    const QList<AveragingLine> powerLinesLabels = {
        {"LABEL_AVERAGE_1S_POWER_ZERO", "AVERAGE_POWER_ZERO_1S_HEIGHT", false, 1, "short_seconds"},
        {"LABEL_AVERAGE_5S_POWER_ZERO", "AVERAGE_POWER_ZERO_5S_HEIGHT", false, 5, "short_seconds"},
        {"LABEL_AVERAGE_10S_POWER_ZERO", "AVERAGE_POWER_ZERO_10S_HEIGHT", false, 10,
         "short_seconds"},
        {"LABEL_AVERAGE_10S_FREQUENCY_POWER_ZERO",
         "AVERAGE_POWER_ZERO_10S_ALL_COUNT_FREQUENCY_HEIGHT", true, 10, "short_seconds"},
        {"LABEL_AVERAGE_30S_POWER_ZERO", "AVERAGE_POWER_ZERO_30S_HEIGHT", false, 30,
         "short_seconds"},
        {"LABEL_AVERAGE_10MIN_POWER_ZERO", "AVERAGE_POWER_ZERO_10MIN_HEIGHT", false, 10,
         "long_minutes"},
        {"LABEL_AVERAGE_15MIN_POWER_ZERO", "AVERAGE_POWER_ZERO_15MIN_HEIGHT", false, 15,
         "long_minutes"},
    };
    for (const AveragingLine& line : powerLinesLabels) {
        // The suffix is part of the measured text, since it can push the label onto another line
        // and so change the row height.
        const QString label = powerAveragingLabel(
            line.frequency ? frequencyPhrase() : parameterPhrase(), line.number, line.unit, suffix);
        put(values, line.label, label);
        put(values, line.height, labelHeight(label));
    }
    // The looked-up text has no colon here, unlike the one in putAveragingLabels(), because the
    // suffix has to come before it. Class 4 gives "Number of excluded samples (exclude):" when
    // untranslated.
    const QString excludedPowerLabel =
        reportText("Number of excluded samples") + suffix + QStringLiteral(":");
    put(values, "LABEL_EXCLUDED_SAMPLES_POWER_ZERO", excludedPowerLabel);
    put(values, "EXCLUDED_SAMPLES_POWER_ZERO_HEIGHT", labelHeight(excludedPowerLabel));
}

// The header items with their heights.
void putHeaderItems(Values& values, const ReportAdditionalData& header)
{
    struct Item
    {
        const char* value;
        const char* height;
        // Title and text are kept unescaped here, so that the height is measured on the characters
        // the reader sees and not on entities.
        QString title;
        QString text;
    };
    const QList<Item> items = {
        {"VALUE_PLACE", "PLACE_HEIGHT", ReportAdditionalData::shownTitle(header.placeTitle()),
         header.place()},
        {"VALUE_OBJECT", "OBJECT_HEIGHT", ReportAdditionalData::shownTitle(header.objectTitle()),
         header.object()},
        {"VALUE_REASON", "REASON_HEIGHT", ReportAdditionalData::shownTitle(header.reasonTitle()),
         header.reason()},
        {"VALUE_AUTHOR", "AUTHOR_HEIGHT", ReportAdditionalData::shownTitle(header.authorTitle()),
         header.author()},
        {"VALUE_GPS_COORDINATE", "GPS_COORDINATE_HEIGHT",
         ReportAdditionalData::shownTitle(header.gpsCoordinateTitle()), header.gpsCoordinate()},
        {"VALUE_NOTES", "NOTES_HEIGHT", ReportAdditionalData::shownTitle(header.noteTitle()),
         header.note()},
    };
    // The entered text is shown as text; its row is as high as that text with a "<br>" for
    // each line feed.
    for (const Item& item : items) {
        put(values, item.value, enteredTextAsHtml(item.text));
        // Line feeds count as breaks, so a note of three short lines is measured as three lines.
        // The title is measured too, as a long one can be taller than its value.
        put(values, item.height, rowHeight(item.title, lineFeedsAsBreaks(item.text)));
    }
}

// Counts of all samples: key, averaging, whether an unexpected count is marked.
void putSampleCounts(Values& values, const ReportsNorm* norm, bool ieee519)
{
    struct CountValue
    {
        const char* key;
        quint8 averaging;
        // Handed to the count function as its last argument. It is off for the 3-s and 10-minute
        // counts under IEEE 519 and on for all other lines of this list.
        bool marked;
    };
    const QList<CountValue> counts = {
        {"VALUE_AVERAGE_1S", Vtl15::Averaging_1s, true},
        {"VALUE_AVERAGE_3S", Vtl15::Averaging_3s, !ieee519},
        {"VALUE_AVERAGE_5S", Vtl15::Averaging_5s, true},
        {"VALUE_AVERAGE_10S", Vtl15::Averaging_10s, true},
        {"VALUE_AVERAGE_30S", Vtl15::Averaging_30s, true},
        {"VALUE_AVERAGE_10MIN", Vtl15::Averaging_10min, !ieee519},
        {"VALUE_AVERAGE_15MIN", Vtl15::Averaging_15min, true},
        {"VALUE_AVERAGE_2H", Vtl15::Averaging_120min, true},
    };
    // All of these use the whole system and the selector for all samples, so the block's own power
    // class has no effect on this table.
    for (const CountValue& count : counts)
        put(values, count.key,
            norm->sampleCountText(count.averaging, kWholeSystem, kAllSamples, count.marked));
    // Frequency counts take no channel, so they come from a separate function and stand outside
    // the list.
    put(values, "VALUE_AVERAGE_10S_ALL_COUNT_FREQUENCY",
        norm->frequencySampleCountText(kAllSamples, true));
    put(values, "VALUE_EXCLUDED_SAMPLES", norm->excludedSampleCountText(kWholeSystem, kAllSamples));
    put(values, "VALUE_EXCLUDED_PLT", norm->excludedPltCountText(kPltSelector, kAllSamples));
}

// The power table of the block's power class, one column per channel.
void putPowerClassCounts(Values& values, const ReportsNorm* norm, int state)
{
    // Holds only the lines that sampleCountText() can answer. Excluded samples and the frequency
    // line use other functions and are added separately below.
    const QList<QPair<const char*, quint8>> powerCounts = {
        {"AVERAGE_1S", Vtl15::Averaging_1s},       {"AVERAGE_5S", Vtl15::Averaging_5s},
        {"AVERAGE_10S", Vtl15::Averaging_10s},     {"AVERAGE_30S", Vtl15::Averaging_30s},
        {"AVERAGE_10MIN", Vtl15::Averaging_10min}, {"AVERAGE_15MIN", Vtl15::Averaging_15min},
    };
    // One index drives both name and channel: column 3 pairs "L123N" with channel 8. The channel
    // list must therefore be at least as long as the name list.
    for (int column = 0; column < columnNames().size(); ++column) {
        const int channel = powerTableChannels().at(column);
        // Completes the key after the line name; for column 0 it is "_L1_POWER_ZERO".
        const QString ending =
            QStringLiteral("_") + columnNames().at(column) + QStringLiteral("_POWER_ZERO");
        // The power class is passed where the table above passes the selector for all samples, and
        // unexpected counts are not marked here.
        for (const auto& line : powerCounts)
            values.insert(
                placeholder(QStringLiteral("VALUE_") + QLatin1String(line.first) + ending),
                norm->sampleCountText(line.second, channel, state, false));
        values.insert(placeholder(QStringLiteral("VALUE_EXCLUDED_SAMPLES") + ending),
                      norm->excludedSampleCountText(channel, state));
    }
    // One value serves both alternative rows of the template, so it does not matter here which
    // column html() keeps.
    put(values, "VALUE_AVERAGE_10S_L1_OR_L123N_FREQUENCY_POWER_ZERO",
        norm->frequencySampleCountText(state, false));
}

// The phase and power-class selection of the micro-installation report.
void putSelection(Values& values, const ReportsNorm* norm)
{
    // Must list the signs in the same order as selectionTable(), because the position is also
    // passed on as the power class.
    const QStringList signs = {QStringLiteral("POWER_OVER_ZERO"),
                               QStringLiteral("POWER_EQUALS_ZERO"),
                               QStringLiteral("POWER_UNDER_ZERO")};
    const QStringList selectionColumns = {QStringLiteral("L1"), QStringLiteral("L2"),
                                          QStringLiteral("L3"), QStringLiteral("3_PHASES")};
    // Fills three signs by four columns, twelve marks in all. The last one, sign 2 in column 3, is
    // VALUE_POWER_AND_PHASE_3_PHASES_POWER_UNDER_ZERO and asks for channel 0 with class 2.
    for (int sign = 0; sign < signs.size(); ++sign) {
        for (int column = 0; column < selectionColumns.size(); ++column)
            values.insert(placeholder(QStringLiteral("VALUE_POWER_AND_PHASE_")
                                      + selectionColumns.at(column) + QStringLiteral("_")
                                      + signs.at(sign)),
                          norm->checkMark(selectionChannels().at(column), sign));
    }
}

// The nominal values and the event limits.
void putNominalValues(Values& values, const ReportsNorm* norm)
{
    put(values, "VALUE_MAINS_TYPE", norm->mainsSystemText());
    // The number selects the nominal value: 0 phase voltage, 1 phase-to-phase voltage, 2
    // frequency.
    put(values, "VALUE_PHASE_VOLTAGE", norm->nominalValueText(0));
    put(values, "VALUE_P2P_VOLTAGE", norm->nominalValueText(1));
    put(values, "VALUE_FREQUENCY", norm->nominalValueText(2));
    // This and the insensitivity text are requested for every norm, although their rows remain
    // only for micro-installations.
    put(values, "VALUE_INVERTER", norm->microinstallationInverterPowerText());
    put(values, "VALUE_INSENSITIVITY", norm->microinstallationInsensitivityText());
    // The number selects the limit: 0 swells, 1 dips, 2 interruptions, 3 the threshold between
    // short and long ones.
    put(values, "VALUE_SWELLS", norm->limitText(0));
    put(values, "VALUE_DIPS", norm->limitText(1));
    put(values, "VALUE_INTERRUPTIONS", norm->limitText(2));
    put(values, "VALUE_INTERRUPTIONS_THRESHOLD", norm->limitText(3));
}

} // namespace

// Collects every text in a local map through the helpers above and stores it at the end. The
// helpers write separate keys, so their order among each other is free.
void HtmlReportGeneralInformationBlock::fillValues()
{
    const ReportsNorm* norm = reportsNorm();
    const ReportsDataSet* set = norm->reportsData()->dataSet();
    const ReportAdditionalData header = norm->reportsData()->standardReportAdditionalData();
    // The block's power class decides both the suffix of the power table's labels and the counts
    // in its cells, so the two must come from the same value.
    const int state = powerClass();
    Values values;

    const QString title = reportText("GENERAL INFORMATION");
    put(values, "TITLE", title);
    putLabels(values, header);
    putAveragingLabels(values);
    putPowerZeroLabels(values, powerClassSuffix(state));
    // Only the bracketed part is a pattern, so the translated words before it are not searched for
    // a place to fill.
    put(values, "LABEL_INVERTER",
        reportText("Inverter power")
            + QStringLiteral(" (%1):").arg(norm->microinstallationPhasesText()));
    put(values, "LABEL_INSENSITIVITY",
        QStringLiteral("%1:").arg(reportText("Insensitivity threshold")));
    put(values, "LABEL_L1", norm->phaseLabel1());
    put(values, "LABEL_L2", norm->phaseLabel2());
    put(values, "LABEL_L3", norm->phaseLabel3());
    putHeaderItems(values, header);
    // Measured on the translated title, whose length depends on the report's language.
    put(values, "TITLE_HEIGHT", titleHeight(title));

    const QString analyzerLabel = reportText("Analyzer:");
    const QString programLabel = reportText("Report generated using:");
    put(values, "VALUE_MEASUREMENT_TIME_SUB",
        reportText("Measurement time (%1):").arg(norm->timeZoneText()));
    // Entered by the user, so it is escaped to appear as plain text; the same holds for the
    // protocol number.
    put(values, "VALUE_APP_NUMBER", header.applicationNumber().toHtmlEscaped());
    put(values, "VALUE_PROTOCOL_NUMBER", header.measurementProtocolNumber().toHtmlEscaped());
    // The analyzer's name, firmware and serial number are the recording's.
    const QString analyzer = norm->analyzerIdentification();
    // Escaped for display, while the height below is measured on the unescaped name, so that
    // entities do not make the text seem longer.
    put(values, "VALUE_ANALYZER", analyzer.toHtmlEscaped());
    put(values, "ANALYZER_HEIGHT", rowHeight(analyzerLabel, analyzer));
    put(values, "VALUE_VERSION", norm->applicationTitle());
    put(values, "PROGRAM_GENERATED_USING_HEIGHT",
        rowHeight(programLabel, norm->applicationTitle()));
    put(values, "VALUE_TIME_START", norm->recordingStartText());
    put(values, "VALUE_TIME_END", norm->recordingEndText());
    put(values, "VALUE_TIME_RANGE", norm->recordingDurationText());

    putSampleCounts(values, norm, set->isIeee519());
    putPowerClassCounts(values, norm, state);
    putSelection(values, norm);
    putNominalValues(values, norm);
    // Replaces the block's whole map at once, so any entry placed there earlier would be lost.
    mutableValues() = values;
}

} // namespace Reports
