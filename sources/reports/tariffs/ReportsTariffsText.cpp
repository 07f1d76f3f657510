/*
 * Builds the plain-text cost report from a finished tariff record. text() collects the report as a
 * list of lines, header first and then one block per tariff, and joins them at the end. Each table
 * is laid out by tableText() and enters the list as a single item with inner line feeds.
 */
#include "ReportsTariffsText.h"

#include "ReportsMatrixProcessor.h"
#include "ReportsModelMatrix.h"
#include "ReportsTariffsFormat.h"
#include "Vtl15CetfTariffsCurrencyFormater.h"

#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

using namespace ReportsTariffsFormat;

constexpr int kTableColumns = 4;

// One tariff's table laid out in columns as wide as their widest text, without the line feed
// that ends its last row.
QString tableText(const QList<QStringList>& rows)
{
    Reports::ReportsModelMatrix matrix(rows.size(), kTableColumns);
    for (int row = 0; row < rows.size(); ++row) {
        // QStringList::value() gives an empty string past the end of a row, so a short row yields
        // blank cells.
        for (int column = 0; column < kTableColumns; ++column)
            matrix.setCell(row, column, Reports::ReportsModelCell(rows.at(row).value(column)));
    }
    QString text = Reports::ReportsMatrixProcessor::matrixText(
        matrix, Reports::ReportsMatrixProcessor::MatrixType_Fitted);
    // The final join puts a line feed after each item, so one kept here would show as an extra
    // blank line.
    text.chop(1);
    return text;
}

} // namespace

ReportsTariffsText::ReportsTariffsText(const QString& applicationTitle,
                                       const Reports::ReportAdditionalData& header,
                                       const Vtl15CprTariffs& tariffs)
    : m_applicationTitle(applicationTitle)
    , m_header(header)
    , m_tariffs(tariffs)
{
}

QString ReportsTariffsText::text() const
{
    QStringList lines;
    if (!m_applicationTitle.isEmpty())
        lines << m_applicationTitle;
    lines << tr("Energy cost report");
    if (!m_header.reportNumber().isEmpty())
        lines << tr("Report number:") + QLatin1Char(' ') + m_header.reportNumber();
    for (const QPair<QString, QString>& item : shownHeaderItems(m_header)) {
        QString value = item.second;
        // A header value may span lines; "a\r\nb" becomes "a\nb", which matches the bare line
        // feeds used in the rest of the text.
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines << item.first + QLatin1Char(' ') + value;
    }
    lines << tr("Start:") + QLatin1Char(' ') + dateTimeText(m_tariffs.range().begin());
    lines << tr("Stop:") + QLatin1Char(' ') + dateTimeText(m_tariffs.range().end());
    lines << tr("Intervals priced:") + QLatin1Char(' ')
            + QString::number(m_tariffs.intervalCount());
    lines << tr("Intervals without data:") + QLatin1Char(' ')
            + QString::number(m_tariffs.missingIntervalCount());

    // Indexed by tariff kind, so the order must follow the kinds' values. Built on each call, so
    // the titles come out in the translation installed at that time.
    const QString kindTitles[Vtl15CprTariffs::kTariffKindCount] = {
        tr("Single-zone tariff (C11)"), tr("Multi-zone tariff (C12a)"), tr("Annual tariff (C22a)")};
    const Vtl15CetfTariffsCurrencyFormater money(m_tariffs.currency());
    for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
        const Vtl15CprTariffs::Tariff& tariff = m_tariffs.tariff(kind);
        lines << QString();
        // A C11 tariff named "Home" is headed "Single-zone tariff (C11): Home"; without a name the
        // title stands alone, with no colon.
        lines << (tariff.name.isEmpty() ? kindTitles[kind]
                                        : kindTitles[kind] + QStringLiteral(": ") + tariff.name);
        // A rule over the text reports' line width under the tariff's title.
        lines << QString(Reports::ReportsMatrixProcessor::lineWidth(), QLatin1Char('-'));
        QList<QStringList> rows;
        rows << QStringList{tr("Zone"),
                            tr("Price") + QLatin1Char(' ') + priceUnit(m_tariffs.currency()),
                            tr("Energy [kWh]"), tr("Cost") + QLatin1Char(' ') + money.label({})};
        for (const Vtl15CprTariffs::Zone& zone : tariff.zones) {
            rows << QStringList{zone.name, priceText(zone.price), energyText(zone.energy),
                                moneyText(zone.cost)};
        }
        // The price cell stays empty, as a total over several rates has no single price. The
        // figures are the record's own totals and are not summed again here.
        rows << QStringList{tr("Total"), QString(), energyText(tariff.energy),
                            moneyText(tariff.cost)};
        lines << tableText(rows);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace Vtl15
