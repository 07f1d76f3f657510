/*
 * Shows the events selected in the general history projection, one tab per event up to a limit,
 * with a text description, a mark and the recorded oscillogram where there is one. bindAnalysis
 * comes first: it creates the projection whose selection signal feeds slotNewEvents, which sets
 * the number and titles of the tabs and hands over to eventTabChanged. That method builds a tab's
 * content on demand, picks the waveform or the event description and adds the plot. Tab i stands
 * for entry i of m_events, and m_currentIndex is the shared link between the two. Marks live in
 * the marker set of the analysis context, whose change signal leads back to slotUpdateView.
 */
#include "Vtl15CwvGeneralPreview.h"

#include "ViewsLogging.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CegrGraphAnalysisPreview.h"
#include "Vtl15CeoSingleEventFormater.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryProjectionGeneral.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CmstOscillogramPlotModel.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgAnalysisGeneralTab.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15IestWaveformReader.h"

#include <QtWidgets/QHBoxLayout>

namespace Vtl15 {

namespace {

// Date and time forms of the write time of a waveform record.
constexpr int kDateCode = 4;
constexpr int kTimeCode = 5;
// The begin and end texts lose their milliseconds.
constexpr int kFractionLength = 4;
constexpr quint8 kMeasureVoltage = 0;
constexpr quint8 kMeasureCurrent = 1;

const QString kTableAttributes =
    QStringLiteral("BORDER=0 align=left cellspacing=5 cellpadding=0 width=100%");

// Both placeholders are filled in a single arg() call, which does not look into the text it
// inserts, so the numbered placeholders inside the rows survive for the later fill. A percent sign
// without a digit after it, as in "width=33%>", is no placeholder.
QString table(const QString& rows)
{
    return QStringLiteral("<table %1>%2</table><hr>").arg(kTableAttributes, rows);
}

// A row of a bold label cell and a value cell for the placeholders %label and %(label + 1).
QString labelRow(int label)
{
    // labelRow(3) gives a row with %3 in bold and %4 beside it, so callers step the label by two.
    return QStringLiteral("<tr><td width=33%><b>%") + QString::number(label)
        + QStringLiteral("</b></td><td width=67%>%") + QString::number(label + 1)
        + QStringLiteral("</td></tr>");
}

const QString& waveformTemplate()
{
    static const QString html =
        table(QStringLiteral(
            "<tr><td width=33%><b>%1</b></td><td width=33%>%2</td><td width=33%>%3</td></tr>"))
        + table(QStringLiteral(
            "<tr><td width=33%><b>%4</b></td><td width=33%>%5</td><td width=33%></td></tr>"));
    return html;
}

// The rows use labels 1 to 13 in steps of two, so the finished text holds %1 to %14. describeEvent
// must supply exactly these fourteen texts in label, value order.
const QString& eventTemplate()
{
    static const QString html = table(labelRow(1) + labelRow(3) + labelRow(5)) + table(labelRow(7))
        + table(labelRow(9)) + table(labelRow(11)) + table(labelRow(13));
    return html;
}

// The sum is taken in signed arithmetic because the shift may be negative: 10,000,000,000 ns with
// a shift of -3,000,000,000 gives 7,000,000,000 ns. The result must not fall below zero, as it
// goes back to an unsigned count.
Vtl15CmtDateTime shifted(Vtl15CmtDateTime t, qint64 shift)
{
    return Vtl15CmtDateTime::fromNanoseconds(quint64(qint64(t.nanoseconds()) + shift));
}

// Prepares a begin or end text for HTML. Non-breaking spaces keep it on one line, and the sign
// becomes an entity so that it is not read as markup. The last four characters are then cut
// whatever they are: "< 10:15:30.250" ends as "&lt;", a non-breaking space and "10:15:30". A text
// of four characters or fewer stays whole.
QString boundText(QString text, const QString& sign, const QString& entity)
{
    text.replace(QLatin1Char(' '), QChar(0x00A0));
    text.replace(sign, entity);
    if (text.size() > kFractionLength)
        text.chop(kFractionLength);
    return text;
}

const Vtl15Cps& recordingSettings()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
}

} // namespace

