/*
 * Maps each block type to its averaging and to the function that creates the block. Two function
 * templates give the differing block constructors one common signature, so that a single table can
 * hold them all. The table is built at the first lookup and only read afterwards. A caller looks
 * up the row by type number, tests it for null, and calls its maker with the report builder and a
 * control record; the result may be null as well.
 */
#include "HtmlReportBlockCatalogue.h"

#include "HtmlReportAdditionalInformationPowerBlock.h"
#include "HtmlReportAsymmetryBlock.h"
#include "HtmlReportBeginningBlock.h"
#include "HtmlReportBlockControlData.h"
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
#include "Vtl15CmgMap.h"

#include <exception>

namespace Reports {
namespace {

// A block made from the report builder alone; its control record is not used.
template <typename Block>
std::unique_ptr<HtmlReportBlock> makeWithoutControl(const ReportsNorm* norm,
                                                    const HtmlReportBlockControlData&)
{
    // The control parameter exists only so that this function fits the same BlockMaker type as
    // makeWithControl. Nothing is caught here, so an exception from the constructor reaches the
    // caller.
    return std::make_unique<Block>(norm);
}

// A block that presents the data of its control record. A block whose data the evaluation did not
// leave in the data set gives no block, after a warning, rather than an exception that would end
// the program in the middle of showing the report.
template <typename Block>
std::unique_ptr<HtmlReportBlock> makeWithControl(const ReportsNorm* norm,
                                                 const HtmlReportBlockControlData& control)
{
    // The try encloses the construction because blocks such as the unbalance table read the data
    // set and fill their values in the constructor, not in html. Only exceptions derived from
    // std::exception are turned into a null result; others pass through.
    try {
        // The pointer converts to one of the base class, whose virtual destructor lets the caller
        // delete the block without knowing its type. If the constructor throws, the language
        // destroys the parts already built and frees the memory.
        return std::make_unique<Block>(norm, control);
    } catch (const std::exception& error) {
        // The type in the message is that of the control record, not the key under which the row
        // was found, so the record must carry the right type for the warning to help.
        qWarning("unable to create the report block of type %d: %s", control.blockType(),
                 error.what());
        // Callers have to test for null before they use or store the block.
        return nullptr;
    }
}

// Makes one key and value pair of the table. The key is a plain int, matching the lookup by type
// number, and the averaging is narrowed to quint8, so its enumerators must fit in 0 to 255.
QPair<int, BlockCatalogueRow> row(BlockType type, Vtl15::Averaging averaging, BlockMaker maker)
{
    return qMakePair(int(type), BlockCatalogueRow{quint8(averaging), maker});
}

using Vtl15::Averaging_10min;
using Vtl15::Averaging_10s;
using Vtl15::Averaging_120min;
using Vtl15::Averaging_15min;
using Vtl15::Averaging_Undefined;

// The table is a function-local static: it is built once at first use, with the initialization
// guarded by the language against concurrent first calls, and it lives to the end of the program.
// Nothing may change it later, since pointers to its rows are handed out.
const Vtl15::Vtl15CmgMap<int, BlockCatalogueRow>& catalogue()
{
    // Each type has one row. The wrapper must fit the constructor: makeWithoutControl for a block
    // that takes only the report builder, makeWithControl for one that also takes the record; a
    // mismatch does not compile. Averaging_Undefined marks blocks not tied to one averaging
    // period, such as events and page breaks. The averaging is not passed to the maker: the
    // unbalance block, for example, reads it from its control record. The OQT-R26 power block sets
    // ten minutes itself, so a change to its row alone would not alter its values.
    static const Vtl15::Vtl15CmgMap<int, BlockCatalogueRow> table =
        Vtl15::Vtl15CmgMap<int, BlockCatalogueRow>()
        << row(Block_Asymmetry, Averaging_10min, &makeWithControl<HtmlReportAsymmetryBlock>)
        << row(Block_Beginning, Averaging_Undefined, &makeWithoutControl<HtmlReportBeginningBlock>)
        << row(Block_ControlSignals, Averaging_10min,
               &makeWithControl<HtmlReportControlSignalsBlock>)
        << row(Block_Ending, Averaging_Undefined, &makeWithoutControl<HtmlReportEndingBlock>)
        << row(Block_Events, Averaging_Undefined, &makeWithControl<HtmlReportEventsBlock>)
        << row(Block_EventsStatistics, Averaging_Undefined,
               &makeWithControl<HtmlReportEventsStatisticsBlock>)
        << row(Block_FlickerPlt, Averaging_120min, &makeWithControl<HtmlReportFlickerPltBlock>)
        << row(Block_FlickerPst, Averaging_10min, &makeWithControl<HtmlReportFlickerPstBlock>)
        << row(Block_Frequency, Averaging_10s, &makeWithControl<HtmlReportFrequencyBlock>)
        << row(Block_FrequencyPlot, Averaging_10min, &makeWithControl<HtmlReportFrequencyPlotBlock>)
        << row(Block_GeneralInformation, Averaging_Undefined,
               &makeWithControl<HtmlReportGeneralInformationBlock>)
        << row(Block_GeneralInformationLoadStudy, Averaging_Undefined,
               &makeWithoutControl<HtmlReportGeneralInformationLoadStudyBlock>)
        << row(Block_GostFlickerPlt, Averaging_120min,
               &makeWithControl<HtmlReportGostFlickerPltBlock>)
        << row(Block_GostFlickerPst, Averaging_10min,
               &makeWithControl<HtmlReportGostFlickerPstBlock>)
        << row(Block_GostFrequencyDeviation, Averaging_10min,
               &makeWithControl<HtmlReportGostFrequencyDeviationBlock>)
        << row(Block_GostHarmonicsList, Averaging_10min,
               &makeWithControl<HtmlReportGostHarmonicsListBlock>)
        << row(Block_GostInterharmonicsList, Averaging_10min,
               &makeWithControl<HtmlReportGostInterharmonicsListBlock>)
        << row(Block_GostTotalHarmonics, Averaging_10min,
               &makeWithControl<HtmlReportGostTotalHarmonicsBlock>)
        << row(Block_GostVoltageDeviation, Averaging_10min,
               &makeWithControl<HtmlReportGostVoltageDeviationBlock>)
        << row(Block_GostVoltageFailures, Averaging_10min,
               &makeWithControl<HtmlReportGostVoltageFailuresBlock>)
        << row(Block_GostVoltageInterrupts, Averaging_10min,
               &makeWithControl<HtmlReportGostVoltageInterruptsBlock>)
        << row(Block_GostVoltageSurge, Averaging_10min,
               &makeWithControl<HtmlReportGostVoltageSurgeBlock>)
        << row(Block_GostVoltageUnbalance, Averaging_10min,
               &makeWithControl<HtmlReportGostVoltageUnbalanceBlock>)
        << row(Block_MicroAsymmetry, Averaging_10min,
               &makeWithControl<HtmlReportMicroinstallationsAsymmetryBlock>)
        << row(Block_MicroFlickerPlt, Averaging_120min,
               &makeWithControl<HtmlReportMicroinstallationsFlickerPltBlock>)
        << row(Block_MicroFlickerPst, Averaging_10min,
               &makeWithControl<HtmlReportMicroinstallationsFlickerPstBlock>)
        << row(Block_MicroCurrentHarmonics, Averaging_10min,
               &makeWithControl<HtmlReportMicroinstallationsCurrentHarmonicsBlock>)
        << row(Block_CurrentHarmonics, Averaging_10min,
               &makeWithControl<HtmlReportDoubleCurrentHarmonicsBlock>)
        << row(Block_VoltageHarmonics, Averaging_10min,
               &makeWithControl<HtmlReportDoubleVoltageHarmonicsBlock>)
        << row(Block_MicroPowerInformation, Averaging_10min,
               &makeWithControl<HtmlReportMicroinstallationsAdditionalInformationPowerBlock>)
        << row(Block_MicroPowerInformationForCurve, Averaging_10min,
               &makeWithControl<
                   HtmlReportMicroinstallationsAdditionalInformationPowerForCurveBlock>)
        << row(Block_MicroCosPhiChart, Averaging_10min,
               &makeWithControl<HtmlReportMicroinstallationsCosPhiChartBlock>)
        << row(Block_MicroQuuChart, Averaging_10min,
               &makeWithControl<HtmlReportMicroinstallationsQuuChartBlock>)
        << row(Block_MeasurementsStatistics, Averaging_10min,
               &makeWithControl<HtmlReportMeasurementsStatisticsBlock>)
        << row(Block_PageBreak, Averaging_Undefined, &makeWithoutControl<HtmlReportPageBreakBlock>)
        << row(Block_PowerInformation, Averaging_10min,
               &makeWithControl<HtmlReportAdditionalInformationPowerBlock>)
        << row(Block_PowerInformationR26, Averaging_10min,
               &makeWithoutControl<HtmlReportAdditionalInformationPowerOqtR26Block>)
        << row(Block_PowerFactor, Averaging_10min, &makeWithControl<HtmlReportPowerFactorBlock>)
        << row(Block_Rvc, Averaging_Undefined, &makeWithControl<HtmlReportRVCblock>)
        << row(Block_Tangent, Averaging_15min, &makeWithControl<HtmlReportTangentBlock>)
        << row(Block_TangentR26, Averaging_15min,
               &makeWithControl<HtmlReportTangentFirstQuadrantOqtR26Block>)
        << row(Block_Tdd, Averaging_10min, &makeWithControl<HtmlReportDoubleTDDBlock>)
        << row(Block_TitleAndLogo, Averaging_Undefined,
               &makeWithControl<HtmlReportTitleAndLogoBlock>)
        << row(Block_TimePlot, Averaging_10min, &makeWithControl<HtmlReportTimePlotBlock>)
        << row(Block_Voltage, Averaging_10min, &makeWithControl<HtmlReportVoltageBlock>)
        << row(Block_VoltageHarmonicsInfo, Averaging_10min,
               &makeWithControl<HtmlReportVoltageHarmonicsInfoBlock>)
        << row(Block_PhaseToPhaseVoltage, Averaging_10min,
               &makeWithControl<HtmlReportVoltagePhaseToPhaseBlock>)
        << row(Block_VoltagePercentile, Averaging_10min,
               &makeWithControl<HtmlReportVoltagePercentileBlock>)
        << row(Block_ChilePowerParameters, Averaging_10min,
               &makeWithControl<HtmlReportChilePowerParametersBlock>);
    // Returned by reference, so that every caller sees the same map and no lookup copies it.
    return table;
}

} // namespace

// Gives null for a number without a row, which the caller must test. For Block_FlickerPlt it gives
// the row with Averaging_120min and the maker of HtmlReportFlickerPltBlock.
const BlockCatalogueRow* blockCatalogueRow(int blockType)
{
    // constFind leaves the table as it is when the type is unknown. The comparison with constEnd
    // is valid because both calls of catalogue return the same map.
    const auto found = catalogue().constFind(blockType);
    // The pointer leads into the static table: the caller does not own it, must not delete it and
    // may keep it while the program runs.
    return found == catalogue().constEnd() ? nullptr : &found.value();
}

} // namespace Reports
