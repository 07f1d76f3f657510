// The voltage blocks and the title block over a data set filled here: the share rows of the two
// tolerance bands, the extremes the report options hide, the marking and footnote of a phase
// beyond its limit, the phase-to-phase names, and the report header with the company logo.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "ReportAdditionalData.h"
#include "ReportsDataUser.h"
#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace Reports;

namespace {

// The class index under which voltage() files its records; the tests here call html() with the
// block type only.
constexpr int kAllSamples = 3;
// Positions of the figures within a band, as setValue takes them. The required share is stored
// under phase 0, the other three under a phase from kPhases.
constexpr int kShare = 0;
constexpr int kMaximum = 1;
constexpr int kMinimum = 2;
constexpr int kRequired = 3;
// L1, L2 and L3 are numbered 1, 2 and 4, so a loop counting from 1 to 3 would miss L3.
const QList<int> kPhases = {1, 2, 4};

// 230 V, band 0 within 207 - 253 V for 95 % of the values, band 1 (when required) within
// 196 - 264 V for all; every phase 100 % within, extremes 250 and 210 V, except L2's share.
std::unique_ptr<ReportsDataVoltage> voltage(bool allValuesBand, double shareL2)
{
    auto record = std::make_unique<ReportsDataVoltage>();
    record->setNominalVoltage(230.0);
    record->setTolerance(0, CommonRepresentations::ToleranceRange(207.0, 253.0), kAllSamples);
    record->setTolerance(1, CommonRepresentations::ToleranceRange(196.0, 264.0), kAllSamples);
    for (int band = 0; band < 2; ++band) {
        // Band 1 gets its range and values in either case, and only this flag says whether it is
        // to be checked. A block that ignored the flag would show the 100 % row where it is not
        // wanted.
        record->setCheckRequired(band == 0 || allValuesBand, band, kAllSamples);
        record->setValue(band == 0 ? 95.0 : 100.0, band, kRequired, 0, kAllSamples);
        for (const int phase : kPhases) {
            record->setNoData(false, band, phase, kAllSamples);
            // The given share goes to L2 in band 0 only. With 90.0 L2 misses the required 95 %,
            // while in band 1 it still meets the 100 %.
            record->setValue(phase == 2 && band == 0 ? shareL2 : 100.0, band, kShare, phase,
                             kAllSamples);
            record->setValue(250.0, band, kMaximum, phase, kAllSamples);
            record->setValue(210.0, band, kMinimum, phase, kAllSamples);
        }
    }
    return record;
}

} // namespace

// Renders the voltage, percentile and title blocks and searches their html. The voltage tests
// share the record built by voltage() and hand it to the report as phase or phase-to-phase data;
// the percentile and title tests fill their own. A limit test expects the red cell and the
// footnote either both or not at all.
class TstHtmlReportVoltageBlocks : public QObject
{
    Q_OBJECT

private slots:
    void voltageRowsAndFootnote_data()
    {
        QTest::addColumn<bool>("allValuesBand");
        QTest::addColumn<double>("shareL2");
        QTest::addColumn<bool>("hideExtremes");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("both bands, within") << true << 99.0 << false << false;
        // 90 % is below the 95 % required in band 0, so L2 is marked; the 99 % of the other rows
        // is enough.
        QTest::newRow("required band only, L2 below its share") << false << 90.0 << false << true;
        QTest::newRow("extended harmonics without extremes") << true << 99.0 << true << false;
    }

