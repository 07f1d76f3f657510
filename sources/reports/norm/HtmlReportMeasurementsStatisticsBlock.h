#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QList>
#include <QtCore/QPair>

#include <memory>
#include <vector>

namespace Reports {

class ReportsData;
class ReportsNormProbabilityPlot;

// The measurements statistics of a norm report: the probability pictures of the report's norm
// family (the share of measurements within tolerance per parameter), one under the other, each
// embedded as PNG with its height so that a page may break between two pictures.
class HtmlReportMeasurementsStatisticsBlock : public HtmlReportBlock,
                                              public HtmlReportBlockControlData
{
public:
    HtmlReportMeasurementsStatisticsBlock(const ReportsNorm* reportsNorm,
                                          const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

    // The plots of a norm kind, in report order (none for the NEC 220.87 kind and for an unknown
    // kind); the micro-installation plots present the given power class.
    static std::vector<std::unique_ptr<ReportsNormProbabilityPlot>>
    plotsForKind(ReportsData* reportsData, const QLocale& locale, int kind, int powerClass);
    // Each plot's picture as Base64 PNG text and its height text.
    QList<QPair<QString, QString>> plotImages() const;

protected:
    // For derived blocks that present other pictures under their own title.
    HtmlReportMeasurementsStatisticsBlock(const ReportsNorm* reportsNorm,
                                          const HtmlReportBlockControlData& control, bool fillNow);
    void fillValues() override;
    void fillWith(const QString& title, const QString& description,
                  const QList<QPair<QString, QString>>& images);
};

} // namespace Reports
