/*
 * Turns cell texts into table rows with page break markers. Columns are stored by name with
 * setColumn, and columnedRows transposes those named in the given order into rows for listRows.
 */
#include "HtmlReportListBuilder.h"

#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"

#include <algorithm>

namespace Reports {

QString HtmlReportListBuilder::listRows(const QList<QStringList>& rows)
{
    QString text;
    for (int index = 0; index < rows.size(); ++index) {
        const QStringList& cells = rows.at(index);
        QString row;
        for (int column = 0; column < cells.size(); ++column) {
            row += column == 0 ? templateCell(QStringLiteral("class=\"label\""), cells.at(column))
                               : templateCell(QStringLiteral("align=\"center\" class=\"value\""),
                                              cells.at(column));
        }
        // The decision takes the row's index and the row count, so the whole list has to be passed
        // in one call.
        const QString kind = pageBreakAllowedAfterRow(index, rows.size()) ? QStringLiteral("LITE")
                                                                          : QStringLiteral("INFO");
        text += templateRow(QString(), row,
                            QStringLiteral("%1_99=%2").arg(kind, heightText(kRowHeight)));
    }
    return text;
}

void HtmlReportColumnedListBuilder::setColumn(const QString& name, const QStringList& cells)
{
    // A second call with the same name replaces the earlier cells.
    m_columns.insert(name, cells);
}

QString HtmlReportColumnedListBuilder::columnedRows(const QStringList& order) const
{
    // The longest column sets the row count. Columns of 3 and 2 cells give 3 rows, the last with
    // an empty cell, and an unknown name gives an empty column.
    int count = 0;
    for (const QString& name : order)
        count = std::max(count, m_columns.value(name).size());
    QList<QStringList> rows;
    for (int index = 0; index < count; ++index) {
        QStringList cells;
        for (const QString& name : order)
            cells << m_columns.value(name).value(index);
        rows << cells;
    }
    return listRows(rows);
}

} // namespace Reports
