// The block framework: the factory's catalogue bounds and a block for every type of it, the
// class, control record and standard averaging of every type, the placeholder rule of the
// default html, and the control record with its averaging texts.

#include "VtlTest.h"

#include "HtmlReportAdditionalInformationPowerBlock.h"
#include "HtmlReportAsymmetryBlock.h"
#include "HtmlReportBeginningBlock.h"
#include "HtmlReportBlock.h"
#include "HtmlReportBlockCatalogue.h"
#include "HtmlReportBlockControlData.h"
#include "HtmlReportBlockFactory.h"
#include "HtmlReportChilePowerParametersBlock.h"
#include "HtmlReportControlSignalsBlock.h"
#include "HtmlReportDoubleCurrentHarmonicsBlock.h"
#include "HtmlReportDoubleTDDBlock.h"
#include "HtmlReportDoubleVoltageHarmonicsBlock.h"
#include "HtmlReportEndingBlock.h"
#include "HtmlReportEventsBlock.h"
#include "HtmlReportEventsStatisticsBlock.h"
#include "HtmlReportFlickerPltBlock.h"
#include "HtmlReportFlickerPstBlock.h"
#include "HtmlReportFrequencyBlock.h"
#include "HtmlReportFrequencyPlotBlock.h"
#include "HtmlReportGeneralInformationBlock.h"
#include "HtmlReportGeneralInformationLoadStudyBlock.h"
#include "HtmlReportGostFlickerComposer.h"
#include "HtmlReportGostFrequencyDeviationBlock.h"
#include "HtmlReportGostTotalHarmonicsBlock.h"
#include "HtmlReportGostVoltageDeviationBlock.h"
#include "HtmlReportGostVoltageFailuresBlock.h"
#include "HtmlReportGostVoltageInterruptsBlock.h"
#include "HtmlReportGostVoltageSurgeBlock.h"
#include "HtmlReportHarmonicsListBlock.h"
#include "HtmlReportMeasurementsStatisticsBlock.h"
#include "HtmlReportMicroinstallationsCosPhiChartBlock.h"
#include "HtmlReportMicroinstallationsFlickerPltBlock.h"
#include "HtmlReportMicroinstallationsQuuChartBlock.h"
#include "HtmlReportPageBreakBlock.h"
#include "HtmlReportPowerFactorBlock.h"
#include "HtmlReportRVCblock.h"
#include "HtmlReportTangentBlock.h"
#include "HtmlReportTimePlotBlock.h"
#include "HtmlReportTitleAndLogoBlock.h"
#include "HtmlReportVoltageBlock.h"
#include "HtmlReportVoltagePercentileBlock.h"
#include "HtmlReportVoltagePhaseToPhaseBlock.h"
#include "NormBlockReport.h"
#include "NormData.h"
#include "ReportsDataAdditional.h"
#include "Vtl15Averaging.h"

#include <QtTest/QtTest>

#include <memory>
#include <typeinfo>

using namespace Reports;

namespace {

// A block with a template and values given by the test.
class TemplateBlock final : public HtmlReportBlock
{
public:
    // The base gets a null pointer because the block uses no report data. The values are filled in
    // the body, after m_given is set; while the base constructor runs, a virtual call would not
    // yet reach this override.
    TemplateBlock(const QString& text, const QMap<QString, QString>& values)
        : HtmlReportBlock(nullptr)
        , m_template(text)
        , m_given(values)
    {
        fillValues();
    }

    QString htmlTemplate() const override { return m_template; }

protected:
    // Copies the given map into the values of the base class, from which the placeholders are
    // replaced.
    void fillValues() override { mutableValues() = m_given; }

private:
    QString m_template;
    QMap<QString, QString> m_given;
};

// Builds a control record whose standard averaging fits the type. The remaining arguments are
// fixed: data averaging 13, power class 3 and a single option of 0.
HtmlReportBlockControlData control(int type)
{
    return HtmlReportBlockControlData(
        type, HtmlReportBlockControlData::standardAveragingOfType(type), 13, 3, {0});
}

using BlockClass = const std::type_info*;

} // namespace

// QtTest stores table cells as QVariant, so the type has to be known to the meta-type system. The
// macro must stand at global scope, outside the unnamed namespace. A pointer is used because
// std::type_info cannot be copied.
Q_DECLARE_METATYPE(BlockClass)

