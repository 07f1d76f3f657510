#pragma once

#include "HtmlReportBlock.h"

namespace Reports {

// The general information of a load study (NEC 220.87): the recording's period, averaging and
// mains system, the two currents given to the study and its result, the largest demand of the
// recording as the text the block keeps.
class HtmlReportGeneralInformationLoadStudyBlock final : public HtmlReportBlock
{
public:
    explicit HtmlReportGeneralInformationLoadStudyBlock(const ReportsNorm* reportsNorm);

    QString htmlTemplate() const override;
    QString html() const override;

    QString resultText() const { return m_resultText; }

protected:
    void fillValues() override;

private:
    QString m_resultText;
};

} // namespace Reports
