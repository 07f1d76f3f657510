#pragma once

#include "IHasProgress.h"
#include "ITableData.h"
#include "ReportAdditionalData.h"
#include "ReportsDataUser.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace Reports {

// The columns a user-report writer writes over a table (see writtenColumns).
struct WrittenColumns
{
    // The writer's own flags, date and time columns in front (3), or none (0).
    int own = 0;
    // The table's leading columns they replace.
    int joined = 0;
    // The table's columns written.
    int table = 0;
    // Leading written columns repeated on every page of columns.
    int fixed = 0;

    int count() const { return own + table - joined; }
    // The table's column of a written column; -1 for the writer's own columns.
    int tableColumn(int column) const { return column < own ? -1 : column - own + joined; }
};

// Base of the user-report writers: the table they write, the report's user and header data and
// the locale, and the run protocol (progress by row, stop when the continue flag is cleared,
// finished set whatever the outcome).
class ReportsUserGenerator : public QObject, public IHasProgress
{
    Q_OBJECT

public:
    ReportsUserGenerator(std::shared_ptr<const ITableData> table, const ReportsDataUser& user,
                         const ReportAdditionalData& additionalData, const QLocale& locale);
    ~ReportsUserGenerator() override;

    Vtl15::Vtl15CmtDateTimeRange timeRange() const { return m_table->dateTimeRange(); }
    int rowCount() const { return m_table->rowCount(); }
    int columnCount() const { return m_table->columnCount(0); }
    ReportAdditionalData additionalData() const { return m_additionalData; }
    // The header the user confirmed: the report's header from then on. GUI thread, while no
    // generation runs.
    void setAdditionalData(const ReportAdditionalData& data) { m_additionalData = data; }

    // The letters of the flag bits (and of a fast-stream row) in legend order.
    static QString flagLetters(quint32 bits, bool fastStream);
    // The flags, the date and the time of an aggregated row's flags-and-time text.
    struct FlagsAndTime
    {
        QString flags;
        QString date;
        QString time;
    };
    static FlagsAndTime splitFlagsAndTime(const QString& text);

protected:
    const ITableData& table() const { return *m_table; }
    const ReportsDataUser& user() const { return m_user; }
    const QLocale& locale() const { return m_locale; }
    // The report's head lines: title, analyzer (type, firmware, serial number), range, the times
    // of the first and the last row, and for an event table the number of events.
    QStringList headLines() const;
    // The legend of the flag letters, one "letter - meaning" line each; empty when the written
    // columns hold no flags.
    QStringList legendLines(const WrittenColumns& columns) const;

    // The columns a writer writes over the table's first tableColumns columns. The first
    // joinedColumns columns of an aggregated table carry its flags and time (the writer joins
    // their texts with one blank); they give way to the writer's own flags, date and time
    // columns. Every other column is the table's.
    WrittenColumns writtenColumns(int tableColumns, int joinedColumns) const;
    // The header of a written column: for the table's columns the table's header text (as the
    // table gives it, HTML for the HTML form), for the writer's own columns plain text.
    QString writtenHeader(const WrittenColumns& columns, int column) const;
    // The texts of a row's written columns, flag values as flag letters; all plain text.
    QStringList writtenRow(const WrittenColumns& columns, int row) const;
    // Sets the progress for the row; false once the continue flag is cleared.
    bool rowDone(int row);

private:
    std::shared_ptr<const ITableData> m_table;
    ReportsDataUser m_user;
    ReportAdditionalData m_additionalData;
    QLocale m_locale;
};

} // namespace Reports
