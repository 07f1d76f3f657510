/*
 * Produces a grid of event counts in two steps: buildTemplate lays out the rows with "##...##"
 * keys, and insertValues maps the same keys to their texts. Both take their rows and columns from
 * the voltage and duration class ids of the event code, so they must be called with the same code
 * or keys and values will not match. The counts themselves are read from ReportsNorm, through a
 * different method for each kind of event.
 */
#include "HtmlGostEventTable.h"

#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "VoltageEventTables.h"

#include <cmath>

namespace Reports {
namespace GostEventTable {
namespace {

constexpr int kSwell = 0;
constexpr int kDip = 1;
constexpr int kRangeDecimals = 2;

// Used by both the template and the values so that the two cannot drift apart; voltage id 2 with
// duration id 5 gives "##VALUE_2_5##".
QString cellKey(int voltageId, int durationId)
{
    return QStringLiteral("##VALUE_%1_%2##").arg(voltageId).arg(durationId);
}

QString count(const ReportsNorm& norm, int eventCode, int voltageId, int durationId)
{
    if (eventCode == kSwell)
        return norm.gostSurgeCountText(voltageId, durationId);
    if (eventCode == kDip)
        return norm.gostDipCountText(voltageId, durationId);
    // Every code other than 0 and 1 ends here, not just 4.
    return norm.gostInterruptionCountText(voltageId, durationId);
}

// The class as a comparison with the quantity's symbol, escaped for HTML; an unbounded lower end
// is left out like a lower end of 0.
QString rangeText(CommonRepresentations::DoubleInterval range, const QString& symbol)
{
    // The range is a by-value copy, so changing its lower end does not reach the caller.
    if (std::isinf(range.lower()))
        range.setLower(0.0);
    // The symbol may itself be HTML, such as "&Delta;t", whose ampersand would be escaped if it
    // were inserted first. A plain word stands in during escaping and is swapped for the symbol
    // afterwards.
    const QString name = QStringLiteral("NAME");
    return range.comparisonText(name, kRangeDecimals).toHtmlEscaped().replace(name, symbol);
}

} // namespace

QString buildTemplate(int eventCode)
{
    const QList<int> voltages = voltageRangeIds(eventCode);
    const QList<int> durations = durationRangeIds(eventCode);
    // One column per duration class and one for the voltage labels.
    const int columns = durations.size() + 1;
    const QString centred = QStringLiteral("align=\"center\" class=\"%1\"");
    QString heads;
    for (const int duration : durations)
        heads += templateCell(centred.arg(QStringLiteral("tolerance")),
                              QStringLiteral("##LABEL_DURATION_%1##").arg(duration));
    // The voltage heading spans two rows, so the second heading row holds only the duration cells.
    // These two rows take marker numbers 04 and 05.
    QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + reportHeadRows(columns)
        + templateRow(QStringLiteral("darkbgrow"),
                      templateCell(QStringLiteral("class=\"param\" rowspan=\"2\""),
                                   QStringLiteral("##LABEL_VOLTAGE##"))
                          + templateCell(QStringLiteral("colspan=\"%1\" ").arg(durations.size())
                                             + centred.arg(QStringLiteral("tolerance")),
                                         QStringLiteral("##LABEL_DURATION##<hr size=\"1\">")),
                      QStringLiteral("INFO_04=028"))
        + templateRow(QStringLiteral("darkbgrow"), heads, QStringLiteral("INFO_05=014"));
    // Continues the marker numbers after the two heading rows. With three voltage classes the rows
    // take 06 to 08, and the closing rule gets 09.
    int number = 6;
    for (const int voltage : voltages) {
        QString cells = templateCell(QStringLiteral("class=\"label\""),
                                     QStringLiteral("##LABEL_VOLTAGE_%1##").arg(voltage));
        for (const int duration : durations)
            cells += templateCell(centred.arg(QStringLiteral("value")), cellKey(voltage, duration));
        text += templateRow(QString(), cells,
                            QStringLiteral("INFO_%1=014").arg(number++, 2, 10, QLatin1Char('0')));
    }
    return text
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_%1=016 -->")
              .arg(number, 2, 10, QLatin1Char('0'));
}

void insertValues(QMap<QString, QString>& values, const ReportsNorm& norm, int eventCode,
                  const QString& title, const QString& description, const QString& voltageLabel)
{
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##LABEL_VOLTAGE##"), voltageLabel);
    values.insert(QStringLiteral("##LABEL_DURATION##"), reportText("Duration &Delta;t [s]"));
    // Fetched once, since the ids serve both the column labels and the cells of each voltage row.
    const QList<int> durations = durationRangeIds(eventCode);
    for (const int duration : durations) {
        values.insert(QStringLiteral("##LABEL_DURATION_%1##").arg(duration),
                      rangeText(durationRangeInterval(duration), QStringLiteral("&Delta;t")));
    }
    for (const int voltage : voltageRangeIds(eventCode)) {
        values.insert(QStringLiteral("##LABEL_VOLTAGE_%1##").arg(voltage),
                      rangeText(voltageRangeInterval(voltage), QStringLiteral("u")));
        // Each pair of classes gets an entry, matching the cells that buildTemplate creates for
        // the same event code.
        for (const int duration : durations)
            values.insert(cellKey(voltage, duration), count(norm, eventCode, voltage, duration));
    }
}

} // namespace GostEventTable
} // namespace Reports
