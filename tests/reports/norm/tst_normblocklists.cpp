// The blocks of a report by norm kind: the report options, the analyzer family and the
// micro-installation settings remove blocks; every record carries the standard averaging of its
// type, the data averaging and its power class; html joins the blocks this build has, and laid
// out on the page of the PDF save it takes exactly one page for each of its page breaks.

#include "VtlTest.h"

#include "HtmlReportBlockControlData.h"
#include "NormBlockLists.h"
#include "ReportsData.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataSet.h"
#include "ReportsDataUser.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsNorm.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPageSize>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

using Types = QList<int>;

QList<int> types(const QVector<HtmlReportBlockControlData>& records)
{
    QList<int> list;
    for (const HtmlReportBlockControlData& record : records)
        list << record.blockType();
    return list;
}

QList<int> powerClasses(const QVector<HtmlReportBlockControlData>& records)
{
    QList<int> list;
    for (const HtmlReportBlockControlData& record : records) {
        if (!list.contains(record.powerClass()))
            list << record.powerClass();
    }
    return list;
}

ReportsNorm builder(ReportsData& data)
{
    return ReportsNorm(QString(), &data, QString(), QString(), QString(), QLocale::c(), 1);
}

// Channel flags of the micro-installation settings: L1, L2, L3, total per power class 0-2.
QList<bool> channels(bool class0, bool class1, bool class2)
{
    QList<bool> flags;
    for (const bool on : {class0, class1, class2}) {
        for (int group = 0; group < 4; ++group)
            flags << on;
    }
    return flags;
}

} // namespace

