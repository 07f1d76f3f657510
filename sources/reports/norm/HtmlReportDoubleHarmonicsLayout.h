#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace Reports {

// The templates, parts, titles and table rows that the current and the voltage harmonics blocks
// of the norm report share. A block is made of parts, one copy of the main template per
// averaging or limit set, told apart by the suffix that replaces "_STD" in their placeholders.
// Stateless; every operation is static.
class HtmlReportDoubleHarmonicsLayout
{
public:
    // The rows of one table: statistics flag, band and day.
    using RowsFunction = std::function<QString(bool, int, int)>;

    static constexpr int kColumns = 5;
    static constexpr int kTitlePointSize = 16;
    static constexpr int kTextPointSize = 12;
    static constexpr int kBoxWidthPx = 1210;

    // The main template of the current block: its 95 % and its 100 % tables.
    static QString currentMainTemplate();
    // The head rows of a table of the current block, with the coefficient section.
    static QString currentHeaderTemplate();
    // The rows of the short-circuit and load currents and their ratio.
    static QString coefficientTemplate();
    // One row of a statistics or measurements table.
    static QString rowTemplate();

    // The values of the standard part and the column labels.
    static QMap<QString, QString> standardValues(const QString& standardTitle,
                                                 const QStringList& phaseLabels);
    // The titles of the day parts (IEEE 519) or of the data-averaging part (micro-installations):
    // the title and the data averaging's text; other kinds have no such part (nor a data
    // averaging to name).
    static void addDataPartTitles(QMap<QString, QString>& values, int reportKind,
                                  const QString& title, quint8 dataAveraging, int days);
    // The parts after the standard one, each a copy of the main template with the values applied
    // by the block.
    static QString dataParts(const QString& mainTemplate, int reportKind, int days,
                             const std::function<QString(const QString&)>& apply);

    // A copy of the main template for another part: every "_STD" replaced by the suffix.
    static QString partCopy(const QString& mainTemplate, const QString& suffix);
    // "_ADD_DAY" and the day number.
    static QString daySuffix(int day);
    // The data title with "(24 hrs: 1st period)" for the day.
    static QString dayTitle(const QString& dataTitle, int day);
    static QString titleHeight(const QString& title);

    // A header template with its subtitle and the labels of its phase and tolerance columns.
    static QString header(const QString& headerTemplate, const QString& subtitle,
                          const QString& valuesLabel, const QString& toleranceLabel);
    // The header with a description put in under the description key, with its height.
    static QString describedHeader(const QString& header, const QString& descriptionKey,
                                   const QString& description);

    // The label of a row: "THD I" or "THD U" for index 0, "Harmonic n" otherwise, with the share.
    static QString rowLabel(bool current, bool statistics, int index, const QString& share);
    // A filled row: grey for odd indexes, a LITE marker after it where a page may break.
    static QString row(int index, int bound, const QString& label, const QString& tolerance,
                       const QStringList& phaseValues);

    // The rows of one table for the harmonic indexes [first, bound).
    static QString tableRows(int first, int bound, const std::function<QString(int)>& row);
    // Removes the 100 % tables with their content, or only their section markers.
    static void remove100PercentTables(QString& text, bool hide);

    // Replaces the four row sets of a part: the 95 % and 100 % statistics and measurements.
    static void replaceRowSets(QString& text, const QString& suffix, int band95, int band100,
                               int day, const RowsFunction& rows);
};

} // namespace Reports
