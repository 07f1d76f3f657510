#pragma once

#include "ReportAdditionalData.h"
#include "ReportsDataUser.h"
#include "Vtl15CwgReportStatusList.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>

#include <memory>

class QWidget;

namespace Vtl15 {

class ReportsUserGeneratorGui;
class Vtl15CmaAnalysisContex;
class Vtl15IeaArchiver;
class Vtl15IestTableReader;
class Vtl15IestWaveformReader;

// The measurements preview's user report of the selected columns: builds the report's generator
// over the three exported forms of the table, shows it in a user report window of a report
// screen or saves it as CSV. Keeps a watcher of every window it opened. A child of its preview.
// GUI thread.
class Vtl15CwvMeasurementsPreviewReportUser : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CwvMeasurementsPreviewReportUser(QObject* parent = nullptr);
    ~Vtl15CwvMeasurementsPreviewReportUser() override;

    // The generator over the reader's table in HTML, text and raw form, with the recording's
    // reactive-power method and control-signal frequencies; null without reader or context.
    std::shared_ptr<ReportsUserGeneratorGui>
    generate(const std::shared_ptr<Vtl15IestTableReader>& reader,
             const std::shared_ptr<Vtl15IestWaveformReader>& oscillograms,
             const QSharedPointer<Vtl15CmaAnalysisContex>& context,
             const Reports::ReportAdditionalData& header, const QLocale& locale,
             int powerPrefixCode, int energyPrefixCode, bool harmonicsAbsolute, int pointIndex);
    // Shows the generator's report in a new user report window, in a report screen (a new one
    // when newWindow is set); the screen's closing emits windowClosed().
    void show(QWidget* parent, const std::shared_ptr<ReportsUserGeneratorGui>& generator,
              bool newWindow);
    // Saves the generator's report through the CSV save dialog, from a window that is not shown.
    void saveCsv(QWidget* parent, const std::shared_ptr<ReportsUserGeneratorGui>& generator);
    // No watched window is generating.
    bool isIdle() const;

    // The header record of the user reports of the archive's recording: the point name of the
    // opened recording's settings and the analyzer's model name, firmware and serial number.
    static Reports::ReportsDataUser userRecord(const Vtl15IeaArchiver& archive);
    // The reactive-power calculation method of the archive's general settings.
    static int passivePowerMethod(const Vtl15IeaArchiver& archive);

signals:
    void windowClosed();

private:
    Vtl15CwgReportStatusList m_statuses;
};

} // namespace Vtl15
