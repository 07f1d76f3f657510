#include "Vtl15CwvMeasurementsPreviewReport50160.h"

#include "Norm.h"
#include "NormReportAhead.h"
#include "NormReportEvaluation.h"
#include "ReportsMicroinstallationSettings.h"
#include "ViewsLogging.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IwvReportScreens.h"
#include "Vtl15Status.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

namespace Vtl15 {

namespace {

// The choice a reading of the dialog's entries gives over the analysis's selection.
NormReportChoice choiceOf(const Vtl15CdrStandardChoice::Reading& reading,
                          const Vtl15CmaAnalysisContex& context, double loadCurrentBasic,
                          double loadCurrentAdditional)
{
    const Vtl15CdrStandardChoice::Entries& entries = reading.entries();
    const Vtl15CpaSelection& selection = *context.selection();
    NormReportChoice choice;
    choice.timeRange = selection.range();
    choice.timeShift = selection.timeShift();
    choice.archive = context.archiver();
    choice.normFileName = reading.normFile();
    choice.norm = reading.norm();
    choice.excludeData = reading.excludeData();
    choice.harmonicsCount = reading.harmonicsCount();
    choice.lineVoltages = reading.includeLineVoltages();
    choice.rapidVoltageChanges = reading.includeRvc();
    choice.tangentPhi = reading.showTanPhi();
    choice.shortCircuitCurrent = entries.shortCircuitCurrent;
    choice.loadCurrentBasic =
        reading.isLoadCurrentAutoBasic() ? loadCurrentBasic : entries.loadCurrentBasic;
    choice.loadCurrentAdditional = reading.isLoadCurrentAutoAdditional()
        ? loadCurrentAdditional
        : entries.loadCurrentAdditional;
    choice.synchronousConnection = reading.synchronousConnection();
    choice.onlyPercentile95 = reading.onlyPercentile95();
    choice.minMax = reading.showMinMax();
    choice.events = reading.showEvents();
    choice.circuitBreakerRating = entries.circuitBreakerRating;
    choice.deviceNominalCurrent = entries.deviceNominalCurrent;
    reading.fillMicroinstallationSettings(choice.microinstallation);
    choice.hvdc = reading.isHvdc();
    return choice;
}

// Deletes a widget once the events already posted have been delivered, the repaints (posted at
// low priority) among them: what was shown after the widget was hidden is painted before the
// widget is taken down.
class ReleaseAfterRepaint final : public QObject
{
public:
    explicit ReleaseAfterRepaint(QWidget* widget)
        : m_widget(widget)
    {
    }

    static QEvent::Type releaseType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != releaseType())
            return QObject::event(event);
        delete m_widget.data();
        deleteLater();
        return true;
    }

private:
    QPointer<QWidget> m_widget;
};

// Tells, on the debug output of the views, the time from the accept to the first paint of a
// report window or of a widget in it, then goes.
class FirstPaintStamp final : public QObject
{
public:
    FirstPaintStamp(QWidget* window, const QElapsedTimer& clock)
        : QObject(window)
        , m_window(window)
        , m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaintStamp() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == m_window || m_window->isAncestorOf(widget)) {
            qCDebug(lcWidgetsViews) << "norm report: first paint"
                                    << double(m_clock.nsecsElapsed()) / 1e6 << "ms after accept";
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    QElapsedTimer m_clock;
};

void releaseAfterRepaint(std::unique_ptr<Vtl15CdrStandardChoice> dialog)
{
    if (!dialog)
        return;
    auto* release = new ReleaseAfterRepaint(dialog.release());
    QCoreApplication::postEvent(release, new QEvent(ReleaseAfterRepaint::releaseType()),
                                Qt::LowEventPriority - 1);
}

} // namespace

Vtl15CwvMeasurementsPreviewReport50160::Vtl15CwvMeasurementsPreviewReport50160(QObject* parent)
    : QObject(parent)
{
}

Vtl15CwvMeasurementsPreviewReport50160::~Vtl15CwvMeasurementsPreviewReport50160()
{
    stopPrepared();
}

