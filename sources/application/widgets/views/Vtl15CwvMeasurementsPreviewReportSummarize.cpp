/*
 * Turns a table reader and an analysis context into a summary report and puts it on screen in two
 * separate steps. The generate step wraps the reader in one calculated summary, puts HTML, text
 * and raw forms over it, and returns them bundled in a generator without touching any window. The
 * show step takes such a generator, null included, and gives it a new window. The two steps share
 * no member state, so the caller carries the generator from one to the other.
 */
#include "Vtl15CwvMeasurementsPreviewReportSummarize.h"

#include "ReportsUserGeneratorGui.h"
#include "Vtl15CmaAggregatedDataSummarizeCalculated.h"
#include "Vtl15CmaAggregatedDataSummarizeHtml.h"
#include "Vtl15CmaAggregatedDataSummarizeRaw.h"
#include "Vtl15CmaAggregatedDataSummarizeTxt.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwiReportSummarize.h"
#include "Vtl15CwvMeasurementsPreviewReportUser.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IwvReportScreens.h"

namespace Vtl15 {

Vtl15CwvMeasurementsPreviewReportSummarize::Vtl15CwvMeasurementsPreviewReportSummarize(
    QObject* parent)
    : QObject(parent)
{
}

Vtl15CwvMeasurementsPreviewReportSummarize::~Vtl15CwvMeasurementsPreviewReportSummarize() = default;

bool Vtl15CwvMeasurementsPreviewReportSummarize::isIdle() const
{
    return m_statuses.isIdle();
}

std::shared_ptr<ReportsUserGeneratorGui> Vtl15CwvMeasurementsPreviewReportSummarize::generate(
    const std::shared_ptr<Vtl15IestTableReader>& reader,
    const QSharedPointer<Vtl15CmaAnalysisContex>& context,
    const Reports::ReportAdditionalData& header, const QLocale& locale, int powerPrefixCode,
    int energyPrefixCode, bool harmonicsAbsolute)
{
    // Tested in this order because the archiver is reached through the context; the null returned
    // here makes show do nothing.
    if (!reader || !context || !context->archiver())
        return nullptr;
    const Vtl15IeaArchiver& archive = *context->archiver();
    const int method = Vtl15CwvMeasurementsPreviewReportUser::passivePowerMethod(archive);
    const Vtl15CpaSelection& selection = *context->selection();
    // One calculated object serves all three forms, so they share the same source data and time
    // shift.
    auto calculated = std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(
        reader, selection.timeShift(), selection.timeShiftMode());
    auto html = std::make_shared<Vtl15CmaAggregatedDataSummarizeHtml>(
        calculated, method, powerPrefixCode, energyPrefixCode, harmonicsAbsolute);
    auto text = std::make_shared<Vtl15CmaAggregatedDataSummarizeTxt>(
        calculated, method, powerPrefixCode, energyPrefixCode, harmonicsAbsolute);
    auto raw = std::make_shared<Vtl15CmaAggregatedDataSummarizeRaw>(
        calculated, method, powerPrefixCode, energyPrefixCode, harmonicsAbsolute);
    return std::make_shared<ReportsUserGeneratorGui>(
        html, text, raw, Vtl15CwvMeasurementsPreviewReportUser::userRecord(archive), header,
        locale);
}

void Vtl15CwvMeasurementsPreviewReportSummarize::show(
    QWidget* parent, const std::shared_ptr<ReportsUserGeneratorGui>& generator, bool newWindow)
{
    if (!generator)
        return;
    auto* window = new Vtl15CwiReportSummarize(parent);
    m_statuses.watchReport(window);
    window->setGenerator(generator, Vtl15CwiReportUser::ReportKind_Measurements);
    Vtl15IwvReportScreens* screens = Vtl15IwvReportScreens::installed();
    // An empty screen or a refused placement takes the same path: with newWindow true or false,
    // the window is deleted here and no preview starts.
    if (!screens || !screens->placeReport(window, newWindow, QSize())) {
        delete window;
        return;
    }
    // Comes last, once the window has its generator and its place.
    window->showPreview();
}

} // namespace Vtl15
