// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 600
// Norm reports of the norm kinds besides EN 50160, as the user makes them from the main window:
// the registered OQT-R69P simulator holds days recorded against an IEEE 519 norm, a GOST 32144
// norm, a month against the card's EN 50160 norm, or the month of a load study after NEC 220.87
// (whose norm record is kept at 15 minutes); point 1 is read, imported, and the
// analysis' measurements page makes the report according to standard against the norm the
// recording names. The report, saved as PDF and as HTML, holds the blocks of the norm's kind in
// their order with the norm's limits, and its pages break within the page height: the HTML's
// page-break paragraphs stand where a page's content would overflow, and the PDF has exactly one
// page for each HTML page. A block that carries a picture holds it as a PNG image. The choice
// the opening began to evaluate is the one the dialog shows: the dialog evaluates nothing anew.
#include "AnalysisJourney.h"
#include "NormReportAhead.h"
#include "NormReportEvaluation.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CwiReport50160.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <memory>

using namespace Vtl15;

namespace {

constexpr int kJobTimeoutMs = 300000;
// What the report's page breaking counts: the height of the content before each marker, at most
// this much on a page (the report's locale is not Chinese), and the paragraph a break becomes.
const QRegularExpression
    kMarker(QStringLiteral("<!-- PAGE_BREAK_(INFO|LITE|HARD)_[0-9][0-9]=([0-9][0-9][0-9]) -->"));
constexpr int kPageHeight = 1085;
const QString kPageBreak =
    QStringLiteral("<p class=\"clearstyle\" style=\"page-break-before: always;\">&nbsp;</p>");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of an HTML page without its comments and tags and with its blanks folded.
QString plainText(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<!--.*?-->")));
    html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return html.simplified();
}

// The height of the content of each page of html as its remaining markers count it (a break
// took the place of the marker it stands at, whose height counted on the page before).
QList<int> pageHeights(const QString& html)
{
    QList<int> heights;
    for (const QString& page : html.split(kPageBreak)) {
        int height = 0;
        auto markers = kMarker.globalMatch(page);
        while (markers.hasNext()) {
            const QRegularExpressionMatch marker = markers.next();
            height = marker.captured(1) == QLatin1String("HARD")
                ? 0
                : height + marker.captured(2).toInt();
        }
        heights << height;
    }
    return heights;
}

// The first picture of an HTML page from at on, empty when there is none.
QImage pictureFrom(const QString& html, int at)
{
    static const QRegularExpression kImage(
        QStringLiteral("<img src=\"data:image/png;base64, ([A-Za-z0-9+/=]+)\""));
    const QRegularExpressionMatch image = kImage.match(html, at);
    return image.hasMatch() ? QImage::fromData(QByteArray::fromBase64(image.captured(1).toLatin1()))
                            : QImage();
}

int pdfPageCount(const QByteArray& pdf)
{
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>")
        + pdf.count("/Type /Page/");
}

} // namespace

class TstUserJobNormKinds : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobNormKinds(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    // The run command's analyzer with its card holding days recorded against norm, in a folder
    // of the kind's own that is the program's working folder.
    bool startSimulator(const QString& name, const QString& norm, int days)
    {
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-norm"), norm,
                                      QStringLiteral("--recording-days"), QString::number(days)};
        start.cardFolder = m_program.home() + QLatin1Char('/') + name + QStringLiteral("-card");
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        return m_simulator != nullptr;
    }

