/*
 * Builds a table with one column per phase, made of an optional block of share rows and an
 * optional block of measurement rows, and fills the map of texts for its keys. Each value row sits
 * between its own START and STOP keys, which withoutRows uses to cut hidden rows before it clears
 * the keys that are left. Row names link the steps: the names given to buildTemplate must be used
 * again in insertRow and in the list of hidden rows. The last functions tell from the finished
 * cell texts whether a visible value is marked as exceeded.
 */
#include "HtmlPhaseTable.h"

#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace Reports {
namespace PhaseTable {
namespace {

// The row name, the tolerance or threshold, and the three phases.
constexpr int kColumns = 5;
// The order sets the column order and is also the index into the phase cells and phase labels that
// callers pass.
const QStringList kPhaseKeys = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")};

// Number 4 with height 28 becomes "INFO_04=028".
QString markerText(int number, int height)
{
    return QStringLiteral("INFO_%1=%2")
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(heightText(height));
}

// Writes three rows and advances the caller's marker number by three: starting at 4 it uses 4, 5
// and 6 and leaves 7 for the next row.
QString columnHeads(const QString& second, const QString& third, const QString& toleranceUnit,
                    const QString& valueUnit, int& number)
{
    const QString centred = QStringLiteral("align=\"center\" class=\"tolerance\"");
    QString phases;
    QString units;
    for (const QString& phase : kPhaseKeys) {
        phases += templateCell(centred, QStringLiteral("##LABEL_%1##").arg(phase));
        units += templateCell(centred, valueUnit);
    }
    // The first two cells span two rows and the third spans the three phase columns, which is why
    // the next row consists of phase cells only.
    QString text =
        templateRow(QStringLiteral("darkbgrow"),
                    templateCell(QStringLiteral("class=\"param\" rowspan=\"2\""),
                                 QStringLiteral("##LABEL_PARAMETER##"))
                        + templateCell(QStringLiteral("rowspan=\"2\" ") + centred, second)
                        + templateCell(QStringLiteral("colspan=\"3\" ") + centred,
                                       third + QStringLiteral("<hr size=\"1\">")),
                    markerText(number, 28));
    text += templateRow(QStringLiteral("darkbgrow"), phases, markerText(number + 1, 14));
    text +=
        templateRow(QStringLiteral("lightgrayrow"),
                    templateCell(QStringLiteral("class=\"unit\""), QStringLiteral("##LABEL_UNIT##"))
                        + templateCell(centred, toleranceUnit) + units,
                    markerText(number + 2, 14));
    number += 3;
    return text;
}

QString valueRow(const QString& name, int& number)
{
    const QString centred = QStringLiteral("align=\"center\" class=\"value\"");
    QString cells =
        templateCell(QStringLiteral("class=\"label\""), QStringLiteral("##LABEL_%1##").arg(name))
        + templateCell(centred, QStringLiteral("##VALUE_TOLERANCE_%1##").arg(name));
    for (const QString& phase : kPhaseKeys)
        cells += templateCell(centred, QStringLiteral("##VALUE_%1_%2##").arg(name, phase));
    const QString row = templateRow(QString(), cells, markerText(number++, 14));
    // The keys stand outside the row, so cutting the section takes the whole row with it and
    // leaves no empty one behind.
    return QStringLiteral("##%1_START##").arg(name) + row + QStringLiteral("##%1_STOP##").arg(name);
}

} // namespace

QString buildTemplate(const QStringList& shareRows, const QStringList& measurementRows)
{
    // One counter runs through the whole table. With two share rows the headings take 4 to 6, the
    // rows 7 and 8, the measurements title 9 and its headings 10 to 12, so the first measurement
    // row gets 13.
    int number = 4;
    QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + QStringLiteral("<tr><td>") + reportTableStart() + reportHeadRows(kColumns)
        + QStringLiteral("##LABEL_MARKER##");
    // A table of measurements alone has no share columns.
    if (!shareRows.isEmpty()) {
        text += columnHeads(QStringLiteral("##LABEL_TOLERANCE##"),
                            QStringLiteral("##LABEL_TOLERANCE_VALUES##"),
                            QStringLiteral("##LABEL_TOLERANCE_UNIT##"),
                            QStringLiteral("##LABEL_PERCENT##"), number);
    }
    for (const QString& name : shareRows)
        text += valueRow(name, number);
    if (!measurementRows.isEmpty()) {
        // This section encloses the title, the headings and all measurement rows, so hiding the
        // single name "MEASUREMENTS" removes the complete block. The row sections are nested
        // within it.
        text += QStringLiteral("##MEASUREMENTS_START##");
        text += templateRow(QString(),
                            templateCell(QStringLiteral("colspan=\"5\" class=\"t2\""),
                                         QStringLiteral("##LABEL_MEASUREMENTS##")),
                            QStringLiteral("LITE_%1=016").arg(number++, 2, 10, QLatin1Char('0')));
        text +=
            columnHeads(QStringLiteral("##LABEL_THRESHOLD##"), QStringLiteral("##LABEL_VALUE##"),
                        QStringLiteral("##LABEL_MEASUREMENT_UNIT##"),
                        QStringLiteral("##LABEL_MEASUREMENT_UNIT##"), number);
        for (const QString& name : measurementRows)
            text += valueRow(name, number);
        text += QStringLiteral("##MEASUREMENTS_STOP##");
    }
    // Closes the inner table, the cell and row holding it, and the outer table opened at the
    // start; the closing marker takes the next free number.
    text += QStringLiteral("</table></td></tr></table><hr size=\"1\"><!-- PAGE_BREAK_%1 -->")
                .arg(markerText(number, 16));
    return text;
}

void insertRow(QMap<QString, QString>& values, const QString& name, const QString& label,
               const QString& tolerance, const QStringList& phaseCells)
{
    values.insert(QStringLiteral("##LABEL_%1##").arg(name), label);
    values.insert(QStringLiteral("##VALUE_TOLERANCE_%1##").arg(name), tolerance);
    // Runs over the phases, not the given cells: a list that is too short is filled up with the
    // no-value text, and surplus cells are ignored.
    for (int index = 0; index < kPhaseKeys.size(); ++index) {
        values.insert(QStringLiteral("##VALUE_%1_%2##").arg(name, kPhaseKeys.at(index)),
                      phaseCells.value(index, reportNoValueText()));
    }
}

void insertLabels(QMap<QString, QString>& values, const QStringList& phaseLabels,
                  const QString& toleranceUnit, const QString& measurementUnit)
{
    // A missing phase label becomes an empty text rather than an index error.
    for (int index = 0; index < kPhaseKeys.size(); ++index) {
        values.insert(QStringLiteral("##LABEL_%1##").arg(kPhaseKeys.at(index)),
                      phaseLabels.value(index));
    }
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS##"), reportText("Measurements"));
    values.insert(QStringLiteral("##LABEL_THRESHOLD##"), reportText("Threshold"));
    values.insert(QStringLiteral("##LABEL_VALUE##"), reportText("Value"));
    values.insert(QStringLiteral("##LABEL_TOLERANCE_UNIT##"), toleranceUnit);
    // One entry serves the threshold column and all three phase columns, because the measurement
    // headings repeat the same key.
    values.insert(QStringLiteral("##LABEL_MEASUREMENT_UNIT##"), measurementUnit);
}

QString withoutRows(QString text, const QStringList& hiddenRows)
{
    // Hidden sections must be cut before the keys are cleared, as they could not be found
    // afterwards. A row already gone with the "MEASUREMENTS" section has no keys left, so naming
    // it as well changes nothing.
    for (const QString& name : hiddenRows) {
        removeHtmlSection(text, QStringLiteral("##%1_START##").arg(name),
                          QStringLiteral("##%1_STOP##").arg(name), true);
    }
    // The section keys of the rows that stay.
    static const QRegularExpression keys(QStringLiteral("##[A-Z0-9_]+_(START|STOP)##"));
    // The pattern covers only capitals, digits and underscores, so row names must keep to these
    // for their keys to disappear. The text is a by-value parameter, so the caller's template
    // remains intact for another use.
    text.remove(keys);
    return text;
}

bool isMarkedExceeded(const QString& valueText)
{
    // Matches the form markExceededText gives, with the star just before the closing font tag; red
    // text without a star does not count.
    return valueText.endsWith(QStringLiteral("*</font>"));
}

bool isAnyShownExceeded(const QStringList& share, const QStringList& shareAll, bool allValuesBand,
                        const QStringList& maximum, const QStringList& minimum,
                        const QStringList& hiddenRows)
{
    // Collects just the values the reader will see: the all-values shares when that band is shown,
    // and the maxima and minima unless the measurements block is hidden. An exceeded value in a
    // hidden part thus does not affect the result.
    QStringList shown = share;
    if (allValuesBand)
        shown << shareAll;
    if (!hiddenRows.contains(QStringLiteral("MEASUREMENTS")))
        shown << maximum << minimum;
    // With no cells collected the result is false.
    return std::any_of(shown.cbegin(), shown.cend(), isMarkedExceeded);
}

} // namespace PhaseTable
} // namespace Reports