NormReportChoice Vtl15CwvMeasurementsPreviewReport50160::shownChoice(
    const Vtl15CdrStandardChoice& dialog, const Vtl15CmaAnalysisContex& context,
    double loadCurrentBasic, double loadCurrentAdditional)
{
    return choiceOf(dialog.reading(), context, loadCurrentBasic, loadCurrentAdditional);
}

std::optional<NormReportChoice> Vtl15CwvMeasurementsPreviewReport50160::preselectedChoice(
    const QSharedPointer<Vtl15CmaAnalysisContex>& context, double loadCurrentBasic,
    double loadCurrentAdditional)
{
    if (!context || !context->archiver() || !context->selection())
        return std::nullopt;
    // What the dialog reads of the recording and opens with, without the dialog.
    const auto recording = Vtl15CdrStandardChoice::Recording::fromArchive(*context->archiver());
    const QStringList listed = recording.listedNormFiles();
    const Vtl15CdrStandardChoice::Reading opening(
        recording, listed, Vtl15CdrStandardChoice::openingEntries(recording, listed));
    // No norm to evaluate against: the dialog's choice cannot be accepted as it comes.
    if (!opening.isComplete() || opening.normFile().isEmpty())
        return std::nullopt;
    return choiceOf(opening, *context, loadCurrentBasic, loadCurrentAdditional);
}

void Vtl15CwvMeasurementsPreviewReport50160::prepare(
    const QSharedPointer<Vtl15CmaAnalysisContex>& context, double loadCurrentBasic,
    double loadCurrentAdditional)
{
    stopPrepared();
    std::optional<NormReportChoice> preselected =
        preselectedChoice(context, loadCurrentBasic, loadCurrentAdditional);
    if (!preselected)
        return;
    NormReportChoice choice = std::move(*preselected);
    m_prepared = Vtl15CwiReport50160::startEvaluation(choice);
    if (!m_prepared)
        return;
    m_preparedChoice = std::move(choice);
    // The report's window too, hidden and on its own until a report takes it.
    m_preparedWindow = std::make_unique<Vtl15CwiReport50160>();
}

void Vtl15CwvMeasurementsPreviewReport50160::stopPrepared()
{
    m_preparedWindow.reset();
    m_preparedChoice.reset();
    if (!m_prepared)
        return;
    m_prepared->stop();
    // The destructor waits for the worker.
    m_prepared.reset();
}

QString Vtl15CwvMeasurementsPreviewReport50160::mediumVoltageLimitsNote()
{
    return tr("Values of limits not specified in the regulation have been adopted from the "
              "regulation for medium voltages.");
}

void Vtl15CwvMeasurementsPreviewReport50160::stamp(const char* step) const
{
    if (m_acceptClock.isValid())
        qCDebug(lcWidgetsViews) << "norm report:" << step
                                << double(m_acceptClock.nsecsElapsed()) / 1e6 << "ms after accept";
}

bool Vtl15CwvMeasurementsPreviewReport50160::isIdle() const
{
    return m_statuses.isIdle();
}

