#pragma once

#include "IHasProgress.h"
#include "ITableData.h"
#include "ReportAdditionalData.h"
#include "ReportsDataUser.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

namespace Reports {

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

protected:
    const ITableData& table() const { return *m_table; }
    const ReportsDataUser& user() const { return m_user; }
    const QLocale& locale() const { return m_locale; }
    // The report's head lines: title, analyzer, firmware, serial number, range.
    QStringList headLines() const;
    // Sets the progress for the row; false once the continue flag is cleared.
    bool rowDone(int row);

private:
    std::shared_ptr<const ITableData> m_table;
    ReportsDataUser m_user;
    ReportAdditionalData m_additionalData;
    QLocale m_locale;
};

} // namespace Reports