private slots:
    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
        m_simulator.reset();
    }

    // The block titles of each kind's list in report order (beginning, title and ending blocks
    // aside), statements of the report's text with limits of the norm's file, the fewest
    // pages the report takes, and the title of a block whose picture is of the given width.
    void normReportOfTheKind_data()
    {
        QTest::addColumn<QString>("norm");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<int>("fewestPages");
        QTest::addColumn<QString>("picturedBlock");
        QTest::addColumn<int>("pictureWidth");
        QTest::newRow("IEEE 519")
            << QStringLiteral("ieee519_lv.xml") << 7
            << QStringList{"GENERAL INFORMATION", "MEASUREMENTS STATISTICS",
                           "VOLTAGE HIGHER ORDER HARMONICS", "CURRENT HIGHER ORDER HARMONICS",
                           "TDD "}
            << QStringList{"Time: 1w 0d 0h 0m 0s",
                           // The 99 % of the 10-minute values against 1.5 times the norm's 8 % and 5 %.
                           "THD U (99.00% of measurements) 0.00 - 12.00 100.00 100.00 100.00 "
                           "Harmonic 2 (99.00% of measurements) 0.00 - 7.50 100.00 100.00 100.00",
                           "THD U (99.00% value) 12.00 4.50 4.50 4.50",
                           // The 1000 A of short-circuit current over the phases' 5 A: the class from
                           // 100 to 1000, with its limits of the odd orders and a quarter of them for
                           // the even ones, and its TDD limit.
                           "I SC I L I SC /I L Unit [A] [A] [-] Values 1000.00 5.00 200.00",
                           "Harmonic 2 (95.00% of measurements) 0.00 - 3.00 100.00 100.00 100.00 "
                           "Harmonic 3 (95.00% of measurements) 0.00 - 12.00 100.00 100.00 100.00",
                           "Harmonic 11 (95.00% of measurements) 0.00 - 5.50",
                           "Harmonic 35 (95.00% of measurements) 0.00 - 1.00",
                           "TDD (95.00% of measurements) 0.00 - 15.00 100.00 100.00 100.00"}
            // The 3-second harmonics tables of each of the seven days.
            << 20 << QString() << 0;
        QTest::newRow("GOST 32144")
            << QStringLiteral("gost32144_lv_ru.xml") << 7
            << QStringList{"GENERAL INFORMATION",  "MEASUREMENTS STATISTICS",
                           "VOLTAGE DEVIATION",    "FREQUENCY DEVIATION",
                           "VOLTAGE UNBALANCE",    "TOTAL HARMONIC DISTORTION",
                           "HARMONICS K U(n)",     "INTERHARMONICS",
                           "FLICKER PST",          "FLICKER PLT",
                           "OVERVOLTAGES",         "VOLTAGE DIPS",
                           "VOLTAGE INTERRUPTIONS"}
            << QStringList{"REPORT: GOST 32144 0.38 kV", "Application number:",
                           "For Measurement Protocol No.:", "Time: 1w 0d 0h 0m 0s",
                           // The deviations of the 100 % band (+/-10 % and +/-0.40 Hz), shares out of it.
                           "Parameter Tolerance Values out of tolerance L1 L2 L3",
                           "Voltage deviation (100.00% of measurements) -10.00 - 10.00 0.00 0.00 "
                           "0.00",
                           "Frequency deviation (95.00% of measurements) -0.40 - 0.40 0.00",
                           "K 2U factor (95.00% of measurements) 0.00 - 2.00 0.00",
                           // The recording's THD and third harmonic (4.5 %) against the norm's 8 % and 5 %.
                           "K U factor (95.00% value) +8.00 4.50 4.50 4.50",
                           "Order Normal limit [%] L1 [%] L2 [%] L3 [%] Maximum limit [%]",
                           "2 +2.00 0.00 0.00 0.00 +3.00 0.00 0.00 0.00 "
                           "3 +5.00 4.50 4.50 4.50 +7.50 4.50 4.50 4.50",
                           "Pst 100.00% value +1.38 0.00 0.00 0.00",
                           "Number of voltage dips by residual voltage and duration."}
            << 3 << QString() << 0;
        QTest::newRow("EN 50160 over a month")
            << QStringLiteral("en50160_lv_default.xml") << 31
            << QStringList{"GENERAL INFORMATION", "MEASUREMENTS STATISTICS", "FREQUENCY", "VOLTAGE",
                           "EVENTS"}
            << QStringList{"Start: 2026-01-01 00:00:00.000 Stop: 2026-02-01 00:00:00.000",
                           "Time: 4w 3d 0h 0m 0s",
                           // A dip of L1, a swell of L2 and an interruption of L3 each day.
                           "120 &gt; U &gt; 110 31 0 0",
                           "Dips Parameter Unit Value L1 L2 L3 Polyphase Count: [-] 31 0 0 31",
                           "Supply interruptions Parameter Unit Value L1 L2 L3 Polyphase "
                           "Count: [-] 0 0 31 31"}
            << 4 << QString() << 0;
        QTest::newRow("NEC 220.87")
            << QStringLiteral("nec22087_default.xml") << 30
            << QStringList{"TIME PLOT", "GENERAL INFORMATION"}
            << QStringList{"Start: 2026-01-01 00:00:00.000 Stop: 2026-01-31 00:00:00.000",
                           "Time: 4w 2d 0h 0m 0s",
                           // The averaging of the currents the study evaluates.
                           "Averaging time: 15 ",
                           // The dialog's circuit-breaker rating and device current, and the 5 A
                           // the phases carried throughout as the load kept for three hours.
                           "Circuit rating [A]: 100", "Device current [A]: 20",
                           "Load study result [A]: 5.00"}
            // The plot of the currents, drawn 750 pixels wide.
            << 1 << QStringLiteral("TIME PLOT") << 750;
    }
    void normReportOfTheKind()
    {
        QFETCH(QString, norm);
        QFETCH(int, days);
        QFETCH(QStringList, blocks);
        QFETCH(QStringList, statements);
        QFETCH(int, fewestPages);
        QFETCH(QString, picturedBlock);
        QFETCH(int, pictureWidth);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' '));
        QVERIFY(startSimulator(name, norm, days));
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(
            m_program.home() + QLatin1Char('/') + name + QStringLiteral(".oqtR35"), kJobTimeoutMs));
        // The opened analysis begins the evaluation of the choice its report preselects.
        QVERIFY(VtlTest::normReportPreparedAtOpening(kJobTimeoutMs));
        QString chosenNorm;
        int started = 0;
        Vtl15CwiReport50160* report = VtlTest::makeNormReport(
            messages, chosenNorm, kJobTimeoutMs, [&started](Vtl15CdrStandardChoice* dialog) {
                const auto* ahead =
                    dialog->findChild<NormReportAhead*>(QStringLiteral("normReportAhead"));
                if (ahead
                    && QTest::qWaitFor(
                        [ahead] {
                            return ahead->evaluation() && ahead->evaluation()->isFinished();
                        },
                        kJobTimeoutMs))
                    started = ahead->startedCount();
            });
        QVERIFY(report);
        // The one evaluation is the opening's, taken over as the dialog showed the same choice.
        QCOMPARE(started, 1);
        QVERIFY(report->wasEvaluatedAhead());
        // The dialog offers the norm the recording was made against.
        QCOMPARE(chosenNorm, norm);
        VtlTest::screenshot(QStringLiteral("norm-kind-") + name);
        const QString pdf = m_program.home() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        const QString html = m_program.home() + QLatin1Char('/') + name + QStringLiteral(".html");
        QVERIFY(VtlTest::saveReport(report, {pdf, html}));
        const QString document = QString::fromUtf8(contentOf(html));
        const QString text = plainText(document);

        // The kind's blocks, each a title line of the report, in the list's order.
        int at = 0;
        for (const QString& block : blocks) {
            const int found = text.indexOf(block, at);
            QVERIFY2(found >= 0, qPrintable(block + QStringLiteral(" missing or out of order")));
            at = found + block.size();
        }
        for (const QString& statement : statements)
            QVERIFY2(
                text.contains(statement),
                qPrintable(QStringLiteral("%1 not in: %2")
                               .arg(statement, text.mid(text.indexOf(statement.left(12)), 300))));

        if (!picturedBlock.isEmpty()) {
            const QImage picture = pictureFrom(document, document.indexOf(picturedBlock));
            QVERIFY2(!picture.isNull(),
                     qPrintable(picturedBlock + QStringLiteral(" has no picture")));
            QCOMPARE(picture.width(), pictureWidth);
        }

        // The pages: none over the page height, and the PDF breaks where the HTML does.
        const QList<int> heights = pageHeights(document);
        QVERIFY2(heights.size() >= fewestPages, qPrintable(QString::number(heights.size())));
        for (int page = 0; page < heights.size(); ++page)
            QVERIFY2(heights.at(page) <= kPageHeight,
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(heights.at(page))));
        QVERIFY(!document.contains(QRegularExpression(QStringLiteral("PAGE_BREAK_(?!(INFO|LITE|"
                                                                     "HARD)_[0-9]{2}=[0-9]{3} "
                                                                     "-->)"))));
        // The PDF has a page for each of them: laid out on the page of the PDF save, no page's
        // content is taller than its markers let it be.
        QCOMPARE(pdfPageCount(contentOf(pdf)), heights.size());
        QCOMPARE(messages.shown().size(), messages.asked().size());
    }
};

VTL_JOURNEY_MAIN(TstUserJobNormKinds)
#include "tst_userjobnormkinds.moc"
