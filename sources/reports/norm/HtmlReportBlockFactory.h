#pragma once

#include <memory>

namespace Reports {

class HtmlReportBlock;
class HtmlReportBlockControlData;
class ReportsNorm;

// Creates the block of a control record's block type (0 to 48, the rows of
// HtmlReportBlockCatalogue) for one report builder, which it keeps without owning. A type outside
// the catalogue gives no block (with a debug line of "vtl.reports.norm").
class HtmlReportBlockFactory
{
public:
    explicit HtmlReportBlockFactory(const ReportsNorm* reportsNorm);
    virtual ~HtmlReportBlockFactory() = default;

    // The caller owns the block; null when there is none for the type.
    std::unique_ptr<HtmlReportBlock> create(const HtmlReportBlockControlData& control) const;

private:
    const ReportsNorm* m_reportsNorm = nullptr;
};

} // namespace Reports
