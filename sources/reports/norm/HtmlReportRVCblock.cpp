/*
 * Builds a table of rapid voltage changes in two parts: a summary with count, largest change and
 * longest duration, and below it one row per day of the record. The summary has fixed rows with
 * placeholders, whereas dayRows creates the day rows as finished HTML, since their number depends
 * on the time range. The constructor calls fillValues, which runs dayRows first and takes from it
 * both the rows and the flag that decides the footnote.
 */
#include "HtmlReportRVCblock.h"

#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataRvc.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"
#include "ReportsRvcDayIterator.h"

namespace Reports {
namespace {

// One label column plus the four entries of kChannels.
constexpr int kColumns = 5;
constexpr int kRowHeight = 14;
// Phase columns L1, L2, L3, then the whole system.
const QList<int> kChannels = {1, 2, 4, 0};

QString centred(const QString& content, const QString& cellClass)
{
    return templateCell(QStringLiteral("align=\"center\" class=\"%1\"").arg(cellClass), content);
}

// Serves both parts of the table: the caller chooses the placeholder of the first column and the
// marker number, while the four channel labels stay the same.
QString columnHeadRows(const QString& first, int number)
{
    QString labels;
    for (const QString& key : {QStringLiteral("##LABEL_L1##"), QStringLiteral("##LABEL_L2##"),
                               QStringLiteral("##LABEL_L3##"), QStringLiteral("##LABEL_TOTAL##")})
        labels += centred(key, QStringLiteral("tolerance"));
    return templateRow(QStringLiteral("darkbgrow"),
                       templateCell(QStringLiteral("class=\"param\""), first) + labels,
                       QStringLiteral("INFO_%1=014").arg(number, 2, 10, QLatin1Char('0')));
}

// Derives the keys from the row name: COUNT gives ##LABEL_COUNT## and ##VALUE_COUNT_L1## up to
// ##VALUE_COUNT_TOTAL##. fillValues has to insert exactly these keys.
QString summaryRow(const QString& name, int number)
{
    QString cells =
        templateCell(QStringLiteral("class=\"label\""), QStringLiteral("##LABEL_%1##").arg(name));
    for (const QString& column : {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                                  QStringLiteral("TOTAL")})
        cells +=
            centred(QStringLiteral("##VALUE_%1_%2##").arg(name, column), QStringLiteral("value"));
    return templateRow(QString(), cells,
                       QStringLiteral("INFO_%1=014").arg(number, 2, 10, QLatin1Char('0')));
}

QString buildTemplate()
{
    // The literal colspan of 5 in the day heading repeats kColumns and has to change together with
    // it.
    return QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + reportHeadRows(kColumns) + QStringLiteral("##LABEL_MARKER##")
        + columnHeadRows(QStringLiteral("##LABEL_PARAMETER##"), 4)
        + summaryRow(QStringLiteral("COUNT"), 5) + summaryRow(QStringLiteral("DELTA_U"), 6)
        + summaryRow(QStringLiteral("DURATION"), 7)
        + templateRow(QString(),
                      templateCell(QStringLiteral("colspan=\"5\" class=\"t2\""),
                                   QStringLiteral("##LABEL_DAYS##")),
                      QStringLiteral("LITE_08=016"))
        + columnHeadRows(QStringLiteral("##LABEL_DAY##"), 9) + QStringLiteral("##DAY_ROWS##")
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_98=016 -->");
}

} // namespace

HtmlReportRVCblock::HtmlReportRVCblock(const ReportsNorm* reportsNorm,
                                       const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportRVCblock::htmlTemplate() const
{
    static const QString text = buildTemplate();
    return text;
}

// Returns the HTML of the day rows and whether any count in them is above the limit. Both come
// from one pass, so the footnote agrees with the days shown.
QPair<QString, bool> HtmlReportRVCblock::dayRows() const
{
    const ReportsNorm& norm = *reportsNorm();
    const ReportsDataRvc& record = *norm.reportsData()->dataSet()->eventRanges();
    const QMap<ReportsDataRvc::Day, ReportsDataRvc::DayCounts> days = record.dayEvents();
    QString rows;
    bool exceeded = false;
    // Walks the days of the time range and not the keys of the event map, so days without events
    // get a row too.
    ReportsRvcDayIterator day(record.timeRange());
    const int breakBound = day.innerDayCount();
    for (; !day.atEnd(); day.next()) {
        // A day missing from the map yields empty counts, which the limit check below reads as 0.
        const ReportsDataRvc::DayCounts counts = days.value(day.day());
        QString cells =
            templateCell(QStringLiteral("class=\"label\""), ReportsDataRvc::dayText(day.day()));
        for (const int channel : kChannels) {
            cells += centred(norm.rvcDayCountText(counts, channel, powerClass()),
                             QStringLiteral("value"));
            // Only a count above the limit exceeds it: with a limit of 5, a day with 5 events
            // passes and one with 6 does not. The whole-system channel 0 is tested like the
            // phases, and once set the flag stays set.
            exceeded = exceeded
                || counts.value(qMakePair(channel, powerClass()), 0) > norm.rvcEventLimit();
        }
        // LITE marks a row after which the page may break, INFO one that only reports its height.
        // The choice depends on the row's index and the bound taken before the loop.
        const QString kind = pageBreakAllowedAfterRow(day.index(), breakBound)
            ? QStringLiteral("LITE")
            : QStringLiteral("INFO");
        // The day rows share the number 99 because their count is not known in advance.
        rows += templateRow(QString(), cells,
                            QStringLiteral("%1_99=%2").arg(kind, heightText(kRowHeight)));
    }
    return qMakePair(rows, exceeded);
}

void HtmlReportRVCblock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    const QString title = reportText("RAPID VOLTAGE CHANGES (RVC)");
    const QString description =
        reportText("The number of rapid voltage changes of a day must not exceed %1.")
            .arg(norm.rvcEventLimit());
    const QPair<QString, bool> days = dayRows();

    QMap<QString, QString> values;
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##LABEL_L1##"), norm.phaseLabel1());
    values.insert(QStringLiteral("##LABEL_L2##"), norm.phaseLabel2());
    values.insert(QStringLiteral("##LABEL_L3##"), norm.phaseLabel3());
    values.insert(QStringLiteral("##LABEL_TOTAL##"), reportText("Total"));
    values.insert(QStringLiteral("##LABEL_COUNT##"), reportText("Number of RVC events"));
    values.insert(QStringLiteral("##LABEL_DELTA_U##"), reportText("Largest voltage change [%]"));
    values.insert(QStringLiteral("##LABEL_DURATION##"), reportText("Longest duration [s]"));
    values.insert(QStringLiteral("##LABEL_DAYS##"), reportText("RVC events per day"));
    values.insert(QStringLiteral("##LABEL_DAY##"), reportText("Day"));
    // Runs parallel to kChannels, so both lists need the same order and length: index 2 pairs
    // channel 4 with L3, and index 3 pairs channel 0 with TOTAL.
    const QStringList columns = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                                 QStringLiteral("TOTAL")};
    for (int index = 0; index < kChannels.size(); ++index) {
        const int channel = kChannels.at(index);
        const QString column = columns.at(index);
        values.insert(QStringLiteral("##VALUE_COUNT_%1##").arg(column),
                      norm.rvcCountText(channel, power));
        values.insert(QStringLiteral("##VALUE_DELTA_U_%1##").arg(column),
                      norm.rvcVoltageText(channel, power));
        values.insert(QStringLiteral("##VALUE_DURATION_%1##").arg(column),
                      norm.rvcDurationText(channel, power));
    }
    values.insert(QStringLiteral("##DAY_ROWS##"), days.first);
    // Only the daily counts decide the footnote; the largest voltage change and the longest
    // duration have no influence on it.
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!days.second), kColumns));
    mutableValues() = values;
}

} // namespace Reports
