// The Chilean power parameters block over a report data set filled here: the three power values
// per phase in kilo units, the currents, the heading with its averaging, and a recording without
// Chilean power data.

#include "VtlTest.h"

#include "HtmlReportBlockControlData.h"
#include "HtmlReportBlockFactory.h"
#include "HtmlReportChilePowerParametersBlock.h"
#include "ReportsData.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataPower.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

// The tests store their power values under this averaging and html() requests the block for the
// same one, so both sides have to keep using this constant.
constexpr int kTenMinutes = 13;
constexpr int kAllSamples = 3;
constexpr int kBlockType = 48;

// Holds the data set and renders the block from it. The builder receives a pointer to data, so
// data is declared before it: members are destroyed in reverse order, and the builder goes first.
struct Report
{
    Report() { data.dataSet()->generalInfo().setMainsType(3); }

    ReportsDataSet* set() const { return data.dataSet(); }

    // Makes a new builder on each call, so a test has to fill the data and set locale before
    // calling it. The block lives only inside this function, and its markup is returned as a plain
    // string.
    QString html()
    {
        builder = std::make_unique<ReportsNorm>(QStringLiteral("Vantrel 4.7.1"), &data,
                                                QStringLiteral("Chile"), QStringLiteral("Chile"),
                                                QStringLiteral("Chile"), locale, 1);
        const HtmlReportBlockFactory factory(builder.get());
        const std::unique_ptr<HtmlReportBlock> block = factory.create(HtmlReportBlockControlData(
            kBlockType, HtmlReportBlockControlData::standardAveragingOfType(kBlockType),
            kTenMinutes, kAllSamples, {0}));
        // A type the factory cannot build gives an empty string instead of a null access, so the
        // test then fails at its first check for expected text.
        return block ? block->html() : QString();
    }

    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    ReportsData data;
    std::unique_ptr<ReportsNorm> builder;
};

// Repeats the markup of a value cell to the letter. Joined cells, as in 12.35 followed by 13.35,
// match only if the block writes them side by side in that order.
QString valueCell(const QString& text)
{
    return QStringLiteral("<td align=\"center\" class=\"value\">") + text + QStringLiteral("</td>");
}

} // namespace

