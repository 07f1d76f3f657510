#pragma once

#include <memory>

namespace Reports {

class HtmlReportBlock;
class HtmlReportBlockControlData;
class ReportsNorm;

// Creates the block of a control record's block type (0 to 48) for one report builder, which it
// keeps without owning. Types whose block class this build does not have give no block (with a
// debug line of "vtl.reports.norm"), as do types outside the catalogue.
class HtmlReportBlockFactory
{
public:
    static constexpr int kLastBlockType = 48;

    explicit HtmlReportBlockFactory(const ReportsNorm* reportsNorm);
    virtual ~HtmlReportBlockFactory() = default;

    // The caller owns the block; null when there is none for the type.
    std::unique_ptr<HtmlReportBlock> create(const HtmlReportBlockControlData& control) const;

private:
    const ReportsNorm* m_reportsNorm = nullptr;
};

} // namespace Reports
