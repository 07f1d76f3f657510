#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15CprTariffs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class QFile;

namespace Vtl15 {

// The energy-cost report as HTML: title, the report header, the priced range, per tariff a table
// of its rates and the total, and its cost plot. On the GUI thread (the plots are drawn through
// the widgets' tariff plot).
class ReportsTariffsHtml
{
    Q_DECLARE_TR_FUNCTIONS(ReportsTariffsHtml)

public:
    // Plot picture size in pixels.
    static constexpr int kPlotWidthPx = 900;
    static constexpr int kPlotHeightPx = 320;

    ReportsTariffsHtml(const Vtl15CprTariffs& tariffs, const Reports::ReportAdditionalData& header);

    // Writes the logo (the header's company logo; nothing written when there is none) and the
    // cost plots of the C11, C12a and C22a tariffs as PNG into the four open files, and returns
    // the HTML, which refers to each image by QFileInfo(file).fileName() (the window puts the
    // files' folder on the browser's search paths; saved HTML lies beside its images). The plots
    // are drawn by the installed ReportsTariffsPlotRenderer. A null or unwritable file, or a plot
    // that could not be drawn, leaves its image out of the HTML.
    QString build(QFile* logo, QFile* plotC11, QFile* plotC12a, QFile* plotC22a) const;

private:
    Vtl15CprTariffs m_tariffs;
    Reports::ReportAdditionalData m_header;
};

} // namespace Vtl15
