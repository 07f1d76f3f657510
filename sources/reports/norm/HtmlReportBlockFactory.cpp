#include "HtmlReportBlockFactory.h"

#include "HtmlReportBlockControlData.h"
#include "HtmlReportChilePowerParametersBlock.h"
#include "HtmlReportEndingBlock.h"
#include "HtmlReportGeneralInformationBlock.h"
#include "HtmlReportPageBreakBlock.h"
#include "NormReportLogging.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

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

template <typename Block>
std::unique_ptr<HtmlReportBlock> makeWithControl(const ReportsNorm* norm,
                                                 const HtmlReportBlockControlData& control)
{
    return std::make_unique<Block>(norm, control);
}

// The block classes of this build by block type.
const Vtl15::Vtl15CmgMap<int, BlockMaker>& makerTable()
{
    static const Vtl15::Vtl15CmgMap<int, BlockMaker> table = Vtl15::Vtl15CmgMap<int, BlockMaker>()
        << qMakePair(3, BlockMaker(&makeWithoutControl<HtmlReportEndingBlock>))
        << qMakePair(10, BlockMaker(&makeWithControl<HtmlReportGeneralInformationBlock>))
        << qMakePair(34, BlockMaker(&makeWithoutControl<HtmlReportPageBreakBlock>))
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
