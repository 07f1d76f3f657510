#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Reports {

// Writes the rows of a list table (harmonic orders and the like), each followed by its marker:
// a LITE marker after the rows after which a page may break, an INFO marker after the others.
class HtmlReportListBuilder
{
public:
    static constexpr int kRowHeight = 15;

    virtual ~HtmlReportListBuilder() = default;

protected:
    // One row per list of cell texts; the first cell is a label, the others centred values.
    static QString listRows(const QList<QStringList>& rows);
};

// A list builder whose rows are put together column by column: every column is named and holds
// one cell text per row, and the rows are written with the columns in the given order.
class HtmlReportColumnedListBuilder : public HtmlReportListBuilder
{
protected:
    void setColumn(const QString& name, const QStringList& cells);
    QString columnedRows(const QStringList& order) const;
    QStringList column(const QString& name) const { return m_columns.value(name); }

private:
    QMap<QString, QStringList> m_columns;
};

} // namespace Reports
