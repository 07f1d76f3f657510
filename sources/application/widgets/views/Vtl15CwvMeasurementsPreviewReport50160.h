#pragma once

#include "NormReportChoice.h"
#include "ReportAdditionalData.h"
#include "Vtl15CwgReportStatusList.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <memory>
#include <optional>

class QWidget;

namespace Reports {
class NormReportEvaluation;
} // namespace Reports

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

    // Begins, on the evaluation's own thread, the evaluation of the choice the dialog would
    // preselect over the opened recording (preselectedChoice: no dialog is made for it), so
    // that a user who accepts it at once finds it done or nearly: the next dialog takes it over
    // when it shows that very choice, and stops it otherwise. An earlier one is stopped first; nothing starts when the preselected choice
    // cannot be evaluated. With it the report's window is made, hidden, for the next accepted
    // report (whatever its choice) to take instead of making its own.
    void prepare(const QSharedPointer<Vtl15CmaAnalysisContex>& context, double loadCurrentBasic,
                 double loadCurrentAdditional);
    // The choice the dialog preselects when it opens over the context's recording now, worked
    // out without the dialog from the entries it opens with; none when that choice names no norm
    // or is not complete.
    static std::optional<NormReportChoice>
    preselectedChoice(const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                      double loadCurrentBasic, double loadCurrentAdditional);
    // The choice a dialog shows, over the analysis's selection.
    static NormReportChoice shownChoice(const Vtl15CdrStandardChoice& dialog,
                                        const Vtl15CmaAnalysisContex& context,
                                        double loadCurrentBasic, double loadCurrentAdditional);
    // Stops the evaluation begun by prepare, when there is one, and waits for its worker's end
    // (the worker ends before its next operation); the window made with it goes.
    void stopPrepared();
    // The choice under evaluation since prepare, when there is one.
    const std::optional<NormReportChoice>& preparedChoice() const { return m_preparedChoice; }

    // The texts added to the header of a norm that takes its open limits from the
    // medium-voltage regulation.
    static QString mediumVoltageLimitsNote();

private:
    // Runs the dialog and the generation: the watched window of a generated report; null when
    // the dialog was not accepted or the generation failed with status (the window is then
    // deleted). The dialog, closed, is handed to the caller in shownDialog, which takes it down
    // once the report is painted (or at once without a report).
    Vtl15CwiReport50160* run(QWidget* parent, const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                             const Reports::ReportAdditionalData& header, double loadCurrentBasic,
                             double loadCurrentAdditional, const QString& basicText,
                             const QString& additionalText, bool& accepted, int& status,
                             std::unique_ptr<Vtl15CdrStandardChoice>& shownDialog);

    // Tells on the views' debug output how long after the accept the step ended (when it is on).
    void stamp(const char* step) const;

    Vtl15CwgReportStatusList m_statuses;
    // Started at the accept of the shown dialog when the views' debug output is on.
    QElapsedTimer m_acceptClock;
    std::optional<NormReportChoice> m_preparedChoice;
    std::unique_ptr<Reports::NormReportEvaluation> m_prepared;
    // The report window made with that evaluation, hidden and without a parent, until the next
    // accepted report takes it.
    std::unique_ptr<Vtl15CwiReport50160> m_preparedWindow;
};

} // namespace Vtl15