    void voltageRowsAndFootnote()
    {
        QFETCH(bool, allValuesBand);
        QFETCH(double, shareL2);
        QFETCH(bool, hideExtremes);
        QFETCH(bool, footnote);
        NormBlockReport report;
        report.set()->setVoltage(voltage(allValuesBand, shareL2));
        // The option for extended voltage harmonics also takes the extremes out of the table,
        // although the record still holds them.
        report.set()->setExtendedVoltageHarmonics(hideExtremes);
        const QString html = report.html(44);

        QVERIFY(html.contains(QStringLiteral("Voltage (95.00% of measurements)")));
        QVERIFY(html.contains(QStringLiteral("207.00 - 253.00")));
        QCOMPARE(html.contains(QStringLiteral("Voltage (100.00% of measurements)")), allValuesBand);
        QCOMPARE(html.contains(QStringLiteral("Maximum (100.00% of measurements)")), !hideExtremes);
        // 250.00 can only come from the stored maximum, since the upper limits of the bands are
        // 253 and 264.
        QCOMPARE(html.contains(QStringLiteral("250.00")), !hideExtremes);
        QCOMPARE(html.contains(QStringLiteral("<font color=\"red\">90.00*</font>")), footnote);
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        QVERIFY2(!html.contains(QStringLiteral("##")), qPrintable(html));
        // The page-break markers keep their three-digit form.
        for (const QString& marker : pageBreakMarkers(html))
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]+_\\d\\d=\\d{3}$"))
                         .match(marker)
                         .hasMatch(),
                     qPrintable(marker));
    }

    void phaseToPhaseNames()
    {
        NormBlockReport report;
        // The same figures are handed over as phase-to-phase voltage, so only the names and
        // headings should differ. Band 1 is not required here, hence no 100 % row.
        report.set()->setVoltagePhaseToPhase(voltage(false, 100.0));
        const QString html = report.html(46);
        // The brackets around the name make sure that it stands alone as the text of an element
        // and is not part of a longer word.
        for (const char* const name : {"L12", "L23", "L31"})
            QVERIFY2(html.contains(QLatin1String(">") + QLatin1String(name) + QLatin1String("<")),
                     name);
        QVERIFY(html.contains(QStringLiteral("Voltage L-L (95.00% of measurements)")));
        QVERIFY(!html.contains(QStringLiteral("Voltage L-L (100.00% of measurements)")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void percentilesAgainstTheirLimits_data()
    {
        QTest::addColumn<double>("lowerL3");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("all within") << 215.0 << false;
        // 205.0 is below the lower limit of 207 and is marked; 215.0 in the row before is above
        // it.
        QTest::newRow("L3 below the 1 % limit") << 205.0 << true;
    }

    void percentilesAgainstTheirLimits()
    {
        QFETCH(double, lowerL3);
        QFETCH(bool, footnote);
        NormBlockReport report;
        auto record = std::make_unique<ReportsDataVoltagePercentile>();
        record->setCheckRequired(true);
        // Index 1 is the 1 % percentile with its lower limit, index 2 the 99 % percentile with its
        // upper limit. The two are judged in opposite directions.
        record->setThreshold(1, 207.0);
        record->setThreshold(2, 253.0);
        for (const int phase : kPhases) {
            record->setValue(1, phase, phase == 4 ? lowerL3 : 215.0);
            record->setValue(2, phase, 245.0);
        }
        report.set()->setVoltagePercentile(std::move(record));
        const QString html = report.html(47);
        QVERIFY(html.contains(QStringLiteral("U1% percentile must be greater or equal 207.00V")));
        QVERIFY(html.contains(QStringLiteral("Voltage U99%")));
        // One cell for each phase; the limit of 253 cannot be mistaken for the value.
        QCOMPARE(html.count(QStringLiteral("245.00")), 3);
        QCOMPARE(html.contains(QStringLiteral("<font color=\"red\">205.00*</font>")), footnote);
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void titleWithLogo_data()
    {
        QTest::addColumn<int>("logoHeight");
        QTest::addColumn<bool>("shown");
        // The heights cover both sides of the 60 pixel limit: 240 is reduced to 60 and 20 stays
        // 20. A height of 0 stands for a file that is no picture.
        QTest::newRow("tall logo scaled down") << 240 << true;
        QTest::newRow("small logo as it is") << 20 << true;
        QTest::newRow("no picture") << 0 << false;
    }

    void titleWithLogo()
    {
        QFETCH(int, logoHeight);
        QFETCH(bool, shown);
        // The directory and the logo in it are deleted when this object goes out of scope, so it
        // has to live until the html has been made.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        if (logoHeight > 0) {
            QImage logo(logoHeight * 2, logoHeight, QImage::Format_RGB32);
            logo.fill(Qt::blue);
            QVERIFY(logo.save(path));
        } else {
            // The file object ends with this branch, which closes the file and writes its text to
            // disk before the report reads it.
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture");
            // The message has to match exactly, path included, and must be announced before html()
            // runs. If it is not logged, the test fails.
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("report logo is no picture: ") + path));
        }
        NormBlockReport report;
        ReportAdditionalData header;
        header.setReportNumber(QStringLiteral("17/2026"));
        header.setLogo(path);
        report.data.setStandardReportAdditionalData(header);
        report.set()->setUser(ReportsDataUser(QString(), QStringLiteral("OQT-R35"),
                                              QStringLiteral("1.4.2"), QStringLiteral("0042")));
        const QString html = report.html(42);

        QVERIFY(html.contains(QStringLiteral("REPORT: EN 50160 No.: 17/2026")));
        QVERIFY(html.contains(QStringLiteral("Serial number: 0042")));
        // The group captures the Base64 text up to the closing quote, so that the embedded picture
        // can be decoded again.
        const QRegularExpression image(
            QStringLiteral("<img src=\"data:image/png;base64, ([^\"]+)\" alt=\"logo\"/>"));
        const QRegularExpressionMatch match = image.match(html);
        QCOMPARE(match.hasMatch(), shown);
        if (shown) {
            // Decoding the picture shows that the data is a valid PNG and gives its real height,
            // which the tag itself does not state.
            const QImage embedded =
                QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
            QCOMPARE(embedded.height(), qMin(logoHeight, 60));
        }
        QVERIFY(!html.contains(QStringLiteral("##")));
    }
};

// The moc output follows here because the class with Q_OBJECT is defined in this source file.
VTL_TEST_MAIN(TstHtmlReportVoltageBlocks)
#include "tst_htmlreportvoltageblocks.moc"
