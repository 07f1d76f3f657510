#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15CwgReportStatusList.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>

#include <memory>

class QWidget;

namespace Vtl15 {

class ReportsUserGeneratorGui;
class Vtl15CmaAnalysisContex;
class Vtl15IestTableReader;

// The measurements preview's quick summary table: builds the daily minimum and maximum summary
// of the reader's columns and shows it in a summary window of a report screen. Keeps a watcher
// of every window it opened. A child of its preview. GUI thread.
class Vtl15CwvMeasurementsPreviewReportSummarize : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CwvMeasurementsPreviewReportSummarize(QObject* parent = nullptr);
    ~Vtl15CwvMeasurementsPreviewReportSummarize() override;

    // The generator over the summary's HTML, text and raw forms; null without reader or context.
    std::shared_ptr<ReportsUserGeneratorGui>
    generate(const std::shared_ptr<Vtl15IestTableReader>& reader,
             const QSharedPointer<Vtl15CmaAnalysisContex>& context,
             const Reports::ReportAdditionalData& header, const QLocale& locale,
             int powerPrefixCode, int energyPrefixCode, bool harmonicsAbsolute);
    // Shows the summary in a new summary window, in a report screen (a new one when newWindow is
    // set), and starts its preview. Nothing when no screen can be opened.
    void show(QWidget* parent, const std::shared_ptr<ReportsUserGeneratorGui>& generator,
              bool newWindow);
    // No watched window is generating.
    bool isIdle() const;

private:
    Vtl15CwgReportStatusList m_statuses;
};

} // namespace Vtl15
