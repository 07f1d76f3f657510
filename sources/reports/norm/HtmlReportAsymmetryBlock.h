#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The voltage unbalance table of a norm report: the negative-sequence factor U2/U1 against its
// tolerance (the share of values within it and the largest value), the band that all values
// must meet when the norm has one, and the zero-sequence factor U0/U1 when the norm limits it.
class HtmlReportAsymmetryBlock : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportAsymmetryBlock(const ReportsNorm* reportsNorm,
                             const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The template without the rows of the bands the norm does not have.
    QString html() const override;

protected:
    // The titles of the table and of its rows (msgids; the share rows take the required share).
    struct UnbalanceTexts
    {
        const char* title;
        const char* negativeShare;
        const char* negativeAll;
        const char* zeroShare;
        const char* negativeValue;
        const char* zeroValue;
    };

    // The sentence under the title: the criterion of the negative-sequence factor, or the
    // percentile and maximum of U0/U1 that a micro-installation report shows.
    enum class Description {
        Criterion,
        Percentile
    };

    // The texts of the ordinary and the micro-installation tables.
    static const UnbalanceTexts kUnbalanceTexts;

    HtmlReportAsymmetryBlock(const ReportsNorm* reportsNorm,
                             const HtmlReportBlockControlData& control, const UnbalanceTexts& texts,
                             Description description = Description::Criterion);
    void fillValues() override;

private:
    UnbalanceTexts m_texts;
    Description m_description = Description::Criterion;
};

// The unbalance table of a GOST report: the negative-sequence factor K2U and the zero-sequence
// factor K0U against their normal and maximum limits, with the shares of values outside them.
class HtmlReportGostVoltageUnbalanceBlock final : public HtmlReportAsymmetryBlock
{
public:
    HtmlReportGostVoltageUnbalanceBlock(const ReportsNorm* reportsNorm,
                                        const HtmlReportBlockControlData& control);
    QString htmlTemplate() const override;
};

} // namespace Reports

namespace Reports {

// The voltage unbalance table of a micro-installation report, for the power class of its block,
// described by the U0/U1 percentile its norm asks for.
class HtmlReportMicroinstallationsAsymmetryBlock final : public HtmlReportAsymmetryBlock
{
public:
    HtmlReportMicroinstallationsAsymmetryBlock(const ReportsNorm* reportsNorm,
                                               const HtmlReportBlockControlData& control);
};

} // namespace Reports
