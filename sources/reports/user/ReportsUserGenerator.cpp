#include "ReportsUserGenerator.h"

#include <QtCore/QCoreApplication>

namespace Reports {

ReportsUserGenerator::ReportsUserGenerator(std::shared_ptr<const ITableData> table,
                                           const ReportsDataUser& user,
                                           const ReportAdditionalData& additionalData,
                                           const QLocale& locale)
    : m_table(std::move(table))
    , m_user(user)
    , m_additionalData(additionalData)
    , m_locale(locale)
{
}

ReportsUserGenerator::~ReportsUserGenerator() = default;

QStringList ReportsUserGenerator::headLines() const
{
    const Vtl15::Vtl15CmtDateTimeRange range = timeRange();
    QStringList lines;
    if (!m_user.title().isEmpty())
        lines << m_user.title();
    lines << QCoreApplication::translate("ReportsUserGenerator", "Type:") + QLatin1Char(' ')
            + m_user.analyzerName();
    lines << QCoreApplication::translate("ReportsUserGenerator", "Firmware:") + QLatin1Char(' ')
            + m_user.firmwareVersion();
    lines << QCoreApplication::translate("ReportsUserGenerator", "Serial number:")
            + QLatin1Char(' ') + m_user.serialNumber();
    lines << QCoreApplication::translate("ReportsUserGenerator", "From:") + QLatin1Char(' ')
            + range.begin().toString() + QLatin1Char(' ')
            + QCoreApplication::translate("ReportsUserGenerator", "To:") + QLatin1Char(' ')
            + range.end().toString();
    return lines;
}

bool ReportsUserGenerator::rowDone(int row)
{
    const int rows = m_table->rowCount();
    if (rows > 0)
        setProgressValue(double(row + 1) / double(rows));
    return shouldContinue();
}

} // namespace Reports