Vtl15CwvGeneralPreview::Vtl15CwvGeneralPreview(QWidget* parent)
    : Vtl15IwvPreview(parent)
{
    m_ui.setupUi(this);

    // Connected after setupUi, which creates the tab widget; index changes made while the form is
    // built do not reach the slot.
    connect(m_ui.tabWidget_Events, &QTabWidget::currentChanged, this,
            &Vtl15CwvGeneralPreview::eventTabChanged);
}

Vtl15CwvGeneralPreview::~Vtl15CwvGeneralPreview() = default;

void Vtl15CwvGeneralPreview::bindAnalysis(
    const QSharedPointer<Vtl15CmaAnalysisContex>& context,
    const QSharedPointer<Vtl15IestEventsReader>& events,
    const QSharedPointer<Vtl15IestWaveformReader>& oscillograms)
{
    // On a second binding the old marker set may live on in its context, so its signals are cut
    // off here before the pointer is replaced.
    if (m_markers)
        disconnect(m_markers.data(), nullptr, this, nullptr);
    // With deleteLater as the deleter, a replaced projection is destroyed from the event loop and
    // not in the middle of a call that may have come from it.
    m_projection = QSharedPointer<Vtl15CmaHistoryProjectionGeneral>(
        new Vtl15CmaHistoryProjectionGeneral, &QObject::deleteLater);
    m_oscillograms = oscillograms;
    m_markers = context ? context->eventsMarkers() : QSharedPointer<Vtl15CmstEventsMarkers>();
    m_projection->setPlotGeneral(
        &Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plotGeneral());
    m_projection->bind(context ? context->archiver() : QSharedPointer<Vtl15IeaArchiver>(), events,
                       m_markers, oscillograms);
    if (context && context->selection()) {
        m_range = context->selection()->selectedRange();
        m_timeShift = context->selection()->timeShift();
    }
    m_recordingParameter = events ? events->passivePowerMethod() : 0;

    connect(m_projection.data(), &Vtl15CmaHistoryProjectionGeneral::signalEventsSelected, this,
            &Vtl15CwvGeneralPreview::slotNewEvents);
    // Queued, so a mark change raised inside slotMarkerChanged refreshes the tab only after that
    // slot has returned to the event loop.
    if (m_markers)
        connect(m_markers.data(), &Vtl15CmstEventsMarkers::signalDataChanged, this,
                &Vtl15CwvGeneralPreview::slotUpdateView, Qt::QueuedConnection);
}

void Vtl15CwvGeneralPreview::retranslate()
{
    slotUpdateView();
}

Vtl15ImaHistoryProjection* Vtl15CwvGeneralPreview::historyProjection() const
{
    return m_projection.data();
}

// Null when there is no tab, and also when the current page is still empty because eventTabChanged
// has not built its content yet.
Vtl15CwgAnalysisGeneralTab* Vtl15CwvGeneralPreview::currentTab() const
{
    QWidget* page = m_ui.tabWidget_Events ? m_ui.tabWidget_Events->currentWidget() : nullptr;
    return page ? page->findChild<Vtl15CwgAnalysisGeneralTab*>() : nullptr;
}

