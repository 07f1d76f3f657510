#include "HtmlReportBlockFactory.h"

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
#include "NormReportLogging.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

#include <exception>

namespace Reports {
namespace {

using BlockMaker = std::unique_ptr<HtmlReportBlock> (*)(const ReportsNorm*,
                                                        const HtmlReportBlockControlData&);

template <typename Block>
std::unique_ptr<HtmlReportBlock> makeWithoutControl(const ReportsNorm* norm,
                                                    const HtmlReportBlockControlData&)
{
    return std::make_unique<Block>(norm);
}

// A block that presents the data of its control record. A block whose data the evaluation did not
// leave in the data set gives no block, after a warning, rather than an exception that would end
// the program in the middle of showing the report.
template <typename Block>
std::unique_ptr<HtmlReportBlock> makeWithControl(const ReportsNorm* norm,
                                                 const HtmlReportBlockControlData& control)
{
    try {
        return std::make_unique<Block>(norm, control);
    } catch (const std::exception& error) {
        qWarning("unable to create the report block of type %d: %s", control.blockType(),
                 error.what());
        return nullptr;
    }
}

// The block classes of this build by block type.
const Vtl15::Vtl15CmgMap<int, BlockMaker>& makerTable()
{
    static const Vtl15::Vtl15CmgMap<int, BlockMaker> table =
        Vtl15::Vtl15CmgMap<int, BlockMaker>()
        << qMakePair(0, BlockMaker(&makeWithControl<HtmlReportAsymmetryBlock>))
        << qMakePair(1, BlockMaker(&makeWithoutControl<HtmlReportBeginningBlock>))
        << qMakePair(2, BlockMaker(&makeWithControl<HtmlReportControlSignalsBlock>))
        << qMakePair(3, BlockMaker(&makeWithoutControl<HtmlReportEndingBlock>))
        << qMakePair(4, BlockMaker(&makeWithControl<HtmlReportEventsBlock>))
        << qMakePair(5, BlockMaker(&makeWithControl<HtmlReportEventsStatisticsBlock>))
        << qMakePair(6, BlockMaker(&makeWithControl<HtmlReportFlickerPltBlock>))
        << qMakePair(7, BlockMaker(&makeWithControl<HtmlReportFlickerPstBlock>))
        << qMakePair(8, BlockMaker(&makeWithControl<HtmlReportFrequencyBlock>))
        << qMakePair(9, BlockMaker(&makeWithControl<HtmlReportFrequencyPlotBlock>))
        << qMakePair(10, BlockMaker(&makeWithControl<HtmlReportGeneralInformationBlock>))
        << qMakePair(11,
                     BlockMaker(&makeWithoutControl<HtmlReportGeneralInformationLoadStudyBlock>))
        << qMakePair(12, BlockMaker(&makeWithControl<HtmlReportGostFlickerPltBlock>))
        << qMakePair(13, BlockMaker(&makeWithControl<HtmlReportGostFlickerPstBlock>))
        << qMakePair(14, BlockMaker(&makeWithControl<HtmlReportGostFrequencyDeviationBlock>))
        << qMakePair(15, BlockMaker(&makeWithControl<HtmlReportGostHarmonicsListBlock>))
        << qMakePair(16, BlockMaker(&makeWithControl<HtmlReportGostInterharmonicsListBlock>))
        << qMakePair(17, BlockMaker(&makeWithControl<HtmlReportGostTotalHarmonicsBlock>))
        << qMakePair(18, BlockMaker(&makeWithControl<HtmlReportGostVoltageDeviationBlock>))
        << qMakePair(19, BlockMaker(&makeWithControl<HtmlReportGostVoltageFailuresBlock>))
        << qMakePair(20, BlockMaker(&makeWithControl<HtmlReportGostVoltageInterruptsBlock>))
        << qMakePair(21, BlockMaker(&makeWithControl<HtmlReportGostVoltageSurgeBlock>))
        << qMakePair(22, BlockMaker(&makeWithControl<HtmlReportGostVoltageUnbalanceBlock>))
        << qMakePair(23, BlockMaker(&makeWithControl<HtmlReportMicroinstallationsAsymmetryBlock>))
        << qMakePair(24, BlockMaker(&makeWithControl<HtmlReportMicroinstallationsFlickerPltBlock>))
        << qMakePair(25, BlockMaker(&makeWithControl<HtmlReportMicroinstallationsFlickerPstBlock>))
        << qMakePair(
               26, BlockMaker(&makeWithControl<HtmlReportMicroinstallationsCurrentHarmonicsBlock>))
        << qMakePair(27, BlockMaker(&makeWithControl<HtmlReportDoubleCurrentHarmonicsBlock>))
        << qMakePair(28, BlockMaker(&makeWithControl<HtmlReportDoubleVoltageHarmonicsBlock>))
        << qMakePair(
               29,
               BlockMaker(
                   &makeWithControl<HtmlReportMicroinstallationsAdditionalInformationPowerBlock>))
        << qMakePair(
               30,
               BlockMaker(&makeWithControl<
                          HtmlReportMicroinstallationsAdditionalInformationPowerForCurveBlock>))
        << qMakePair(31, BlockMaker(&makeWithControl<HtmlReportMicroinstallationsCosPhiChartBlock>))
        << qMakePair(32, BlockMaker(&makeWithControl<HtmlReportMicroinstallationsQuuChartBlock>))
        << qMakePair(33, BlockMaker(&makeWithControl<HtmlReportMeasurementsStatisticsBlock>))
        << qMakePair(34, BlockMaker(&makeWithoutControl<HtmlReportPageBreakBlock>))
        << qMakePair(35, BlockMaker(&makeWithControl<HtmlReportAdditionalInformationPowerBlock>))
        << qMakePair(
               36, BlockMaker(&makeWithoutControl<HtmlReportAdditionalInformationPowerOqtR26Block>))
        << qMakePair(37, BlockMaker(&makeWithControl<HtmlReportPowerFactorBlock>))
        << qMakePair(38, BlockMaker(&makeWithControl<HtmlReportRVCblock>))
        << qMakePair(39, BlockMaker(&makeWithControl<HtmlReportTangentBlock>))
        << qMakePair(40, BlockMaker(&makeWithControl<HtmlReportTangentFirstQuadrantOqtR26Block>))
        << qMakePair(41, BlockMaker(&makeWithControl<HtmlReportDoubleTDDBlock>))
        << qMakePair(42, BlockMaker(&makeWithControl<HtmlReportTitleAndLogoBlock>))
        << qMakePair(43, BlockMaker(&makeWithControl<HtmlReportTimePlotBlock>))
        << qMakePair(44, BlockMaker(&makeWithControl<HtmlReportVoltageBlock>))
        << qMakePair(45, BlockMaker(&makeWithControl<HtmlReportVoltageHarmonicsInfoBlock>))
        << qMakePair(46, BlockMaker(&makeWithControl<HtmlReportVoltagePhaseToPhaseBlock>))
        << qMakePair(47, BlockMaker(&makeWithControl<HtmlReportVoltagePercentileBlock>))
        << qMakePair(48, BlockMaker(&makeWithControl<HtmlReportChilePowerParametersBlock>));
    return table;
}

} // namespace

HtmlReportBlockFactory::HtmlReportBlockFactory(const ReportsNorm* reportsNorm)
    : m_reportsNorm(reportsNorm)
{
}

std::unique_ptr<HtmlReportBlock>
HtmlReportBlockFactory::create(const HtmlReportBlockControlData& control) const
{
    const int type = control.blockType();
    if (type < 0 || type > kLastBlockType)
        return nullptr;
    const auto maker = makerTable().constFind(type);
    if (maker == makerTable().constEnd()) {
        qCDebug(lcReportsNorm, "no block of type %d in this build", type);
        return nullptr;
    }
    return (*maker)(m_reportsNorm, control);
}

} // namespace Reports