Vtl15CwiReport50160* Vtl15CwvMeasurementsPreviewReport50160::run(
    QWidget* parent, const QSharedPointer<Vtl15CmaAnalysisContex>& context,
    const Reports::ReportAdditionalData& header, double loadCurrentBasic,
    double loadCurrentAdditional, const QString& basicText, const QString& additionalText,
    bool& accepted, int& status, std::unique_ptr<Vtl15CdrStandardChoice>& shownDialog)
{
    status = Status_NotSet;
    accepted = false;
    if (!context)
        return nullptr;
    shownDialog = std::make_unique<Vtl15CdrStandardChoice>(
        parent, context, loadCurrentBasic, loadCurrentAdditional, basicText, additionalText);
    Vtl15CdrStandardChoice& dialog = *shownDialog;
    const auto shown = [&dialog, &context, loadCurrentBasic, loadCurrentAdditional] {
        return shownChoice(dialog, *context, loadCurrentBasic, loadCurrentAdditional);
    };
    // The shown choice is evaluated while the user reads it.
    NormReportAhead ahead(
        [&dialog, &shown]() -> std::optional<NormReportChoice> {
            if (!dialog.isChoiceComplete())
                return std::nullopt;
            return shown();
        },
        &dialog);
    ahead.setObjectName(QStringLiteral("normReportAhead"));
    // The evaluation begun when the recording was opened is the dialog's from now on.
    if (m_prepared && m_preparedChoice)
        ahead.adopt(*m_preparedChoice, std::move(m_prepared));
    m_prepared.reset();
    m_preparedChoice.reset();
    ahead.start();
    // The accept's press is released before the dialog closes: the stamps start there.
    m_acceptClock.invalidate();
    if (lcWidgetsViews().isDebugEnabled() && dialog.acceptButton())
        connect(dialog.acceptButton(), &QAbstractButton::released, &dialog,
                [this] { m_acceptClock.start(); });
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    accepted = true;
    stamp("dialog closed");

    const NormReportChoice choice = shown();
    Reports::ReportAdditionalData headerCopy = header;
    if (choice.norm.takesLimitsFromMediumVoltage())
        headerCopy.appendNote(mediumVoltageLimitsNote());

    // The window made when the recording was opened, in the language of now, serves the first
    // report; a child of the parent as a new one would be when no screen takes it.
    Vtl15CwiReport50160* window = nullptr;
    if (m_preparedWindow) {
        window = m_preparedWindow.release();
        window->retranslate();
    } else {
        window = new Vtl15CwiReport50160(parent);
    }
    m_statuses.watchReport(window);
    status = window->generate(choice, headerCopy, ahead.take(choice));
    stamp("report generated");
    if (status == Status_Ok)
        return window;
    // The caller discards a window whose generation failed or was cancelled.
    delete window;
    return nullptr;
}

void Vtl15CwvMeasurementsPreviewReport50160::open(
    QWidget* parent, const QSharedPointer<Vtl15CmaAnalysisContex>& context,
    const Reports::ReportAdditionalData& header, bool newWindow, double loadCurrentBasic,
    double loadCurrentAdditional, const QString& basicText, const QString& additionalText)
{
    bool accepted = false;
    int status = Status_NotSet;
    std::unique_ptr<Vtl15CdrStandardChoice> dialog;
    Vtl15CwiReport50160* window =
        run(parent, context, header, loadCurrentBasic, loadCurrentAdditional, basicText,
            additionalText, accepted, status, dialog);
    if (!window) {
        if (accepted)
            Vtl15IdgMessages::exec(status == Status_Terminated ? Message_ReportGenerationAborted
                                                               : Message_ReportNotEnoughData);
        return;
    }
    if (m_acceptClock.isValid())
        new FirstPaintStamp(window, m_acceptClock);
    Vtl15IwvReportScreens* screens = Vtl15IwvReportScreens::installed();
    if (!screens
        || !screens->placeReport(window, newWindow, QSize(kScreenWidthPx, kScreenHeightPx)))
        delete window;
    stamp("report placed");
    // The closed dialog is taken down once the report is painted, not before.
    releaseAfterRepaint(std::move(dialog));
}

bool Vtl15CwvMeasurementsPreviewReport50160::generate(
    QWidget* parent, const QSharedPointer<Vtl15CmaAnalysisContex>& context,
    const Reports::ReportAdditionalData& header, double loadCurrentBasic,
    double loadCurrentAdditional, const QString& basicText, const QString& additionalText)
{
    bool accepted = false;
    int status = Status_NotSet;
    std::unique_ptr<Vtl15CdrStandardChoice> dialog;
    Vtl15CwiReport50160* window =
        run(parent, context, header, loadCurrentBasic, loadCurrentAdditional, basicText,
            additionalText, accepted, status, dialog);
    // Kept, not shown, under the parent as any window the run made.
    if (window && window->parentWidget() != parent)
        window->setParent(parent);
    return window != nullptr;
}

} // namespace Vtl15
