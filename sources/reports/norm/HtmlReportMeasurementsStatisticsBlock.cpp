/*
 * Places the probability plots of a norm report in an HTML table as embedded PNG pictures. The
 * report kind of the data set decides in plotsForKind which plots are made; plotImages draws and
 * encodes them, and fillWith writes them with the head texts into the placeholder map. Most kinds
 * handled here have one plot from a table, while the microinstallation and IEEE 519 kinds put
 * together several. The normal constructor does this work at once, and a second one can leave it
 * out.
 */
#include "HtmlReportMeasurementsStatisticsBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "NormReportKind.h"
#include "ReportTexts.h"
#include "ReportsChileNormProbabilityPlot.h"
#include "ReportsData.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataSet.h"
#include "ReportsEcuadorianNormProbabilityPlot.h"
#include "ReportsGostNormProbabilityPlot.h"
#include "ReportsIEEE519NormProbabilityPlot.h"
#include "ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot.h"
#include "ReportsMicroinstallationsNormProbabilityStandardAverangePlot.h"
#include "ReportsNorm.h"
#include "ReportsTypicalNormProbabilityPlot.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <QtGui/QImage>

#include <cmath>
#include <stdexcept>

namespace Reports {
namespace {

constexpr int kColumns = 1;
// The IEEE 519 pictures: the record of the whole period, one per evaluated day of the daily
// record, and the current-only record.
constexpr int kIeeeWholeKey = 0;
constexpr int kIeeeDailyKey = 2;

using PlotMaker = std::unique_ptr<ReportsNormProbabilityPlot> (*)(ReportsData*, const QLocale&);

// Gives the constructors of different plot classes one function type, so that their addresses fit
// in a single table; the result converts to a pointer to the base class.
template <typename Plot>
std::unique_ptr<ReportsNormProbabilityPlot> makePlot(ReportsData* data, const QLocale& locale)
{
    return std::make_unique<Plot>(data, locale);
}

QPair<int, PlotMaker> family(NormReportKind kind, PlotMaker maker)
{
    return qMakePair(int(kind), maker);
}

// The norm kinds whose report has the one picture of its norm family.
const Vtl15::Vtl15CmgMap<int, PlotMaker>& familyTable()
{
    // Filled on the first call and kept from then on. Kinds that need several plots, or the power
    // class, are not entered here, because a maker takes just data and locale and returns one
    // plot.
    static const Vtl15::Vtl15CmgMap<int, PlotMaker> table = Vtl15::Vtl15CmgMap<int, PlotMaker>()
        << family(NormKind_FrequencyNoSync, &makePlot<ReportsTypicalNormProbabilityPlot>)
        << family(NormKind_LimitsNotSpecified, &makePlot<ReportsTypicalNormProbabilityPlot>)
        << family(NormKind_Gost, &makePlot<ReportsGostNormProbabilityPlot>)
        << family(NormKind_ExtendedVoltageHarmonics, &makePlot<ReportsTypicalNormProbabilityPlot>)
        << family(NormKind_ExtendedVoltageHarmonicsThresholds,
                  &makePlot<ReportsTypicalNormProbabilityPlot>)
        << family(NormKind_VoltagePercentile, &makePlot<ReportsTypicalNormProbabilityPlot>)
        << family(NormKind_FrequencyInterval, &makePlot<ReportsChileNormProbabilityPlot>)
        << family(NormKind_OddHarmonicsLimits, &makePlot<ReportsChileNormProbabilityPlot>)
        << family(NormKind_MoldovanGost, &makePlot<ReportsGostNormProbabilityPlot>)
        << family(NormKind_Ecuadorian, &makePlot<ReportsEcuadorianNormProbabilityPlot>);
    return table;
}

// The evaluated days of the daily current-harmonics record; 0 when the evaluation left none.
int ieeeDailyCount(const ReportsDataSet& set)
{
    // A null record and an out_of_range exception both count as no days, so the report goes on
    // without daily pictures; other exceptions pass through to the caller.
    try {
        const ReportsDataCurrentHarmonics* daily = set.currentHarmonics(kIeeeDailyKey);
        return daily ? daily->dayCount() : 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

QString imageRows(const QList<QPair<QString, QString>>& images)
{
    QString rows;
    for (int index = 0; index < images.size(); ++index) {
        // The base64 text can be put in first, as its alphabet has no percent sign that the
        // following arg calls could take for a place marker. Markers are numbered from 04 with two
        // digits: the second picture gets 05.
        rows += QStringLiteral("<tr><td align=\"center\"><img src=\"data:image/png;base64, %1\" "
                               "alt=\"measurements\"/></td></tr><!-- PAGE_BREAK_LITE_%2=%3 -->")
                    .arg(images.at(index).first)
                    .arg(index + 4, 2, 10, QLatin1Char('0'))
                    .arg(images.at(index).second);
    }
    return rows;
}

} // namespace

// Delegates with fillNow set, so the object has its pictures as soon as it is built.
HtmlReportMeasurementsStatisticsBlock::HtmlReportMeasurementsStatisticsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportMeasurementsStatisticsBlock(reportsNorm, control, true)
{
}

HtmlReportMeasurementsStatisticsBlock::HtmlReportMeasurementsStatisticsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control, bool fillNow)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // The call runs this class's fillValues even when a derived object is being built. Passing
    // false avoids drawing these plots and leaves the values to be filled later.
    if (fillNow)
        fillValues();
}

QString HtmlReportMeasurementsStatisticsBlock::htmlTemplate() const
{
    // The number of pictures varies, so the shared template has one placeholder for all their
    // rows, and each row brings its own page break marker.
    static const QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->")
        + reportTableStart() + reportHeadRows(kColumns) + QStringLiteral("##IMAGE_ROWS##")
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_99=016 -->");
    return text;
}

// The order of the returned plots is the order of the pictures in the report. The caller owns the
// plots; a kind that no branch handles gives an empty list.
std::vector<std::unique_ptr<ReportsNormProbabilityPlot>>
HtmlReportMeasurementsStatisticsBlock::plotsForKind(ReportsData* reportsData, const QLocale& locale,
                                                    int kind, int powerClass)
{
    std::vector<std::unique_ptr<ReportsNormProbabilityPlot>> plots;
    const auto family = familyTable().constFind(kind);
    if (family != familyTable().constEnd()) {
        // The iterator yields the stored function pointer, which is called to make the single
        // plot.
        plots.push_back((*family)(reportsData, locale));
    } else if (kind == NormKind_Nec22087) {
        // Logs a warning and leaves the list empty, so the table has no picture rows.
        qWarning("no generatePlotImage for NEC22087");
    } else if (kind == NormKind_Microinstallations) {
        // Built outside the table because both plots also take the power class; the standard
        // averaging comes before the additional one.
        plots.push_back(
            std::make_unique<ReportsMicroinstallationsNormProbabilityStandardAverangePlot>(
                reportsData, locale, powerClass));
        plots.push_back(
            std::make_unique<ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot>(
                reportsData, locale, powerClass));
    } else if (kind == NormKind_Ieee519) {
        // The whole period comes first, then the evaluated days, then the current-only record.
        // Three days give 1 + 3 + 1 = 5 plots, and no days leave two.
        plots.push_back(std::make_unique<ReportsIEEE519NormProbabilityPlot>(reportsData, locale,
                                                                            kIeeeWholeKey, 0));
        const int days = ieeeDailyCount(*reportsData->dataSet());
        for (int day = 0; day < days; ++day) {
            plots.push_back(std::make_unique<ReportsIEEE519NormProbabilityPlot>(
                reportsData, locale, kIeeeDailyKey, day));
        }
        plots.push_back(std::make_unique<ReportsIEEE519NormProbabilityPlot>(
            reportsData, locale, ReportsIEEE519NormProbabilityPlot::kCurrentOnlyKey, 0));
    }
    return plots;
}

QList<QPair<QString, QString>> HtmlReportMeasurementsStatisticsBlock::plotImages() const
{
    const ReportsNorm& norm = *reportsNorm();
    QList<QPair<QString, QString>> images;
    const auto plots = plotsForKind(norm.reportsData(), norm.locale(),
                                    norm.reportsData()->dataSet()->reportKind(), powerClass());
    for (const auto& plot : plots) {
        // Any nonzero widePlots setting asks for the wide form of the picture.
        const QImage image = plot->generatePlotImage(norm.widePlots() != 0);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QString text;
        // The PNG is written to memory, into bytes, and no file is involved. If opening or saving
        // fails, the text stays empty but the picture keeps its entry and its row.
        if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"))
            text = QString::fromLatin1(bytes.toBase64());
        // Scaled height is rounded up, so the marker does not state less than the picture needs:
        // 301 at a scale of 0.5 is 150.5 and becomes 151.
        images << qMakePair(text, heightText(int(std::ceil(image.height() * heightScale()))));
    }
    return images;
}

void HtmlReportMeasurementsStatisticsBlock::fillValues()
{
    fillWith(reportText("MEASUREMENTS STATISTICS") + standardAveragingText(),
             reportText("The graph shows the share of measurements within tolerance of each "
                        "parameter."),
             plotImages());
}

void HtmlReportMeasurementsStatisticsBlock::fillWith(const QString& title,
                                                     const QString& description,
                                                     const QList<QPair<QString, QString>>& images)
{
    // Starts from an empty map and assigns it at the end, so a repeated call leaves nothing of the
    // earlier pictures behind.
    QMap<QString, QString> values;
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##IMAGE_ROWS##"), imageRows(images));
    mutableValues() = values;
}

} // namespace Reports
