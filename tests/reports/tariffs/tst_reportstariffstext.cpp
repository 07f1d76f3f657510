// ctest-variants: de_DE
// The energy-cost report as plain text: the application title, the shown header items, the
// range and, per tariff, its rates and the total to the cent, with the decimal sign of the
// language the user chose (whatever the system's locale) and no digit grouping.
#include "ReportsMatrixProcessor.h"
#include "ReportsTariffsText.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// The line with the chosen language's decimal sign in place of the points.
QString localised(const char* line)
{
    return QString::fromLatin1(line).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

class TstReportsTariffsText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void holdsTheRatesAndTheTotals_data()
    {
        QTest::addColumn<QLocale>("chosen");
        QTest::addColumn<QString>("decimalPoint");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
        QTest::newRow("British English")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << ".";
    }
    void holdsTheRatesAndTheTotals()
    {
        QFETCH(QLocale, chosen);
        QFETCH(QString, decimalPoint);
        QLocale::setDefault(chosen);
        QCOMPARE(localised("."), decimalPoint);
        using Settings = Vtl15CetfTariffsSettings;
        Vtl15CprTariffs tariffs;
        tariffs.setCurrency(QStringLiteral("PLN"));
        tariffs.setRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime::fromDate(2026, 12, 31),
                                               Vtl15CmtDateTime::fromDate(2027, 1, 2)));
        tariffs.setIntervalCount(287);
        tariffs.setMissingIntervalCount(1);
        Vtl15CprTariffs::Tariff& single = tariffs.tariff(Vtl15CprTariffs::TariffKind_C11);
        single.name = QStringLiteral("Flat");
        single.zones = {{Settings::TariffRateType_AllDay, QStringLiteral("Hour rate"), 0.61,
                         1234567.0, 753.08587}};
        single.energy = 1234567.0;
        single.cost = 753.08587;
        Vtl15CprTariffs::Tariff& multi = tariffs.tariff(Vtl15CprTariffs::TariffKind_C12a);
        multi.zones = {{Settings::TariffRateType_Evening, QStringLiteral("Evening peak tariff"),
                        0.9251, 1000.0, 0.9251}};
        multi.energy = 1000.0;
        multi.cost = 0.9251;

        Reports::ReportAdditionalData header;
        header.setPlace(QStringLiteral("Plant 3"));
        header.setAuthor(QStringLiteral("J. Doe"));
        header.setAuthorState(false);
        const QString text =
            ReportsTariffsText(QStringLiteral("Vantrel 1.0"), header, tariffs).text();
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Vantrel 1.0"));
        QStringList cells;
        for (const QString& line : lines)
            cells << line.simplified();
        QVERIFY(cells.contains(localised("Hour rate 0.61 1234.567 753.09")));
        QVERIFY(cells.contains(localised("Total 1234.567 753.09")));
        QVERIFY(cells.contains(localised("Evening peak tariff 0.9251 1.000 0.93")));
        QVERIFY(cells.contains(localised("Total 1.000 0.93")));
        // The annual tariff priced nothing.
        QVERIFY(cells.contains(QStringLiteral("Total --- ---")));
        // Each tariff's title stands over a rule of the text reports' line width, and its columns
        // line up: the multi-zone tariff's costs start where its column title does.
        const int title = lines.indexOf(QStringLiteral("Multi-zone tariff (C12a)"));
        QVERIFY(title > 0);
        QCOMPARE(lines.at(title + 1),
                 QString(Reports::ReportsMatrixProcessor::lineWidth(), QLatin1Char('-')));
        const QString columns = lines.at(title + 2);
        QVERIFY(columns.startsWith(QStringLiteral("Zone ")));
        const int costColumn = columns.indexOf(QStringLiteral("Cost [PLN]"));
        QVERIFY(costColumn > 0);
        QCOMPARE(lines.at(title + 3).mid(costColumn).trimmed(), localised("0.93"));
        QCOMPARE(lines.at(title + 3).indexOf(localised("1.000")),
                 columns.indexOf(QStringLiteral("Energy [kWh]")));
        QCOMPARE(lines.at(title + 4).mid(costColumn).trimmed(), localised("0.93"));
        QVERIFY(text.contains(QStringLiteral("Single-zone tariff (C11): Flat")));
        QVERIFY(text.contains(QStringLiteral("Plant 3")));
        QVERIFY(!text.contains(QStringLiteral("J. Doe")));
        QVERIFY(text.contains(QStringLiteral("2026-12-31 00:00:00")));
        QVERIFY(text.contains(QStringLiteral("Intervals without data: 1")));
    }
};

VTL_TEST_MAIN(TstReportsTariffsText)
#include "tst_reportstariffstext.moc"