void Vtl15CwvGeneralPreview::showEvent(QShowEvent* event)
{
    Vtl15IwvPreview::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

// Passing the current index again makes eventTabChanged keep the built content and only refill its
// texts, mark and plot.
void Vtl15CwvGeneralPreview::slotUpdateView()
{
    if (m_ui.tabWidget_Events)
        eventTabChanged(m_ui.tabWidget_Events->currentIndex());
}

void Vtl15CwvGeneralPreview::slotNewEvents(const QVector<Vtl15CmstSingleEvent>& events)
{
    // The argument may be m_events itself, in which case there is nothing to copy.
    if (&events != &m_events)
        m_events = events;
    // Events past the limit stay in m_events but get no tab.
    const int count = std::min(m_events.size(), kMaxTabs);

    if (m_ui.tabWidget_Events->count() != count) {
        // Adding and removing tabs moves the current index, which would run eventTabChanged on a
        // half-changed set of tabs. The earlier blocking state is put back afterwards.
        const bool blocked = m_ui.tabWidget_Events->blockSignals(true);
        while (m_ui.tabWidget_Events->count() > count) {
            QWidget* page = m_ui.tabWidget_Events->widget(0);
            m_ui.tabWidget_Events->removeTab(0);
            // removeTab only takes the page out of the widget; the page and its content must be
            // deleted separately.
            delete page;
        }
        while (m_ui.tabWidget_Events->count() < count)
            m_ui.tabWidget_Events->addTab(new QWidget, QString());
        m_ui.tabWidget_Events->blockSignals(blocked);
        // The tab whose content was built may be gone.
        if (m_currentIndex >= m_ui.tabWidget_Events->count())
            m_currentIndex = -1;
    }
    // Tabs are reused when the count stays the same, so the titles are set anew for every
    // selection.
    for (int i = 0; i < count; ++i)
        m_ui.tabWidget_Events->setTabText(i, tabTitle(m_events.at(i)));

    if (count > 0) {
        m_ui.stackedWidget->setCurrentIndex(kPageEvents);
        // setCurrentIndex(0) emits nothing if the first tab is already current, so this direct
        // call is what shows the new event in that case.
        eventTabChanged(0);
        m_ui.tabWidget_Events->setCurrentIndex(0);
    } else {
        m_ui.stackedWidget->setCurrentIndex(kPageArrow);
        // No tab is left here, so the call just resets m_currentIndex to -1, which makes
        // slotMarkerChanged ignore any toggle.
        eventTabChanged(-1);
    }
}

QString Vtl15CwvGeneralPreview::tabTitle(const Vtl15CmstSingleEvent& event) const
{
    QString title = Vtl15CegValueTypeNamer::name(event.eventId().valueType(),
                                                 Vtl15CegValueTypeNamer::kStylePlain);
    // The plain name may carry a %1 that has no value in a tab title.
    title.remove(QStringLiteral("%1"));
    // The subscript depends on whether the value read from the events reader at binding is
    // non-zero; without a reader it counts as zero.
    if (title.contains(Vtl15CegValueTypeNamer::methodPlaceholder()))
        title =
            Vtl15CegValueTypeNamer::insertMethodSubscript(title, m_recordingParameter != 0, false);
    return title;
}

void Vtl15CwvGeneralPreview::eventTabChanged(int currentTabIndex)
{
    // Leaving a tab frees its content. The direct children include the layout, which has to go
    // too, since a page accepts a new layout only when it has none. An unchanged index skips this,
    // so a refresh keeps the widgets.
    if (m_currentIndex >= 0 && m_currentIndex < m_ui.tabWidget_Events->count()
        && m_currentIndex != currentTabIndex) {
        if (QWidget* old = m_ui.tabWidget_Events->widget(m_currentIndex))
            qDeleteAll(old->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
    }

    Vtl15CwgAnalysisGeneralTab* tab = nullptr;
    if (QWidget* page = m_ui.tabWidget_Events->currentWidget()) {
        tab = page->findChild<Vtl15CwgAnalysisGeneralTab*>();
        if (!tab) {
            auto* box = new QHBoxLayout(page);
            box->setContentsMargins(0, 0, 0, 0);
            tab = new Vtl15CwgAnalysisGeneralTab(page);
            box->addWidget(tab);
            connect(tab, &Vtl15CwgAnalysisGeneralTab::signalMarkerToggled, this,
                    &Vtl15CwvGeneralPreview::slotMarkerChanged);
        }
    }

    // Stored before the early returns, so that -1 is recorded as well.
    m_currentIndex = currentTabIndex;
    if (currentTabIndex < 0)
        return;
    if (currentTabIndex >= m_events.size()) {
        qWarning() << "invalid vector size";
        return;
    }
    if (!tab)
        return;

    const Vtl15CmstSingleEvent& event = m_events.at(currentTabIndex);
    // A statistic value type is described as a waveform record with its write time and source,
    // anything else as an event with bounds, duration and values. Both then try for an
    // oscillogram.
    if (event.eventId().valueType().isStatisticValue())
        describeWaveform(tab, event);
    else
        describeEvent(tab, event);
    showOscillogram(tab, event);
}

void Vtl15CwvGeneralPreview::describeWaveform(Vtl15CwgAnalysisGeneralTab* tab,
                                              const Vtl15CmstSingleEvent& event) const
{
    const Vtl15CmgValueType type = event.eventId().valueType();
    const Vtl15CmtDateTime written = shifted(event.begin(), m_timeShift);
    tab->setEventHtml(waveformTemplate().arg(
        tr("Write time:"), Vtl15CegDateTimeFormater::formatAs(written, kDateCode),
        Vtl15CegDateTimeFormater::formatAs(written, kTimeCode), tr("Source:"),
        Vtl15CegValueTypeNamer::phaseLabel(quint8(type.channel()), quint8(type.measureType()))));
    QString title = tr("Waveform: ");
    // A measure type other than these two leaves the title at its bare prefix and is logged.
    if (quint8(type.measureType()) == kMeasureVoltage)
        title += tr("Voltage");
    else if (quint8(type.measureType()) == kMeasureCurrent)
        title += tr("Current");
    else
        qWarning() << "invalid measureType";
    tab->setInfoTitle(title);
    tab->setMarker(false, m_markers && m_markers->events().contains(event));
}

void Vtl15CwvGeneralPreview::describeEvent(Vtl15CwgAnalysisGeneralTab* tab,
                                           const Vtl15CmstSingleEvent& event) const
{
    const Vtl15CeoSingleEventFormater texts(recordingSettings(), event, m_range, m_timeShift);
    // One arg() call takes at most nine strings here, so the first fills %1 to %9, ending with the
    // threshold label, and the second fills %10 to %14, starting with the threshold value. Moving
    // a text between the calls shifts all that follow it.
    const QString html =
        eventTemplate()
            .arg(tr("Begin:"),
                 boundText(texts.beginText(), QStringLiteral("<"), QStringLiteral("&lt;")),
                 tr("End:"),
                 boundText(texts.endText(), QStringLiteral(">"), QStringLiteral("&gt;")),
                 tr("Period:"), texts.durationText(), tr("Source:"), texts.channelText(),
                 tr("Threshold value:"))
            .arg(texts.thresholdText(), tr("Extreme value:"), texts.extremeValueText(),
                 tr("Average value:"), texts.averageValueText());
    tab->setEventHtml(html);
    tab->setInfoTitle(tr("Event type: ") + tabTitle(event));
    tab->setMarker(true, m_markers && m_markers->events().contains(event));
}

void Vtl15CwvGeneralPreview::showOscillogram(Vtl15CwgAnalysisGeneralTab* tab,
                                             const Vtl15CmstSingleEvent& event)
{
    const Vtl15CmgValueType type = event.eventId().valueType();
    // A missing reader counts as no oscillogram: the viewport is told so and nothing is read.
    const bool available = m_oscillograms && m_oscillograms->isAvailable(type, event.begin());
    tab->showViewport(available);
    if (!available)
        return;

    const Vtl15SmgrDots dots = m_oscillograms->read(type, event.begin(), false);
    const QSharedPointer<Vtl15ImstBoundedDataPlotModel> model(
        new Vtl15CmstOscillogramPlotModel(Vtl15CmgValueTypeWithUnit(type, Averaging_Undefined, 0),
                                          dots),
        &QObject::deleteLater);
    const Vtl15CpaConfiguration* configuration =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
    // Copied by value into the function below, so the graph's line width does not depend on the
    // configuration object later. Lines that are not normal are drawn with width 1.
    const int thickness = configuration->plotLine().thickness();
    // The graph takes the 64-bit shift as two 32-bit halves, low half first. A shift of
    // 5,000,000,000 is passed as (705032704, 1), and -1 as (-1, -1).
    const auto timeShift = quint64(m_timeShift);
    const QSharedPointer<Vtl15IegeScene> graph(
        new Vtl15CegrGraphAnalysisPreview(
            model, qMakePair(int(quint32(timeShift)), int(quint32(timeShift >> 32))),
            configuration->plot().backgroundColor(), configuration->plot().gridColor(),
            [thickness](bool normal) { return normal ? thickness : 1; }),
        &QObject::deleteLater);
    tab->setScene(graph);
}

void Vtl15CwvGeneralPreview::slotMarkerChanged(bool isToggled)
{
    if (!m_markers || m_currentIndex < 0 || m_currentIndex >= m_events.size())
        return;
    // A copy and not a reference, so the event stays valid even if m_events is replaced while the
    // marker set is changing.
    const Vtl15CmstSingleEvent event = m_events.at(m_currentIndex);
    if (isToggled)
        m_markers->addEvent(event);
    else
        m_markers->removeEvent(event);
}

} // namespace Vtl15
