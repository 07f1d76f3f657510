#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15CwgReportStatusList.h"

#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>
#include <QtCore/QString>

class QWidget;

namespace Vtl15 {

class Vtl15CdrStandardChoice;
class Vtl15CmaAnalysisContex;
class Vtl15CwiReport50160;

// The measurements preview's report according to a norm: asks for the norm and its options,
// generates the report in a new norm report window and puts the window into a report screen.
// Keeps a watcher of every window it opened. A child of its preview. GUI thread.
class Vtl15CwvMeasurementsPreviewReport50160 : public QObject
{
    Q_OBJECT

public:
    // The size of a newly opened report screen.
    static constexpr int kScreenWidthPx = 1031;
    static constexpr int kScreenHeightPx = 600;

    explicit Vtl15CwvMeasurementsPreviewReport50160(QObject* parent = nullptr);
    ~Vtl15CwvMeasurementsPreviewReport50160() override;

    // Asks for the norm, generates the report and shows it in the report screen (a new one when
    // newWindow is set). A cancelled dialog ends silently; a failed or cancelled generation shows
    // its message and discards the window.
    void open(QWidget* parent, const QSharedPointer<Vtl15CmaAnalysisContex>& context,
              const Reports::ReportAdditionalData& header, bool newWindow, double loadCurrentBasic,
              double loadCurrentAdditional, const QString& basicText,
              const QString& additionalText);
    // The same without a screen or messages (scripted runs): true when the report was
    // generated; the window is kept and watched but not shown.
    bool generate(QWidget* parent, const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                  const Reports::ReportAdditionalData& header, double loadCurrentBasic,
                  double loadCurrentAdditional, const QString& basicText,
                  const QString& additionalText);
    // No watched window is generating.
    bool isIdle() const;

    // The texts added to the header of a norm that takes its open limits from the
    // medium-voltage regulation.
    static QString mediumVoltageLimitsNote();

private:
    // Runs the dialog and the generation: the watched window of a generated report; null when
    // the dialog was not accepted or the generation failed with status (the window is then
    // deleted).
    Vtl15CwiReport50160* run(QWidget* parent, const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                             const Reports::ReportAdditionalData& header, double loadCurrentBasic,
                             double loadCurrentAdditional, const QString& basicText,
                             const QString& additionalText, bool& accepted, int& status);

    Vtl15CwgReportStatusList m_statuses;
};

} // namespace Vtl15
