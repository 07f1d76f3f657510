// ctest-labels: gui
// ctest-links: vtl_widgets_plots
// The energy-cost report as HTML over a small priced record: the logo and the three cost plots
// (drawn through the program's tariff plot) are written as PNG into the given files and named by
// their file names, the tables show every rate and the totals to the cent with the header the
// user chose, and the zone tariffs' plots show their zones. Without a plot renderer the page
// names no plot and keeps its tables.
#include "ReportsTariffsHtml.h"
#include "ReportsTariffsPlotRenderer.h"
#include "TariffPlotPictures.h"
#include "VtlTest.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

using Settings = Vtl15CetfTariffsSettings;

constexpr qint64 kHourNs = 3600ll * 1000000000ll;
const qint64 kBegin = 1772409600ll * 1000000000ll; // 2026-03-02 00:00

// Two days priced: a rising cost line; the zone tariffs with a peak in the morning of each day.
Vtl15CprTariffs record()
{
    Vtl15CprTariffs tariffs;
    tariffs.setCurrency(QStringLiteral("EUR"));
    tariffs.setRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(quint64(kBegin)),
                                           Vtl15CmtDateTime(quint64(kBegin + 48 * kHourNs))));
    tariffs.setIntervalPeriod(kHourNs / 6);
    tariffs.setIntervalCount(287);
    tariffs.setMissingIntervalCount(1);
    const QString names[] = {QStringLiteral("Flat"), QStringLiteral("Two rates"),
                             QStringLiteral("Seasons")};
    for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
        Vtl15CprTariffs::Tariff& tariff = tariffs.tariff(kind);
        tariff.name = names[kind];
        for (int hour = 0; hour <= 48; ++hour) {
            tariff.times.append(kBegin + hour * kHourNs);
            tariff.costs.append(float(hour * 250.0));
        }
        if (kind == Vtl15CprTariffs::TariffKind_C11) {
            tariff.zones = {{Settings::TariffRateType_AllDay, QStringLiteral("Hour rate"), 0.6143,
                             19543210.0, 12005.4939}};
            tariff.energy = 19543210.0;
            tariff.cost = 12005.4939;
            continue;
        }
        tariff.zones = {
            {Settings::TariffRateType_Morning, QStringLiteral("Morning peak tariff"), 0.8137,
             7000000.0, 5695.9},
            {Settings::TariffRateType_OffPeak, QStringLiteral("Off-peak/night tariff"), 0.3119,
             12543210.0, 3912.2272},
        };
        tariff.energy = 19543210.0;
        tariff.cost = 9608.1272;
        for (int day = 0; day < 2; ++day) {
            const qint64 midnight = kBegin + day * 24 * kHourNs;
            tariff.areas.append(
                {midnight, midnight + 6 * kHourNs, Vtl15CprTariffs::kOffPeakAreaType});
            tariff.areas.append(
                {midnight + 6 * kHourNs, midnight + 13 * kHourNs, Vtl15CprTariffs::kPeakAreaType});
            tariff.areas.append({midnight + 13 * kHourNs, midnight + 24 * kHourNs,
                                 Vtl15CprTariffs::kOffPeakAreaType});
        }
    }
    return tariffs;
}

Reports::ReportAdditionalData header()
{
    Reports::ReportAdditionalData data;
    data.setReportNumber(QStringLiteral("R-17/2026"));
    data.setPlace(QStringLiteral("Substation <4>"));
    data.setObject(QStringLiteral("Feeder 2"));
    data.setObjectState(false);
    data.setNote(QStringLiteral("not shown"));
    return data;
}

// Four open image files in a folder, as the report window hands them over.
struct ImageFiles
{
    QTemporaryDir folder;
    QFile logo{folder.filePath(QStringLiteral("logo.png"))};
    QFile c11{folder.filePath(QStringLiteral("c11.png"))};
    QFile c12a{folder.filePath(QStringLiteral("c12a.png"))};
    QFile c22a{folder.filePath(QStringLiteral("c22a.png"))};

    bool open()
    {
        for (QFile* file : {&logo, &c11, &c12a, &c22a}) {
            if (!file->open(QIODevice::ReadWrite))
                return false;
        }
        return true;
    }
};

int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++n;
    return n;
}

} // namespace

class TstReportsTariffsHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TariffPlotPictures::install();
        QVERIFY(ReportsTariffsPlotRenderer::installed());
    }

    void writesThePlotsAndNamesThem()
    {
        ImageFiles files;
        QVERIFY(files.open());
        const QString html = ReportsTariffsHtml(record(), header())
                                 .build(&files.logo, &files.c11, &files.c12a, &files.c22a);
        // No logo: its file stays empty and the page names none.
        QCOMPARE(QFileInfo(files.logo.fileName()).size(), qint64(0));
        QVERIFY(!html.contains(QStringLiteral("logo.png")));
        const QColor peakEdge(255, 128, 0);
        const QColor offPeakEdge(2, 132, 232);
        for (QFile* file : {&files.c11, &files.c12a, &files.c22a}) {
            const QImage image(file->fileName(), "PNG");
            QVERIFY2(!image.isNull(), qPrintable(file->fileName()));
            QCOMPARE(image.size(),
                     QSize(ReportsTariffsHtml::kPlotWidthPx, ReportsTariffsHtml::kPlotHeightPx));
            QVERIFY(html.contains(
                QStringLiteral("src=\"%1\"").arg(QFileInfo(file->fileName()).fileName())));
            // The zone tariffs mark their zones' edges; the single rate has none.
            const bool zoned = file != &files.c11;
            QCOMPARE(countColour(image, peakEdge) > 0, zoned);
            QCOMPARE(countColour(image, offPeakEdge) > 0, zoned);
            // The cost line is drawn.
            QVERIFY(countColour(image, QColor(32, 74, 135)) > 100);
        }
    }

    void writesTheLogo()
    {
        ImageFiles files;
        QVERIFY(files.open());
        const QString logoPath = files.folder.filePath(QStringLiteral("company.png"));
        QImage company(40, 20, QImage::Format_ARGB32);
        company.fill(Qt::red);
        QVERIFY(company.save(logoPath));
        Reports::ReportAdditionalData data = header();
        data.setLogo(logoPath);
        const QString html = ReportsTariffsHtml(record(), data)
                                 .build(&files.logo, &files.c11, &files.c12a, &files.c22a);
        const QImage written(files.logo.fileName(), "PNG");
        QCOMPARE(written.size(), QSize(40, 20));
        QVERIFY(html.contains(QStringLiteral("<img src=\"logo.png\" width=\"290\"")));
    }

    void tablesShowEveryRateAndTheTotals()
    {
        ImageFiles files;
        QVERIFY(files.open());
        const QString html = ReportsTariffsHtml(record(), header())
                                 .build(&files.logo, &files.c11, &files.c12a, &files.c22a);
        for (const char* text : {"R-17/2026",
                                 "Substation &lt;4&gt;",
                                 "Flat",
                                 "Two rates",
                                 "Seasons",
                                 "Single-zone tariff (C11)",
                                 "Multi-zone tariff (C12a)",
                                 "Annual tariff (C22a)",
                                 "Morning peak tariff",
                                 "Off-peak/night tariff",
                                 "0.6143",
                                 "0.8137",
                                 "19543.210",
                                 "7000.000",
                                 "12005.49",
                                 "5695.90",
                                 "3912.23",
                                 "9608.13",
                                 "[EUR/kWh]",
                                 "[EUR]",
                                 "2026-03-02 00:00:00",
                                 "2026-03-04 00:00:00",
                                 "287"}) {
            QVERIFY2(html.contains(QLatin1String(text)), text);
        }
        // Items the user switched off are left out.
        QVERIFY(!html.contains(QStringLiteral("Feeder 2")));
        QVERIFY(!html.contains(QStringLiteral("not shown")));
    }

    // A file that cannot take the picture leaves it out of the page and costs nothing else.
    void unwritableFilesAreLeftOut()
    {
        ImageFiles files;
        QVERIFY(files.open());
        files.c12a.close();
        const QString html =
            ReportsTariffsHtml(record(), header()).build(nullptr, &files.c11, &files.c12a, nullptr);
        QVERIFY(html.contains(QStringLiteral("src=\"c11.png\"")));
        QVERIFY(!html.contains(QStringLiteral("c12a.png")));
        QVERIFY(html.contains(QStringLiteral("9608.13")));
    }

    // No picture is claimed that was never drawn: the files stay empty, the page names none of
    // them and still prices every tariff.
    void withoutRendererNoPlotIsNamed()
    {
        ImageFiles files;
        QVERIFY(files.open());
        const ReportsTariffsPlotRenderer* renderer = ReportsTariffsPlotRenderer::installed();
        ReportsTariffsPlotRenderer::setInstalled(nullptr);
        const QString html = ReportsTariffsHtml(record(), header())
                                 .build(&files.logo, &files.c11, &files.c12a, &files.c22a);
        ReportsTariffsPlotRenderer::setInstalled(renderer);
        for (QFile* file : {&files.c11, &files.c12a, &files.c22a}) {
            QCOMPARE(QFileInfo(file->fileName()).size(), qint64(0));
            QVERIFY(!html.contains(QFileInfo(file->fileName()).fileName()));
        }
        QVERIFY(!html.contains(QStringLiteral("<img")));
        for (const char* total : {"12005.49", "9608.13", "Annual tariff (C22a)"})
            QVERIFY2(html.contains(QLatin1String(total)), total);
    }
};

VTL_TEST_MAIN(TstReportsTariffsHtml)
#include "tst_reportstariffshtml.moc"