using Values = QMap<QString, QString>;

// Covers the way from a type number to rendered html: the factory picks a class, the block may
// carry its control record, and the placeholder replacement fills the template. The type numbers
// are written out in the tables, so adding or moving a type means updating the bounds, the loop
// limit and the catalogue rows together.
class TestHtmlReportBlockFactory : public QObject
{
    Q_OBJECT

private slots:
    void catalogueBounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("html");
        QTest::newRow("ending") << 3 << QStringLiteral("</html>");
        QTest::newRow("page break") << 34
                                    << QStringLiteral("<!-- PAGE_BREAK_HARD_00=000 --><p "
                                                      "class=\"clearstyle\" style=\"page-break-"
                                                      "before: always;\">&nbsp;</p>");
        // 49 is the first number after the last type, 48. An empty html cell means that no block
        // is expected at all.
        QTest::newRow("above the catalogue") << 49 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void catalogueBounds()
    {
        QFETCH(int, type);
        QFETCH(QString, html);
        // The factory is built on a null pointer, so the rows with a block keep to types whose
        // html is fixed text.
        const HtmlReportBlockFactory factory(nullptr);
        const std::unique_ptr<HtmlReportBlock> block = factory.create(control(type));
        // Compares existence first. The rows outside the catalogue end here with a null block, and
        // the html is read only behind the check that follows.
        QCOMPARE(bool(block), !html.isEmpty());
        if (block) {
            QCOMPARE(block->html(), html);
            // The second call checks that rendering leaves the block unchanged, so the html can be
            // asked for repeatedly.
            QCOMPARE(block->html(), html);
        }
    }

    void everyCatalogueTypeGivesABlock()
    {
        // A three-phase recording evaluated with its events statistics.
        NormBlockReport report;
        // The report takes over the record through the unique_ptr. It is built over empty norm
        // data, so the blocks must render without any measured values.
        report.set()->setAdditional(
            std::make_unique<ReportsDataAdditional>(Norms::NormData::empty()));
        // The range includes both ends, 0 and 48, which makes 49 types.
        for (int type = 0; type <= 48; ++type) {
            const std::unique_ptr<HtmlReportBlock> block = report.block(type);
            // QVERIFY2 leaves the slot on failure, so a null block is reported with its type
            // number and is not dereferenced on the next line.
            QVERIFY2(block, qPrintable(QString::number(type)));
            QVERIFY2(!block->html().isEmpty(), qPrintable(QString::number(type)));
        }
    }

