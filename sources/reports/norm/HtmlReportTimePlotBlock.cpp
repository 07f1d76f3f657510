/*
 * Decodes the time chart bytes of the load study, encodes them again as a base64 PNG with its
 * report height, and hands the result to the inherited fillWith(). Without a usable picture the
 * list stays empty, but title and description are still passed on.
 */
#include "HtmlReportTimePlotBlock.h"

#include "HtmlBlockEditing.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <cmath>

namespace Reports {

HtmlReportTimePlotBlock::HtmlReportTimePlotBlock(const ReportsNorm* reportsNorm,
                                                 const HtmlReportBlockControlData& control)
    : HtmlReportMeasurementsStatisticsBlock(reportsNorm, control, false)
{
    // Called here because the base constructor cannot reach this class's override.
    fillValues();
}

void HtmlReportTimePlotBlock::fillValues()
{
    const QByteArray chart =
        reportsNorm()->reportsData()->dataSet()->currentSamplesNec22087()->timeChartImage();
    QList<QPair<QString, QString>> images;
    const QImage image = QImage::fromData(chart);
    if (!image.isNull()) {
        // Written again as PNG, the form every picture of the report has.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG")) {
            // Rounded up to a whole unit: 301 pixels at a scale of 0.75 give 225.75, thus 226.
            images << qMakePair(QString::fromLatin1(bytes.toBase64()),
                                heightText(int(std::ceil(image.height() * heightScale()))));
        }
    } else if (!chart.isEmpty()) {
        // Missing chart data passes silently; bytes that do not decode are logged.
        qWarning("load study time chart is no picture");
    }
    fillWith(reportText("TIME PLOT"), reportText("The recorded currents over time."), images);
}

} // namespace Reports