class TestNormBlockLists : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("analyzer");
        QTest::addColumn<bool>("rvc");
        QTest::addColumn<bool>("phaseToPhase");
        QTest::addColumn<bool>("events");
        QTest::addColumn<bool>("tangent");
        QTest::addColumn<int>("harmonics");
        QTest::addColumn<Types>("blocks");
        QTest::newRow("EN 50160, no RVC, 40 harmonics")
            << 0 << "OQT-R35" << false << true << true << true << 40
            << Types{1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 45, 2, 5, 4, 3};
        QTest::newRow("EN 50160, 25 harmonics, no U L-L")
            << 0 << "OQT-R35" << true << false << true << true << 25
            << Types{1, 42, 10, 33, 8, 44, 6, 0, 28, 2, 5, 4, 38, 3};
        QTest::newRow("extended harmonics, R26K, events hidden")
            << 3 << "OQT-R26K" << true << true << false << true << 40
            << Types{1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 40, 36, 3};
        QTest::newRow("extended harmonics, other analyzer, tan phi hidden")
            << 3 << "OQT-R35" << true << true << true << false << 40
            << Types{1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 5, 4, 35, 3};
        QTest::newRow("thresholds, lower-case R26 is another analyzer")
            << 4 << "oqt-r26" << true << true << true << true << 40
            << Types{1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 5, 4, 39, 35, 3};
        QTest::newRow("percentile without RVC")
            << 5 << "OQT-R35" << false << true << true << true << 40
            << Types{1, 42, 10, 33, 8, 47, 6, 0, 28, 2, 5, 4, 3};
        QTest::newRow("GOST ignores the options")
            << 2 << "OQT-R35" << false << false << false << false << 25
            << Types{1, 42, 10, 33, 18, 14, 22, 17, 15, 16, 13, 12, 21, 19, 20, 3};
        QTest::newRow("NEC 220.87")
            << 8 << "OQT-R35" << false << false << false << false << 25 << Types{1, 42, 43, 11, 3};
        QTest::newRow("IEEE 519") << 12 << "OQT-R35" << true << true << true << true << 40
                                  << Types{1, 42, 10, 33, 28, 27, 41, 3};
        QTest::newRow("limits not specified, all options")
            << 1 << "OQT-R35" << true << true << true << true << 40
            << Types{1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 45, 2, 5, 4, 38, 3};
        QTest::newRow("Moldovan GOST")
            << 9 << "OQT-R35" << true << true << true << true << 40
            << Types{1, 42, 10, 33, 18, 14, 22, 17, 15, 16, 13, 12, 21, 19, 20, 3};
        QTest::newRow("Chile, options ignored")
            << 6 << "OQT-R35" << false << false << false << false << 25
            << Types{1, 42, 10, 33, 9, 44, 0, 7, 6, 28, 27, 5, 4, 37, 48, 3};
        QTest::newRow("Chile with odd harmonics limits: TDD")
            << 7 << "OQT-R35" << true << true << true << true << 40
            << Types{1, 42, 10, 33, 9, 44, 0, 7, 6, 28, 27, 41, 5, 4, 37, 48, 3};
        QTest::newRow("Ecuadorian") << 10 << "OQT-R35" << false << false << false << false << 25
                                    << Types{1, 42, 10, 33, 44, 7, 0, 28, 3};
    }

    void ordinaryKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, analyzer);
        QFETCH(bool, rvc);
        QFETCH(bool, phaseToPhase);
        QFETCH(bool, events);
        QFETCH(bool, tangent);
        QFETCH(int, harmonics);
        QFETCH(Types, blocks);
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        switch (kind) {
        case 0: set->setFrequencyNoSync(true); break;
        case 1:
            set->setFrequencyNoSync(true);
            set->setLimitsNotSpecified(true);
            break;
        case 2: set->setGost(true); break;
        case 3: set->setExtendedVoltageHarmonics(true); break;
        case 4:
            set->setExtendedVoltageHarmonics(true);
            set->setExtendedVoltageHarmonicsThresholds(true);
            break;
        case 5: set->setVoltagePercentileNorm(true); break;
        case 6: set->setFrequencyInterval(true); break;
        case 7:
            set->setFrequencyInterval(true);
            set->setOddHarmonicsLimits(true);
            break;
        case 8: set->setNec22087(true); break;
        case 9: set->setMoldovanGost(true); break;
        case 10: set->setEcuadorian(true); break;
        case 12: set->setIeee519(true); break;
        default: QFAIL("kind without flags in this test");
        }
        QCOMPARE(set->reportKind(), kind);
        set->setUser(ReportsDataUser(QString(), analyzer, QString(), QString()));
        set->setHasRapidVoltageChanges(rvc);
        set->setHasPhaseToPhaseVoltage(phaseToPhase);
        set->setHasEvents(events);
        set->setHasTangentPhi(tangent);
        set->setHarmonicsOrderCount(harmonics);
        set->setAveraging(13);
        const QVector<HtmlReportBlockControlData> records = builder(data).blockList();
        QCOMPARE(types(records), blocks);
        QCOMPARE(powerClasses(records), QList<int>{3});
        for (const HtmlReportBlockControlData& record : records) {
            QCOMPARE(record.dataAveraging(), quint8(13));
            QCOMPARE(record.standardAveraging(),
                     HtmlReportBlockControlData::standardAveragingOfType(record.blockType()));
        }
    }

    void unrecognisedNormIsKind10()
    {
        ReportsData data;
        QTest::ignoreMessage(QtWarningMsg,
                             "Not recognised norm. returning default norm (en50160).");
        QCOMPARE(types(builder(data).blockList()), (Types{1, 42, 10, 33, 44, 7, 0, 28, 3}));
    }

    void optionsOfTheHarmonicsBlocks()
    {
        ReportsData data;
        data.dataSet()->setIeee519(true);
        const QVector<HtmlReportBlockControlData> records = builder(data).blockList();
        QCOMPARE(records.at(4).options(), (QList<quint8>{0, 0, 1, 0, 1, 0, 1, 0}));
        QCOMPARE(records.at(5).options(), (QList<quint8>{0, 0, 1, 0}));
        QCOMPARE(records.at(0).options(), QList<quint8>{0});
    }

    void microinstallationClasses_data()
    {
        QTest::addColumn<bool>("class0");
        QTest::addColumn<bool>("class1");
        QTest::addColumn<bool>("class2");
        QTest::addColumn<bool>("singlePhase");
        QTest::addColumn<Types>("classes");
        QTest::addColumn<Types>("blocks");
        const Types m0 = {1, 42, 10, 33, 8, 44, 25, 23, 28, 26, 5, 4, 38, 39, 29, 3, 34};
        const Types m1 = {1, 42, 10, 33, 8, 44, 25, 23, 28, 5, 4, 38, 3};
        const Types m2 = {1, 42, 10, 33, 8, 44, 25, 23, 28, 26, 5, 4, 38, 39, 30, 32, 31, 3};
        QTest::newRow("generation only") << false << false << true << false << Types{2} << m2;
        QTest::newRow("consumption and suspension, last page break dropped")
            << true << true << false << false << Types{0, 1} << m0 + m1;
        QTest::newRow("single-phase: no cos phi chart, no asymmetry")
            << false << false << true << true << Types{2}
            << Types{1, 42, 10, 33, 8, 44, 25, 28, 26, 5, 4, 38, 39, 30, 32, 3};
    }

    void microinstallationClasses()
    {
        QFETCH(bool, class0);
        QFETCH(bool, class1);
        QFETCH(bool, class2);
        QFETCH(bool, singlePhase);
        QFETCH(Types, classes);
        QFETCH(Types, blocks);
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        set->setMicroinstallationsNorm(true);
        set->setAveraging(13);
        ReportsMicroinstallationSettings settings;
        settings.set(singlePhase, 0, 3000.0, 10.0, 0.0, channels(class0, class1, class2));
        set->setMicroinstallationData(std::make_unique<ReportsMicroinstallationData>(settings));
        const QVector<HtmlReportBlockControlData> records = builder(data).blockList();
        QCOMPARE(powerClasses(records), classes);
        QCOMPARE(types(records), blocks);
    }

    void microinstallationWithoutPhaseChannels()
    {
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        set->setMicroinstallationsNorm(true);
        set->setAveraging(4);
        ReportsMicroinstallationSettings settings;
        QList<bool> flags = channels(false, false, true);
        // Class 2 with the total only.
        flags[8] = flags[9] = flags[10] = false;
        settings.set(false, 0, 3000.0, 10.0, 0.0, flags);
        set->setMicroinstallationData(std::make_unique<ReportsMicroinstallationData>(settings));
        // No phase: the phase blocks go; the total keeps the charts and the asymmetry; an
        // averaging below 10 s has no frequency block.
        QCOMPARE(types(builder(data).blockList()),
                 (Types{1, 42, 10, 33, 23, 5, 4, 38, 39, 30, 32, 31, 3}));
    }

    void htmlJoinsTheBlocksOfThisBuild()
    {
        ReportsData data;
        data.dataSet()->setNec22087(true);
        data.dataSet()->setAveraging(13);
        auto samples = std::make_unique<ReportsDataCurrentSamplesNEC22087>();
        samples->setCircuitRating(40.0);
        samples->setDeviceCurrent(32.0);
        data.dataSet()->setCurrentSamplesNec22087(std::move(samples));
        const QString html = builder(data).html();
        // The document head with the style sheet the templates use, then the closing tag.
        QVERIFY2(html.startsWith(QStringLiteral("<html><head>")), qPrintable(html.left(40)));
        // The head, the report header line of the title block, the ending.
        const int head = html.indexOf(QStringLiteral("</head>"));
        const int title = html.indexOf(QStringLiteral("<td class=\"t1\">REPORT:"));
        QVERIFY(head > 0 && title > head);
        QVERIFY(html.endsWith(QStringLiteral("</html>")));
        for (const char* const style :
             {".t1 { font-family: Arial; font-size: 16px; font-weight: bold; background-color: "
              "#ffcf91; padding-left: 20px; }",
              ".t2 { font-family: Arial; font-size: 14px; font-weight: normal; "
              "background-color: #EEEEEE; padding-left: 20px; }",
              ".darkbgrow { background-color: #E0E0E0; }",
              ".lightgrayrow { background-color: #EEEEEE; }", ".tolerance { font-weight: bold; }",
              ".label { font-weight: bold; }", ".param { font-weight: bold; width: 35%; }",
              ".unit { font-weight: bold; width: 35%; }", ".aligntop { vertical-align: top; }"})
            QVERIFY2(html.contains(QLatin1String(style)), style);
        QVERIFY(html.contains(QStringLiteral("<title>REPORT:</title>")));
        // The load study's currents, after the title.
        const int rating =
            html.indexOf(QStringLiteral("Circuit rating [A]:</td><td class=\"value\">40<"));
        QVERIFY(rating > title);
        QVERIFY(html.contains(QStringLiteral("Device current [A]:</td><td class=\"value\">32<")));
    }

    // The page breaks count a row of text as 14 units: the cells' text is laid out that high
    // whatever default font the platform gives the document (here a large one), so no page of
    // the document that the PDF save prints runs over onto a page of its own.
    void laidOutPagesFollowThePageBreaks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("harmonics");
        QTest::newRow("GOST") << 2 << 40;
        QTest::newRow("extended harmonics") << 3 << 40;
        QTest::newRow("IEEE 519") << 12 << 40;
    }
    void laidOutPagesFollowThePageBreaks()
    {
        QFETCH(int, kind);
        QFETCH(int, harmonics);
        ReportsData data;
        ReportsDataSet* set = data.dataSet();
        if (kind == 2)
            set->setGost(true);
        else if (kind == 12)
            set->setIeee519(true);
        else
            set->setExtendedVoltageHarmonics(true);
        QCOMPARE(set->reportKind(), kind);
        set->setUser(ReportsDataUser(QString(), QStringLiteral("OQT-R35"), QString(), QString()));
        // No events: their blocks need the evaluation's event data, which this data set has not.
        set->setHasEvents(false);
        set->setHarmonicsOrderCount(harmonics);
        set->setAveraging(13);
        const QString html = builder(data).html();
        const int breaks = html.count(QStringLiteral(
            "<p class=\"clearstyle\" style=\"page-break-before: always;\">&nbsp;</p>"));
        QVERIFY2(breaks >= 1, "a report of a single page shows nothing here");

        const QFont platformFont = QGuiApplication::font();
        QFont large = platformFont;
        large.setPixelSize(20);
        QGuiApplication::setFont(large);
        QTextDocument document;
        QGuiApplication::setFont(platformFont);
        QCOMPARE(document.defaultFont().pixelSize(), 20);
        // A4 at 120 dpi, in device pixels.
        document.setPageSize(QPageSize(QPageSize::A4).sizePixels(120));
        document.setHtml(html);
        QCOMPARE(document.pageCount(), breaks + 1);
    }

    void listHelpers()
    {
        BlockList list = normBlockList(8);
        QCOMPARE(indexOfBlock(list, 43), 2);
        QCOMPARE(indexOfBlock(list, 44), -1);
        QVERIFY(removeBlock(list, 43));
        QVERIFY(!removeBlock(list, 43));
        QCOMPARE(list.size(), 4);
        // Every use works on its own copy.
        QCOMPARE(normBlockList(8).size(), 5);
        QVERIFY(normBlockList(11).isEmpty());
        QVERIFY(microinstallationBlockList(3).isEmpty());
    }
};

VTL_TEST_MAIN(TestNormBlockLists)
#include "tst_normblocklists.moc"
