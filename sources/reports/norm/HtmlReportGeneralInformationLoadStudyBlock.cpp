/*
 * Builds the two-column general information table of a load study in two stages: a template made
 * only of placeholders, and a map of texts that replaces them. The constructor fills the map from
 * the norm report, and html later shades a copy of the template and puts the texts in. The
 * placeholder names in rowKeys and in fillValues are the only link between the stages, so a row
 * added to one needs its entry in the other.
 */
#include "HtmlReportGeneralInformationLoadStudyBlock.h"

#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Reports {
namespace {

constexpr int kColumns = 2;

// The rows of the table: label placeholder and value placeholder.
const QVector<QPair<const char*, const char*>>& rowKeys()
{
    // The order of the pairs is the order of the rows on the page, and it also decides the marker
    // number each row gets.
    static const QVector<QPair<const char*, const char*>> keys = {
        {"##LABEL_START##", "##VALUE_START##"},
        {"##LABEL_STOP##", "##VALUE_STOP##"},
        {"##LABEL_DURATION##", "##VALUE_DURATION##"},
        {"##LABEL_AVERAGING##", "##VALUE_AVERAGING##"},
        {"##LABEL_MAINS##", "##VALUE_MAINS##"},
        {"##LABEL_CIRCUIT_RATING##", "##VALUE_CIRCUIT_RATING##"},
        {"##LABEL_DEVICE_CURRENT##", "##VALUE_DEVICE_CURRENT##"},
        {"##LABEL_RESULT##", "##VALUE_RESULT##"},
    };
    return keys;
}

QString buildTemplate()
{
    QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + reportHeadRows(kColumns);
    // Numbering starts at 4 and rises by one per row, padded to two digits: the eight rows take
    // INFO_04 to INFO_11, and the closing marker after the table takes the next number, INFO_12.
    // Another pair in rowKeys moves the closing marker by itself.
    int number = 4;
    for (const auto& keys : rowKeys()) {
        text += templateRow(
            QString(),
            templateCell(QStringLiteral("class=\"param\""), QLatin1String(keys.first))
                + templateCell(QStringLiteral("class=\"value\""), QLatin1String(keys.second)),
            QStringLiteral("INFO_%1=014").arg(number++, 2, 10, QLatin1Char('0')));
    }
    return text
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_%1=016 -->")
              .arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

HtmlReportGeneralInformationLoadStudyBlock::HtmlReportGeneralInformationLoadStudyBlock(
    const ReportsNorm* reportsNorm)
    : HtmlReportBlock(reportsNorm)
{
    // The values are read here once, so html and resultText show the state of the norm report at
    // construction.
    fillValues();
}

QString HtmlReportGeneralInformationLoadStudyBlock::htmlTemplate() const
{
    // Built on the first call and shared by all instances, so it must hold nothing that depends on
    // a report or on the language.
    static const QString text = buildTemplate();
    return text;
}

QString HtmlReportGeneralInformationLoadStudyBlock::html() const
{
    QString text = htmlTemplate();
    // Shading works on a local copy, which leaves the shared template as it was, and comes before
    // the replacement, so it sees placeholders and not report texts.
    shadeAlternateRows(text, false, -1);
    return replacePlaceholders(text);
}

void HtmlReportGeneralInformationLoadStudyBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    // Kept in the member as well as in the table, so resultText returns the same string that the
    // result row shows.
    m_resultText = norm.nec22087ResultText();
    QMap<QString, QString> values;
    insertHeadValues(values, reportText("GENERAL INFORMATION"),
                     reportText("Load study of the recorded period."));
    values.insert(QStringLiteral("##LABEL_START##"), reportText("Start:"));
    values.insert(QStringLiteral("##VALUE_START##"), norm.recordingStartText());
    values.insert(QStringLiteral("##LABEL_STOP##"), reportText("Stop:"));
    values.insert(QStringLiteral("##VALUE_STOP##"), norm.recordingEndText());
    values.insert(QStringLiteral("##LABEL_DURATION##"), reportText("Time:"));
    values.insert(QStringLiteral("##VALUE_DURATION##"), norm.recordingDurationText());
    values.insert(QStringLiteral("##LABEL_AVERAGING##"), reportText("Averaging time:"));
    values.insert(QStringLiteral("##VALUE_AVERAGING##"), norm.nec22087AveragingText());
    values.insert(QStringLiteral("##LABEL_MAINS##"), reportText("Mains system:"));
    values.insert(QStringLiteral("##VALUE_MAINS##"), norm.mainsSystemText());
    values.insert(QStringLiteral("##LABEL_CIRCUIT_RATING##"), reportText("Circuit rating [A]:"));
    values.insert(QStringLiteral("##VALUE_CIRCUIT_RATING##"), norm.nec22087FirstInputText());
    values.insert(QStringLiteral("##LABEL_DEVICE_CURRENT##"), reportText("Device current [A]:"));
    values.insert(QStringLiteral("##VALUE_DEVICE_CURRENT##"), norm.nec22087SecondInputText());
    values.insert(QStringLiteral("##LABEL_RESULT##"), reportText("Load study result [A]:"));
    values.insert(QStringLiteral("##VALUE_RESULT##"), m_resultText);
    mutableValues() = values;
}

} // namespace Reports