    // Every type of the catalogue: its id and name, the class the factory makes, whether the block
    // keeps the control record it was made from, and the averaging the type presents its values
    // in.
    void catalogueRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("named");
        QTest::addColumn<BlockClass>("blockClass");
        // This column and the averaging column vary independently: type 10 keeps its record but
        // has no averaging, while type 36 has an averaging but keeps no record.
        QTest::addColumn<bool>("keepsControl");
        QTest::addColumn<int>("averaging");
        QTest::newRow("0 asymmetry")
            << 0 << int(Block_Asymmetry) << BlockClass(&typeid(HtmlReportAsymmetryBlock)) << true
            << int(Vtl15::Averaging_10min);
        // The beginning block carries no control record and has no averaging, like the ending and
        // the page break.
        QTest::newRow("1 beginning")
            << 1 << int(Block_Beginning) << BlockClass(&typeid(HtmlReportBeginningBlock)) << false
            << int(Vtl15::Averaging_Undefined);
        QTest::newRow("2 control signals")
            << 2 << int(Block_ControlSignals) << BlockClass(&typeid(HtmlReportControlSignalsBlock))
            << true << int(Vtl15::Averaging_10min);
        QTest::newRow("3 ending") << 3 << int(Block_Ending)
                                  << BlockClass(&typeid(HtmlReportEndingBlock)) << false
                                  << int(Vtl15::Averaging_Undefined);
        QTest::newRow("4 events") << 4 << int(Block_Events)
                                  << BlockClass(&typeid(HtmlReportEventsBlock)) << true
                                  << int(Vtl15::Averaging_Undefined);
        QTest::newRow("5 events statistics") << 5 << int(Block_EventsStatistics)
                                             << BlockClass(&typeid(HtmlReportEventsStatisticsBlock))
                                             << true << int(Vtl15::Averaging_Undefined);
        // Plt is presented in 120 minute values and Pst in 10 minute values. The same split holds
        // for the GOST pair 12 and 13 and for the micro-installation pair 24 and 25.
        QTest::newRow("6 flicker Plt")
            << 6 << int(Block_FlickerPlt) << BlockClass(&typeid(HtmlReportFlickerPltBlock)) << true
            << int(Vtl15::Averaging_120min);
        QTest::newRow("7 flicker Pst")
            << 7 << int(Block_FlickerPst) << BlockClass(&typeid(HtmlReportFlickerPstBlock)) << true
            << int(Vtl15::Averaging_10min);
        // The frequency block is the only one with 10 second values; the frequency plot, type 9,
        // and the GOST frequency deviation, type 14, both use 10 minutes.
        QTest::newRow("8 frequency")
            << 8 << int(Block_Frequency) << BlockClass(&typeid(HtmlReportFrequencyBlock)) << true
            << int(Vtl15::Averaging_10s);
        QTest::newRow("9 frequency plot")
            << 9 << int(Block_FrequencyPlot) << BlockClass(&typeid(HtmlReportFrequencyPlotBlock))
            << true << int(Vtl15::Averaging_10min);
        QTest::newRow("10 general information")
            << 10 << int(Block_GeneralInformation)
            << BlockClass(&typeid(HtmlReportGeneralInformationBlock)) << true
            << int(Vtl15::Averaging_Undefined);
        // Unlike the general information of type 10, the load study variant does not keep its
        // control record.
        QTest::newRow("11 general information of a load study")
            << 11 << int(Block_GeneralInformationLoadStudy)
            << BlockClass(&typeid(HtmlReportGeneralInformationLoadStudyBlock)) << false
            << int(Vtl15::Averaging_Undefined);
        QTest::newRow("12 GOST flicker Plt")
            << 12 << int(Block_GostFlickerPlt) << BlockClass(&typeid(HtmlReportGostFlickerPltBlock))
            << true << int(Vtl15::Averaging_120min);
        QTest::newRow("13 GOST flicker Pst")
            << 13 << int(Block_GostFlickerPst) << BlockClass(&typeid(HtmlReportGostFlickerPstBlock))
            << true << int(Vtl15::Averaging_10min);
        QTest::newRow("14 GOST frequency deviation")
            << 14 << int(Block_GostFrequencyDeviation)
            << BlockClass(&typeid(HtmlReportGostFrequencyDeviationBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("15 GOST harmonics list")
            << 15 << int(Block_GostHarmonicsList)
            << BlockClass(&typeid(HtmlReportGostHarmonicsListBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("16 GOST interharmonics list")
            << 16 << int(Block_GostInterharmonicsList)
            << BlockClass(&typeid(HtmlReportGostInterharmonicsListBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("17 GOST total harmonics")
            << 17 << int(Block_GostTotalHarmonics)
            << BlockClass(&typeid(HtmlReportGostTotalHarmonicsBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("18 GOST voltage deviation")
            << 18 << int(Block_GostVoltageDeviation)
            << BlockClass(&typeid(HtmlReportGostVoltageDeviationBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("19 GOST voltage failures")
            << 19 << int(Block_GostVoltageFailures)
            << BlockClass(&typeid(HtmlReportGostVoltageFailuresBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("20 GOST voltage interrupts")
            << 20 << int(Block_GostVoltageInterrupts)
            << BlockClass(&typeid(HtmlReportGostVoltageInterruptsBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("21 GOST voltage surge")
            << 21 << int(Block_GostVoltageSurge)
            << BlockClass(&typeid(HtmlReportGostVoltageSurgeBlock)) << true
            << int(Vtl15::Averaging_10min);
        // The GOST blocks run from 12 to 22, each with a class of its own, so a type mapped to the
        // ordinary unbalance block would fail here.
        QTest::newRow("22 GOST voltage unbalance")
            << 22 << int(Block_GostVoltageUnbalance)
            << BlockClass(&typeid(HtmlReportGostVoltageUnbalanceBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("23 micro-installation asymmetry")
            << 23 << int(Block_MicroAsymmetry)
            << BlockClass(&typeid(HtmlReportMicroinstallationsAsymmetryBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("24 micro-installation flicker Plt")
            << 24 << int(Block_MicroFlickerPlt)
            << BlockClass(&typeid(HtmlReportMicroinstallationsFlickerPltBlock)) << true
            << int(Vtl15::Averaging_120min);
        QTest::newRow("25 micro-installation flicker Pst")
            << 25 << int(Block_MicroFlickerPst)
            << BlockClass(&typeid(HtmlReportMicroinstallationsFlickerPstBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("26 micro-installation current harmonics")
            << 26 << int(Block_MicroCurrentHarmonics)
            << BlockClass(&typeid(HtmlReportMicroinstallationsCurrentHarmonicsBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("27 current harmonics")
            << 27 << int(Block_CurrentHarmonics)
            << BlockClass(&typeid(HtmlReportDoubleCurrentHarmonicsBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("28 voltage harmonics")
            << 28 << int(Block_VoltageHarmonics)
            << BlockClass(&typeid(HtmlReportDoubleVoltageHarmonicsBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("29 micro-installation power information")
            << 29 << int(Block_MicroPowerInformation)
            << BlockClass(&typeid(HtmlReportMicroinstallationsAdditionalInformationPowerBlock))
            << true << int(Vtl15::Averaging_10min);
        // Types 29 and 30 have separate classes. The class comparison is exact, so making one in
        // place of the other fails even if the two were related by inheritance.
        QTest::newRow("30 micro-installation power information for the curve")
            << 30 << int(Block_MicroPowerInformationForCurve)
            << BlockClass(
                   &typeid(HtmlReportMicroinstallationsAdditionalInformationPowerForCurveBlock))
            << true << int(Vtl15::Averaging_10min);
        QTest::newRow("31 micro-installation cos phi chart")
            << 31 << int(Block_MicroCosPhiChart)
            << BlockClass(&typeid(HtmlReportMicroinstallationsCosPhiChartBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("32 micro-installation Q(U) chart")
            << 32 << int(Block_MicroQuuChart)
            << BlockClass(&typeid(HtmlReportMicroinstallationsQuuChartBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("33 measurements statistics")
            << 33 << int(Block_MeasurementsStatistics)
            << BlockClass(&typeid(HtmlReportMeasurementsStatisticsBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("34 page break")
            << 34 << int(Block_PageBreak) << BlockClass(&typeid(HtmlReportPageBreakBlock)) << false
            << int(Vtl15::Averaging_Undefined);
        QTest::newRow("35 power information")
            << 35 << int(Block_PowerInformation)
            << BlockClass(&typeid(HtmlReportAdditionalInformationPowerBlock)) << true
            << int(Vtl15::Averaging_10min);
        // This is the one type with a real averaging whose block does not keep its control record,
        // in contrast to type 35.
        QTest::newRow("36 power information of the R26")
            << 36 << int(Block_PowerInformationR26)
            << BlockClass(&typeid(HtmlReportAdditionalInformationPowerOqtR26Block)) << false
            << int(Vtl15::Averaging_10min);
        QTest::newRow("37 power factor")
            << 37 << int(Block_PowerFactor) << BlockClass(&typeid(HtmlReportPowerFactorBlock))
            << true << int(Vtl15::Averaging_10min);
        // Keeps its record although the type has no standard averaging, as the two events blocks
        // do.
        QTest::newRow("38 RVC") << 38 << int(Block_Rvc) << BlockClass(&typeid(HtmlReportRVCblock))
                                << true << int(Vtl15::Averaging_Undefined);
        // Both tan phi types, 39 and 40, use 15 minute values; no other type in the table does.
        QTest::newRow("39 tan phi")
            << 39 << int(Block_Tangent) << BlockClass(&typeid(HtmlReportTangentBlock)) << true
            << int(Vtl15::Averaging_15min);
        QTest::newRow("40 tan phi of the R26")
            << 40 << int(Block_TangentR26)
            << BlockClass(&typeid(HtmlReportTangentFirstQuadrantOqtR26Block)) << true
            << int(Vtl15::Averaging_15min);
        QTest::newRow("41 TDD") << 41 << int(Block_Tdd)
                                << BlockClass(&typeid(HtmlReportDoubleTDDBlock)) << true
                                << int(Vtl15::Averaging_10min);
        QTest::newRow("42 title and logo")
            << 42 << int(Block_TitleAndLogo) << BlockClass(&typeid(HtmlReportTitleAndLogoBlock))
            << true << int(Vtl15::Averaging_Undefined);
        QTest::newRow("43 time plot")
            << 43 << int(Block_TimePlot) << BlockClass(&typeid(HtmlReportTimePlotBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("44 voltage")
            << 44 << int(Block_Voltage) << BlockClass(&typeid(HtmlReportVoltageBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("45 voltage harmonics information")
            << 45 << int(Block_VoltageHarmonicsInfo)
            << BlockClass(&typeid(HtmlReportVoltageHarmonicsInfoBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("46 phase-to-phase voltage")
            << 46 << int(Block_PhaseToPhaseVoltage)
            << BlockClass(&typeid(HtmlReportVoltagePhaseToPhaseBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("47 voltage percentile")
            << 47 << int(Block_VoltagePercentile)
            << BlockClass(&typeid(HtmlReportVoltagePercentileBlock)) << true
            << int(Vtl15::Averaging_10min);
        QTest::newRow("48 Chilean power parameters")
            << 48 << int(Block_ChilePowerParameters)
            << BlockClass(&typeid(HtmlReportChilePowerParametersBlock)) << true
            << int(Vtl15::Averaging_10min);
    }

    void catalogueRows()
    {
        QFETCH(int, type);
        QFETCH(int, named);
        QFETCH(BlockClass, blockClass);
        QFETCH(bool, keepsControl);
        QFETCH(int, averaging);
        // Ties each enumerator to its number. Inserting one in the middle of the enumeration would
        // shift those after it and fail here by name.
        QCOMPARE(named, type);
        QCOMPARE(int(HtmlReportBlockControlData::standardAveragingOfType(type)), averaging);
        NormBlockReport report;
        report.set()->setAdditional(
            std::make_unique<ReportsDataAdditional>(Norms::NormData::empty()));
        // A data averaging no standard averaging has, to tell the kept record from another.
        const std::unique_ptr<HtmlReportBlock> block = report.block(type, 3, 9);
        // Must come before typeid: applying typeid to a dereferenced null pointer throws
        // std::bad_typeid.
        QVERIFY(block);
        // The block is polymorphic, so typeid gives the class that was really made, not the
        // declared HtmlReportBlock. A class derived from the expected one would not pass.
        const std::type_info& made = typeid(*block);
        QVERIFY2(made == *blockClass, made.name());
        // This casts across the hierarchy: a block that keeps its record has
        // HtmlReportBlockControlData as another base. For the other blocks the cast answers null,
        // which is what the keepsControl column expects.
        const auto* kept = dynamic_cast<const HtmlReportBlockControlData*>(block.get());
        QCOMPARE(kept != nullptr, keepsControl);
        if (kept) {
            QCOMPARE(kept->blockType(), type);
            QCOMPARE(int(kept->standardAveraging()), averaging);
            // The 9 passed to the report has to arrive here unchanged. A record rebuilt from the
            // standard averaging of the type would show a different code.
            QCOMPARE(int(kept->dataAveraging()), 9);
        }
    }

    void placeholdersInOnePass_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("html");
        // Each value contains the key of the other. Replacing key after key would turn ##A## into
        // a(##B##) and then into a(b(##A##)); a single pass over the template stops at a(##B##).
        const Values crossed = {{QStringLiteral("##A##"), QStringLiteral("a(##B##)")},
                                {QStringLiteral("##B##"), QStringLiteral("b(##A##)")}};
        // A key inside an inserted value stays as it is, whichever key sorts first; a
        // placeholder without a key stays; repeats are all replaced.
        QTest::newRow("values holding keys")
            << "##A##|##B##|##A##|##C##" << crossed << "a(##B##)|b(##A##)|a(##B##)|##C##";
        QTest::newRow("keys are case-sensitive") << "##a##" << crossed << "##a##";
        // The four marks in the middle are shared out as the end of the first key and the start of
        // the second, so both are replaced.
        QTest::newRow("adjacent keys") << "##A####B##" << crossed << "a(##B##)b(##A##)";
        // No key starts at the first mark, so it is copied and the search moves on by one
        // character, where ##A## matches. The lone pair of marks later on stays as well.
        QTest::newRow("a stray mark before a key") << "###A## ## x" << crossed << "#a(##B##) ## x";
        // The leftmost match wins. ##A## is taken at the start and uses up its closing marks, so
        // the rest, B##, matches neither ##B## nor A##B, and the result is 1B##.
        QTest::newRow("a key that spans a key")
            << "##A##B##" << Values{{"##A##", "1"}, {"##B##", "2"}, {"A##B", "3"}} << "1B##";
        // Keys need no ## frame. Where two keys start at the same place the longer one is taken,
        // so %COLOR%S gives blue and not redS.
        QTest::newRow("keys without the frame, the longer first")
            << "<!-- X --> %COLOR% %COLOR%S"
            << Values{{"<!-- X -->", "x"}, {"%COLOR%", "red"}, {"%COLOR%S", "blue"}}
            << "x red blue";
        // With an empty map the template comes back as it is.
        QTest::newRow("no keys") << "##A##" << Values() << "##A##";
    }
    void placeholdersInOnePass()
    {
        QFETCH(QString, text);
        QFETCH(Values, values);
        QFETCH(QString, html);
        const TemplateBlock block(text, values);
        QCOMPARE(block.html(), html);
        // The html is the template after replacement and nothing more, so both ways must give the
        // same string.
        QCOMPARE(block.replacePlaceholders(text), html);
        // The test block does not override the scale, so this is the value of the base class.
        // QCOMPARE allows doubles a small relative difference.
        QCOMPARE(block.heightScale(), 0.782376502);
    }

    void standardAveraging_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("averaging");
        // The codes are plain numbers here, while catalogueRows uses the enumerators. A renumbered
        // enumerator would still pass there but fail here. Code 13 stands for 10 minutes.
        QTest::newRow("asymmetry") << 0 << 13;
        // 255 is the code for types without an averaging of their own.
        QTest::newRow("beginning") << 1 << 255;
        QTest::newRow("flicker Plt") << 6 << 17;
        // Code 7 is the 10 second averaging.
        QTest::newRow("frequency") << 8 << 7;
        QTest::newRow("RVC") << 38 << 255;
        QTest::newRow("tangent") << 39 << 14;
        QTest::newRow("title and logo") << 42 << 255;
        QTest::newRow("Chile") << 48 << 13;
        // Numbers on either side of the catalogue answer 255 as well, so a caller cannot tell them
        // from a type without averaging.
        QTest::newRow("outside") << 49 << 255;
        QTest::newRow("negative") << -1 << 255;
        QTest::newRow("GOST flicker Plt") << 12 << 17;
        QTest::newRow("micro-installation flicker Plt") << 24 << 17;
        QTest::newRow("tangent of the R26") << 40 << 14;
        QTest::newRow("events statistics") << 5 << 255;
        QTest::newRow("page break") << 34 << 255;
        QTest::newRow("power information of the R26") << 36 << 13;
    }

    void standardAveraging()
    {
        QFETCH(int, type);
        QFETCH(int, averaging);
        // The function is static and needs only the type number, so neither a report nor a record
        // is set up.
        QCOMPARE(int(HtmlReportBlockControlData::standardAveragingOfType(type)), averaging);
    }

    void controlRecordIsAValue()
    {
        // The arguments are block type, standard averaging, data averaging, power class and
        // options. The two averagings differ, 7 and 13, so the checks below would notice if they
        // were swapped.
        HtmlReportBlockControlData first(8, 7, 13, 3, {0});
        // The text begins with a space, so it can be put directly after a heading. Seconds use the
        // short unit and minutes the long one.
        QCOMPARE(first.standardAveragingText(), QStringLiteral(" 10 short_seconds"));
        QCOMPARE(first.dataAveragingText(), QStringLiteral(" 10 long_minutes"));
        // The options are changed in the copy only. If both records shared one list, the first
        // would show four options below instead of its single 0.
        HtmlReportBlockControlData copy = first;
        copy.setOptions({0, 0, 1, 0});
        QCOMPARE(first.options(), QList<quint8>{0});
        // The parentheses keep the preprocessor from splitting the braced list into several macro
        // arguments at its commas.
        QCOMPARE(copy.options(), (QList<quint8>{0, 0, 1, 0}));
        // Setting the options leaves the other copied fields as they were, here type 8 and power
        // class 3.
        QCOMPARE(copy.blockType(), 8);
        QCOMPARE(copy.powerClass(), 3);
    }
};

VTL_TEST_MAIN(TestHtmlReportBlockFactory)
#include "tst_htmlreportblockfactory.moc"