class TestHtmlReportChilePowerParametersBlock : public QObject
{
    Q_OBJECT

private slots:
    // Powers are divided by 1000 and currents are not: 12345.6 on L1 becomes 12.35, 13345.6 on L2
    // becomes 13.35, while 101.234 stays in amperes as 101.23. Each row differs from phase to
    // phase, so swapped columns would fail.
    void valuesPerPhase()
    {
        Report report;
        ReportsDataPower* power = report.set()->measurementStatistics();
        ReportsDataChannelValues* currents = report.set()->channelValues();
        // L1, L2, L3 are the measure channels 7, 8, 9.
        for (int phase = 0; phase < 3; ++phase) {
            const quint8 channel = quint8(7 + phase);
            power->setValue(ReportsDataPower::Power_Positive_P10min, 12345.6 + 1000.0 * phase,
                            channel, kTenMinutes, kAllSamples);
            power->setValue(ReportsDataPower::Power_S, 2000.0 * (phase + 1), channel, kTenMinutes,
                            kAllSamples);
            currents->setValue(101.234 + phase, channel);
        }
        // Negative powers and other averagings are not shown.
        power->setValue(ReportsDataPower::Power_Negative_P10min, -5000.0, 7, kTenMinutes,
                        kAllSamples);
        const QString html = report.html();
        const QString powerRow = valueCell(QStringLiteral("12.35"))
            + valueCell(QStringLiteral("13.35")) + valueCell(QStringLiteral("14.35"));
        const QString apparentRow = valueCell(QStringLiteral("2.00"))
            + valueCell(QStringLiteral("4.00")) + valueCell(QStringLiteral("6.00"));
        const QString currentRow = valueCell(QStringLiteral("101.23"))
            + valueCell(QStringLiteral("102.23")) + valueCell(QStringLiteral("103.23"));
        // The label, its unit and the three values are matched as one piece, which ties the
        // numbers to the P+max row. On failure the whole HTML is printed.
        QVERIFY2(html.contains(QStringLiteral("P+max</td><td align=\"center\" class=\"label\">"
                                              "[kW]</td>")
                               + powerRow),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("[kVA]</td>") + apparentRow));
        QVERIFY(html.contains(QStringLiteral("[A]</td>") + currentRow));
        // The negative power stored on channel 7 would appear as -5.00 in kilo units, so this
        // short text is enough to notice it.
        QVERIFY(!html.contains(QLatin1String("-5")));
        QVERIFY(!html.contains(QLatin1String("##")));
    }

    // Kilo units rounded to two decimals in the report's locale: a value just under 1 kVA shows
    // as 1.00, and a decimal-comma locale writes its own separator.
    void localeAndRounding_data()
    {
        // Qt Test runs this function before localeAndRounding() and calls the test once per row.
        // QFETCH finds a column by its name and type, so both have to agree with the declarations
        // here.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("apparent");
        QTest::addColumn<QString>("current");
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << "12.35"
                            << "1.00"
                            << "22.35";
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "12,35"
                            << "1,00"
                            << "22,35";
    }
    // 12345.678 gives 12.35, 999.994 gives 0.999994 and so 1.00, and 22.346 A gives 22.35. Each
    // quantity is set on a different phase.
    void localeAndRounding()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, power);
        QFETCH(QString, apparent);
        QFETCH(QString, current);
        Report report;
        report.locale = locale;
        ReportsDataPower* power10 = report.set()->measurementStatistics();
        power10->setValue(ReportsDataPower::Power_Positive_P10min, 12345.678, 7, kTenMinutes,
                          kAllSamples);
        power10->setValue(ReportsDataPower::Power_S, 999.994, 9, kTenMinutes, kAllSamples);
        report.set()->channelValues()->setValue(22.346, 8);
        const QString html = report.html();
        QVERIFY2(html.contains(QStringLiteral("[kW]</td>") + valueCell(power)), qPrintable(html));
        // The closing row tag directly after the cell shows that the value of channel 9 stands in
        // the last column, L3.
        QVERIFY(html.contains(valueCell(apparent) + QStringLiteral("</tr>")));
        QVERIFY(html.contains(valueCell(current)));
    }

    void withoutChileanData()
    {
        Report report;
        report.set()->measurementStatistics()->setValid(false);
        report.set()->channelValues()->setValid(false);
        const QString html = report.html();
        // Three quantities on three phases make nine cells, each with dashes once both records are
        // invalid. The labels and units checked next have to remain.
        QCOMPARE(html.count(valueCell(QStringLiteral("---"))), 9);
        for (const char* label : {"P+max", "Smax", "ILmax", "[kW]", "[kVA]", "[A]", ">L1<", ">L2<",
                                  ">L3<", "Parameters during period", "Unit", "Value"})
            QVERIFY2(html.contains(QLatin1String(label)), label);
    }

    void headingAndMarkers()
    {
        Report report;
        const QString html = report.html();
        QVERIFY(html.startsWith(QLatin1String("<!-- PAGE_BREAK_LITE_00=000 -->")));
        QVERIFY(html.contains(
            QStringLiteral("<td colspan=\"5\" class=\"t2\">Power parameters 10 long_minutes</td>"
                           "</tr>\t<!-- PAGE_BREAK_INFO_01=016 -->")));
        QVERIFY(html.endsWith(QLatin1String("<hr size=\"1\"><!-- PAGE_BREAK_INFO_07=016 -->")));
        // Eight markers agree with numbers running from 00 at the start to 07 at the end.
        QCOMPARE(html.count(QLatin1String("<!-- PAGE_BREAK_")), 8);
        QCOMPARE(html.count(QLatin1String("class=\"darkbgrow\"")), 2);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VTL_TEST_MAIN_CORE(TestHtmlReportChilePowerParametersBlock)
#include "tst_htmlreportchilepowerparametersblock.moc"
