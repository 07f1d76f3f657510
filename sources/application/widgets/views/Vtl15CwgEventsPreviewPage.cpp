/*
 * Lists the recording's events in a table behind a proxy and opens plots and the user report from
 * them. setFilter turns the requested types, the checked wires and the phase mode into the
 * effective types, which the model, the plot availability flags and the report share; a change of
 * wires or mode runs it again. Indexes from the view belong to the proxy and are mapped to the
 * model before an event is read. Plots go into windows of the installed plot screens, whose
 * previous and next buttons follow m_navigation.
 */
#include "Vtl15CwgEventsPreviewPage.h"

#include "EventsPreviewTables.h"
#include "ReportsUserGeneratorGui.h"
#include "ViewsLogging.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CarPlot.h"
#include "Vtl15CegControlSignalsFormater.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"
#include "Vtl15CegrGraphAnalysisDualOscillograms.h"
#include "Vtl15CegrGraphAnalysisPeriodValue.h"
#include "Vtl15CeoSingleEventFormater.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmaEventDataHtml.h"
#include "Vtl15CmaEventDataRaw.h"
#include "Vtl15CmaEventDataTxt.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcCurves.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwgrGraphDetails.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15IwvReportScreens.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtDebug>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

// Source columns on which a double click may open the component table.
constexpr int kFirstComponentColumn = 1;
// Inclusive: slotTableEventDoubleClicked accepts columns 1 to 9, so column 0, where a click marks
// the event, never opens the component table.
constexpr int kLastComponentColumn = 9;

constexpr quint8 kMeasureVoltage = MTVoltage;
constexpr quint8 kMeasureTransient = 35;
constexpr quint8 kMeasureRvc = 37;
constexpr quint8 kPhaseToPhaseL1L2 = 8;
constexpr qint32 kRvcValue = 2;
constexpr qint32 kRvcPhaseValue = 3;
// A grouped RVC value carries its phase mask from bit 5 upwards and kRvcPhaseValue below it: mask
// 5 (phases 1 and 4) gives (5 << 5) + 3 = 163.
constexpr qint32 kRvcPhaseShift = 5;
// The three phase bits together, 1 | 2 | 4, so counting from 1 to this value visits each non-empty
// combination of phases.
constexpr int kLastPhaseMask = 7;
constexpr qint32 kTransientValueA = 2;
constexpr qint32 kTransientValueB = 4;
// The steps of the progress shown while the events of a value/duration plot are read.
constexpr uint kLoadingSteps = 10;
// The plot printouts of events describe the recording's main data.
constexpr int kPlotReportPointIndex = 0;
// Shown units of the value/duration series: the values as stored, or in percent of the nominal
// voltage (ANSI/CBEMA).
constexpr qint32 kShownUnitStored = 0;
constexpr qint32 kShownUnitPercent = 1;

// The time shift of the model's selection; 0 without one.
qint64 selectionTimeShift(const Vtl15CmstEventsQTableModel& model)
{
    return model.selection() ? model.selection()->timeShift() : 0;
}

// The time shift as the graphs' scale painters take it: low and high 32 bits.
QPair<int, int> scalePainterPair(qint64 timeShift)
{
    // Going through the unsigned type lets a negative shift be split bit by bit. A shift of
    // 4294967301 (2^32 + 5) becomes the pair (5, 1), a shift of -1 the pair (-1, -1).
    const auto shift = quint64(timeShift);
    return QPair<int, int>(int(quint32(shift)), int(quint32(shift >> 32)));
}

// The line-thickness rule of the plots: the plot line's version value, or the thickness of the
// analysis configuration's plot line.
Vtl15CegrGraph::PenWidth lineThickness()
{
    // The function captures nothing and looks the configuration up when it is called, so it yields
    // the thickness valid at that moment and not the one from when the graph was built.
    return [](bool version) {
        return version ? PlotLine::version()
                       : Vtl15CagPresenterAnalysisConfiguration::instance()
                             ->configuration()
                             ->plotLine()
                             .thickness();
    };
}

const Vtl15CmgMap<int, const char*>& modeNames()
{
    // The table is built once and holds the untranslated names: QT_TRANSLATE_NOOP only marks them
    // for the translation tools. modeName translates at each call, which is why a change of
    // language still reaches them.
    static const Vtl15CmgMap<int, const char*> names = Vtl15CmgMap<int, const char*>()
        << QPair<int, const char*>(Vtl15CwgEventsPreviewPage::kModeGrouped,
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgEventsPreviewPage", "Grouped"))
        << QPair<int, const char*>(Vtl15CwgEventsPreviewPage::kModeSeparate,
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgEventsPreviewPage",
                                                     "Separate"))
        << QPair<int, const char*>(Vtl15CwgEventsPreviewPage::kModeAll,
                                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgEventsPreviewPage",
                                                     "[DEVEL] All"));
    return names;
}

// The modes the combo box offers, in order.
const QVector<int> kOfferedModes{Vtl15CwgEventsPreviewPage::kModeGrouped,
                                 Vtl15CwgEventsPreviewPage::kModeSeparate};

// The phase bit (1, 2, 4) of a channel code; 0 for codes without one phase.
int phaseOfChannel(quint8 channel)
{
    // Tests one phase at a time through the interruption codes: phase 1 sets bit value 32, phase 2
    // sets 64 and phase 4 sets 128. The first code whose channels include the given one decides. A
    // result of 0 adds nothing to the mask that effectiveTypesOf builds from these values.
    for (int phase : {1, 2, 4}) {
        if (channelsOfCode(kEventKindInterruption | (phase << kRvcPhaseShift)).contains(channel))
            return phase;
    }
    return 0;
}

bool isPerPhaseType(const Vtl15CmgValueMacroType& type)
{
    // Only the measure type and the value decide; the channel of the type plays no part.
    return isPerPhaseVoltageEvent(quint8(type.measureType()), type.value());
}

// Every type with the polyphase bit and every RVC type unchanged; every other type on each wire
// channel (voltage types also on channel 8).
Vtl15CwgEventsPreviewPage::MacroTypes
expandOverWires(const Vtl15CwgEventsPreviewPage::MacroTypes& types, const QSet<quint8>& wires,
                bool variant)
{
    Vtl15CwgEventsPreviewPage::MacroTypes result;
    for (const Vtl15CmgValueMacroType& type : types) {
        const quint8 measure = quint8(type.measureType());
        // These types already carry their phases in the value or were given their channel by
        // effectiveTypesOf. Spreading them would, for instance, put a grouped RVC code meant for
        // kPolyphaseRvcChannel on each of the wires.
        if (isPerPhaseType(type) || measure == kMeasureRvc) {
            result.insert(type);
            continue;
        }
        // A fresh copy for each type, so that channel 8 added for a voltage type does not carry
        // over to the next one. With the wires 1 and 2, a voltage type goes to 1, 2 and 8, a type
        // of another measure to 1 and 2.
        QSet<quint8> channels = wires;
        if (measure == kMeasureVoltage)
            channels.insert(kPhaseToPhaseL1L2);
        result.unite(Vtl15CmgValueMacroType::macroTypeSet(type.toValueType(), channels, variant));
    }
    return result;
}

} // namespace

// The form comes first, since the connections and calls after it use its widgets. The mode box is
// filled only once setEventsModel has supplied a model.
Vtl15CwgEventsPreviewPage::Vtl15CwgEventsPreviewPage(QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_menu(this)
{
    m_ui.setupUi(this);
    // As an event filter the menu object sees the table's events before the table does.
    m_ui.tableView->installEventFilter(&m_menu);

    connect(m_ui.tableView, &QAbstractItemView::clicked, this,
            &Vtl15CwgEventsPreviewPage::slotTableEventMarked);
    // A double click also delivers clicked for its first press and release, so
    // slotTableEventMarked has already run when this slot is called.
    connect(m_ui.tableView, &QAbstractItemView::doubleClicked, this,
            &Vtl15CwgEventsPreviewPage::slotTableEventDoubleClicked);
    // What activates a row depends on the platform's style: a double or a single click, besides
    // the Enter key.
    connect(m_ui.tableView, &QAbstractItemView::activated, this,
            &Vtl15CwgEventsPreviewPage::slotEventSelected);
    connect(m_ui.wireSelector, &Vtl15CwgWireSelector::signalWireSelectionChanged, this,
            &Vtl15CwgEventsPreviewPage::slotUpdateView);
    connect(&m_menu, &Vtl15CwmAnalysisGeneralContextMenu::signalAutoResizeChanged, this,
            &Vtl15CwgEventsPreviewPage::slotAutoscale);
    connect(m_ui.comboBox_polyphaseMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwgEventsPreviewPage::slotPolyphaseEventsModeChanged);
    // The page listens to its own signal, so whatever makes the owner refresh its buttons also
    // refreshes those of the open plot windows.
    connect(this, &Vtl15CwgEventsPreviewPage::signalUpdateButtons, this,
            &Vtl15CwgEventsPreviewPage::slotUpdatePreviousAndNextEventsPlot);
    // The pair holds a reference, which the typed connection cannot carry.
    connect(this,
            SIGNAL(signalEventMarkedCheckBox(QPair<const Vtl15::Vtl15CmstSingleEvent&, bool>)),
            this,
            SLOT(slotEventMarkedCheckBoxChanged(QPair<const Vtl15::Vtl15CmstSingleEvent&, bool>)));

    Vtl15CesStyler::instance()->applyStyleSheet(this);
    slotAutoscale(true);
    retranslate();
}

Vtl15CwgEventsPreviewPage::~Vtl15CwgEventsPreviewPage()
{
    // The view lets go of the proxy before the proxy member goes.
    if (m_ui.tableView)
        m_ui.tableView->setModel(nullptr);
}

void Vtl15CwgEventsPreviewPage::retranslate()
{
    // The group box stands for the whole form: retranslateUi dereferences the form's widgets and
    // must not run without them.
    if (!m_ui.groupBox_polyphaseMode)
        return;
    m_ui.retranslateUi(this);
    m_menu.retranslate();
    // The mode names were translated when the items were added, so the box has to be filled again
    // to show them in the new language.
    fillPolyphaseModes();
}

// Knows kModeAll as well, although the combo box does not offer it. An unknown mode gives a
// warning and a null string.
QString Vtl15CwgEventsPreviewPage::modeName(int mode)
{
    if (!modeNames().contains(mode)) {
        qWarning() << "Unsupported mode:" << mode;
        return QString();
    }
    return tr(modeNames().value(mode));
}

void Vtl15CwgEventsPreviewPage::fillPolyphaseModes()
{
    if (!m_model) {
        m_ui.comboBox_polyphaseMode->clear();
        m_ui.comboBox_polyphaseMode->hide();
        return;
    }
    {
        // Clearing the box and adding the first item both change its current index. Without the
        // blocker slotPolyphaseEventsModeChanged would run for index -1, whose missing data reads
        // as 0, and overwrite m_polyphaseMode before findData below uses it.
        const QSignalBlocker blocker(m_ui.comboBox_polyphaseMode);
        m_ui.comboBox_polyphaseMode->clear();
        for (int mode : kOfferedModes)
            m_ui.comboBox_polyphaseMode->addItem(modeName(mode), mode);
        // The mode is found by the item's data and not by its position, so kOfferedModes can be
        // reordered freely. A mode that is not offered gives index -1, which leaves the box
        // without a choice.
        m_ui.comboBox_polyphaseMode->setCurrentIndex(
            m_ui.comboBox_polyphaseMode->findData(m_polyphaseMode));
    }
    m_ui.comboBox_polyphaseMode->show();
}

void Vtl15CwgEventsPreviewPage::contextMenuEvent(QContextMenuEvent* event)
{
    m_menu.exec(event->globalPos());
}

void Vtl15CwgEventsPreviewPage::setEventsModel(
    const QSharedPointer<Vtl15CmstEventsQTableModel>& model)
{
    // Has to happen before the assignment below, which gives up this page's share of the old model
    // and with it the pointer needed here.
    if (m_model)
        disconnect(m_model.data(), nullptr, this, nullptr);
    m_model = model;
    // The proxy stores a plain pointer, so it is the share in m_model that keeps its source alive.
    m_proxy.setSourceModel(m_model.data());
    m_ui.tableView->setModel(&m_proxy);
    // Attached after setModel, because the view creates a new selection model when its model
    // changes. slotUpdate keeps the same order.
    m_navigation.attach(m_ui.tableView, m_model);
    m_ui.tableView->setDragEnabled(true);
    m_ui.tableView->setAcceptDrops(true);
    m_ui.tableView->setDropIndicatorShown(true);
    fillPolyphaseModes();
}

// Only stores the values. The mains type enters the effective types at the next setFilter, so the
// archive should be set before the filter.
void Vtl15CwgEventsPreviewPage::setArchiver(const QSharedPointer<Vtl15IeaArchiver>& archive)
{
    m_archive = archive;
    // Reset first, so that a null archive does not leave the mains type, frequency and nominal
    // voltage of the previous recording behind.
    m_mainsType = 0;
    m_frequencyCode = 0;
    m_nominalVoltage = 0.0;
    if (archive) {
        const Vtl15CestGeneralPresentationProvider provider(*archive);
        m_mainsType = provider.general().mainsType();
        m_frequencyCode = provider.general().nominalFrequencyCode();
        m_nominalVoltage = provider.general().nominalVoltageOfMains();
    }
}

// Besides showing or hiding the mode box, the flag is passed to the tables of the user report. The
// current mode stays as it is, even while the box is hidden.
void Vtl15CwgEventsPreviewPage::setPolyphaseAvailable(bool available)
{
    m_polyphaseAvailable = available;
    m_ui.groupBox_polyphaseMode->setVisible(available);
}

// Sorts the requested types into RVC, voltage and the rest. RVC and voltage codes are built anew
// from the mains type, the mode and the wires, so the channels they were requested with do not
// count; the rest is spread over the wires at the end. It works on its arguments alone and leaves
// the page's state untouched.
Vtl15CwgEventsPreviewPage::MacroTypes
Vtl15CwgEventsPreviewPage::effectiveTypesOf(const MacroTypes& requested, const QSet<quint8>& wires,
                                            int mode, quint8 mainsType)
{
    MacroTypes types;
    bool hasRvc = false;
    bool hasVoltage = false;
    QSet<qint32> kinds;
    for (const Vtl15CmgValueMacroType& type : requested) {
        const quint8 measure = quint8(type.measureType());
        if (measure == kMeasureRvc) {
            hasRvc = true;
        } else if (measure == kMeasureVoltage) {
            hasVoltage = true;
            // Only the dips, swells and interruptions are grouped over the phases.
            if (eventWireCodes().contains(type.value()))
                kinds.insert(type.value());
        } else {
            types.insert(type);
        }
    }
    if (hasRvc) {
        // With a single-phase mains one type on channel 0 stands for the RVC events, whatever the
        // mode, and the wires are not consulted. expandOverWires passes it through unchanged.
        if (mainsType == kMainsSinglePhase) {
            types.insert(Vtl15CmgValueMacroType(kMeasureRvc, 0, kRvcValue));
        } else if (mode == kModeSeparate) {
            for (quint8 w : wires) {
                // The grouped branch below puts its codes on this channel, so taking it here would
                // mix grouped events into the separate list.
                if (w == kPolyphaseRvcChannel)
                    continue;
                types.insert(Vtl15CmgValueMacroType(kMeasureRvc, w, kRvcValue));
                types.insert(Vtl15CmgValueMacroType(kMeasureRvc, w, kRvcPhaseValue));
            }
        } else if (mode == kModeGrouped) {
            // Collects the phases of the checked wires in one mask. A combination is taken when it
            // shares at least one phase with them: wires on phases 1 and 4 give 5, which admits
            // the masks 1, 3, 4, 5, 6 and 7 and rejects 2.
            int wirePhases = 0;
            for (quint8 w : wires)
                wirePhases |= phaseOfChannel(w);
            for (int mask = 1; mask <= kLastPhaseMask; ++mask) {
                if (mask & wirePhases) {
                    types.insert(Vtl15CmgValueMacroType(kMeasureRvc, kPolyphaseRvcChannel,
                                                        (mask << kRvcPhaseShift) + kRvcPhaseValue));
                }
            }
        }
    }
    if (hasVoltage && mode != kModeAll) {
        for (qint32 kind : kinds) {
            for (quint8 w : wires) {
                types.insert(Vtl15CmgValueMacroType(kMeasureVoltage, w, kind));
                // The kind with the polyphase bit is a code of its own, so separate mode has to
                // ask for both codes on each wire to list a wire's part in polyphase events too.
                if (mode == kModeSeparate)
                    types.insert(
                        Vtl15CmgValueMacroType(kMeasureVoltage, w, kind + kPolyphaseEventBit));
            }
            if (mode != kModeGrouped)
                continue;
            // Grouped mode adds the codes that name their phases. One checked channel of a code is
            // enough, so an event over two phases stays listed when only one of its wires is
            // checked.
            for (quint8 c : eventChannelCodes()) {
                for (qint32 code : perPhaseCodesOfChannel(kind, c)) {
                    if (channelsOfCode(code).intersects(wires))
                        types.insert(Vtl15CmgValueMacroType(kMeasureVoltage, c, code));
                }
            }
        }
    }
    // Voltage types that name no phases already sit on each wire. Spreading them once more creates
    // no duplicates, because the result is a set, but it adds channel 8 for them.
    return expandOverWires(types, wires, mode == kModeAll);
}

Vtl15CwgEventsPreviewPage::MacroTypes
Vtl15CwgEventsPreviewPage::plotTypesOf(const MacroTypes& effective, const QSet<quint8>& wires,
                                       bool ansi)
{
    MacroTypes filtered;
    for (const Vtl15CmgValueMacroType& type : effective) {
        // The two plots filter in opposite ways: value/duration takes each type that is not on its
        // exclusion list, ANSI/CBEMA only those on its own list and the two transient values. A
        // newly introduced type therefore reaches the first plot by default and the second only
        // when it is listed.
        if (!ansi) {
            if (!eventAnyValueTypes().contains(type))
                filtered.insert(type);
            continue;
        }
        const bool transient = type.measureType() == kMeasureTransient
            && (type.value() == kTransientValueA || type.value() == kTransientValueB);
        if (transient || eventCommonValueTypes().contains(type))
            filtered.insert(type);
    }
    return expandOverWires(filtered, wires, false);
}

Vtl15CwgEventsPreviewPage::MacroTypes Vtl15CwgEventsPreviewPage::plotTypes(bool ansi) const
{
    // The wires are read now, while the effective types date from the last setFilter. Both agree
    // because a change of the wires runs the filter again.
    return plotTypesOf(m_effectiveTypes, m_ui.wireSelector->selectedChannels(), ansi);
}

void Vtl15CwgEventsPreviewPage::setFilter(const Vtl15CmtDateTimeRange& range,
                                          const MacroTypes& requested, const MacroTypes& withheld)
{
    // Without a model the arguments are not even stored, so a filter set before setEventsModel is
    // lost and has to be set again.
    if (!m_model)
        return;
    // The request is kept as it came in, so that slotUpdateView can derive the effective types
    // afresh from it after a change of wires or mode.
    m_range = range;
    m_requestedTypes = requested;
    m_withheldTypes = withheld;
    m_effectiveTypes = effectiveTypesOf(requested, m_ui.wireSelector->selectedChannels(),
                                        m_polyphaseMode, mainsType());
    // A requested row brings in its kind on every checked wire (and the other codes of its
    // kind), the types of the rows the user unchecked among them: without taking them out again,
    // unchecking the dips of L1 while the dips of L2 stayed checked changed nothing.
    for (auto it = m_effectiveTypes.begin(); it != m_effectiveTypes.end();) {
        const bool isWithheld = std::any_of(
            withheld.cbegin(), withheld.cend(),
            [&it](const Vtl15CmgValueMacroType& row) { return row.matches(it->toValueType()); });
        // Erasing returns the element that follows, so the iterator moves on in only one of the
        // two ways; a further increment after an erase would skip a type unchecked.
        it = isWithheld ? m_effectiveTypes.erase(it) : std::next(it);
    }
    m_model->setDateTimeRange(range);
    m_model->setMacroTypes(m_effectiveTypes);
    // Cleared first, so that a model without a reader leaves both plots unavailable instead of
    // keeping the answer of the previous filter.
    m_valueDurationAvailable = false;
    m_ansiCbemaAvailable = false;
    if (const QSharedPointer<Vtl15IestEventsReader>& reader = m_model->eventsReader()) {
        // A plot needs an event with begin and end inside the range.
        m_valueDurationAvailable = (reader->presenceFlags(range, plotTypes(false))
                                    & Vtl15IestEventsReader::kEventInsideFlag)
            != 0;
        m_ansiCbemaAvailable = (reader->presenceFlags(range, plotTypes(true))
                                & Vtl15IestEventsReader::kEventInsideFlag)
            != 0;
    }
    // Comes last because it emits signalUpdateButtons: whoever reacts to that finds the new types
    // and both availability flags in place.
    slotUpdate();
}

void Vtl15CwgEventsPreviewPage::slotUpdateView()
{
    // The members are passed by reference to the method that assigns them. Each one is assigned to
    // itself, so the arguments keep their values throughout.
    setFilter(m_range, m_requestedTypes, m_withheldTypes);
}

void Vtl15CwgEventsPreviewPage::slotUpdate()
{
    // The view ignores a model it already has, so it is taken away first. Putting it back makes
    // the view read the rows and columns again and gives it a new selection model. The previous
    // selection is lost, and the navigation has to be attached once more.
    m_ui.tableView->setModel(nullptr);
    m_ui.tableView->setModel(&m_proxy);
    m_ui.tableView->repaint();
    m_ui.tableView->hide();
    m_ui.tableView->show();
    m_navigation.attach(m_ui.tableView, m_model);
    emit signalUpdateButtons();
}

void Vtl15CwgEventsPreviewPage::slotPolyphaseEventsModeChanged(int index)
{
    // The mode is the item's data; the index is only its position in kOfferedModes.
    m_polyphaseMode = m_ui.comboBox_polyphaseMode->itemData(index).toInt();
    m_proxy.invalidate();
    slotUpdateView();
}

bool Vtl15CwgEventsPreviewPage::canOpenSelectedEventPlot() const
{
    if (!m_model || !m_ui.tableView->selectionModel())
        return false;
    const QModelIndexList selected = m_ui.tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return false;
    // For one selected row the last index is its rightmost cell, the one with the plot marker. As
    // text it counts as true unless it is empty, "0" or "false", so an "X" means there is a plot.
    return m_proxy.mapToSource(selected.last()).data(Qt::DisplayRole).toBool();
}

bool Vtl15CwgEventsPreviewPage::hasRows() const
{
    return m_model && m_model->rowCount() > 0;
}

bool Vtl15CwgEventsPreviewPage::isIdle() const
{
    return m_reportStatuses.isIdle();
}

void Vtl15CwgEventsPreviewPage::updatePreviousNext()
{
    m_navigation.update();
    slotUpdatePreviousAndNextEventsPlot();
}

void Vtl15CwgEventsPreviewPage::emitEventMarkedCheckBox(const Vtl15CmstSingleEvent& event,
                                                        bool marked)
{
    // The pair only refers to the caller's event, so a receiver has to copy the event before it
    // returns, and a queued connection would find the reference outdated.
    emit signalEventMarkedCheckBox(QPair<const Vtl15CmstSingleEvent&, bool>(event, marked));
}

void Vtl15CwgEventsPreviewPage::slotTableEventMarked(const QModelIndex& index)
{
    if (!m_model)
        return;
    // The proxy may order its rows differently from the model, so the row must be mapped before
    // eventAt is asked for it.
    const QModelIndex source = m_proxy.mapToSource(index);
    // Column 0 holds the mark and the last column the plot marker. Neither action is carried out
    // here: both leave as signals, and the owner marks the event or opens the plot.
    if (source.column() == 0)
        emit signalEventMarked(m_model->eventAt(source.row()));
    else if (source.column() == m_model->columnCount() - 1)
        emit signalOpenPlotEvent();
    // The navigation goes first: the signal leads straight to slotUpdatePreviousAndNextEventsPlot,
    // which reads hasPrevious and hasNext from it.
    m_navigation.update();
    emit signalUpdateButtons();
}

void Vtl15CwgEventsPreviewPage::slotTableEventDoubleClicked(const QModelIndex& index)
{
    if (!m_model)
        return;
    const QModelIndex source = m_proxy.mapToSource(index);
    if (source.column() >= kFirstComponentColumn && source.column() <= kLastComponentColumn) {
        const Vtl15CmstSingleEvent event = m_model->eventAt(source.row());
        const Vtl15CmgValueMacroType type = Vtl15IestEventsReader::macroTypeOf(event.eventId());
        const quint8 measure = quint8(type.measureType());
        // An event has components in two cases: its voltage code names more than one phase, or it
        // is an RVC event on the polyphase channel. A per-phase code with a single phase opens
        // nothing.
        const bool polyphase = (isPerPhaseType(type) && phaseMaskSet(type.value()).size() > 1)
            || isPolyphaseRvc(measure, quint8(type.channel()));
        if (polyphase)
            emit signalOpenPolyphaseEventComponentsTable(event);
    }
    m_navigation.update();
    emit signalUpdateButtons();
}

void Vtl15CwgEventsPreviewPage::slotEventMarkedToToggle(const Vtl15CmstSingleEvent& event)
{
    emit signalEventMarked(event);
    // Directly connected receivers have finished by the time the emit returns, so the repaint
    // shows the mark they set. It addresses the viewport because that is where an item view draws
    // its cells.
    m_ui.tableView->viewport()->repaint();
}

void Vtl15CwgEventsPreviewPage::slotEventSelected(const QModelIndex& index)
{
    if (!m_model)
        return;
    const Vtl15CmstSingleEvent event = m_model->eventAt(m_proxy.mapToSource(index).row());
    // The type and a range that begins and ends at the event's begin identify the row.
    // findViewEventIndex looks rows up by the same two keys.
    m_model->slotSelectMacrotype({Vtl15IestEventsReader::macroTypeOf(event.eventId())},
                                 Vtl15CmtDateTimeRange(event.begin(), event.begin()));
    m_proxy.invalidate();
    qCDebug(lcWidgetsViews) << "event selected" << event;
    emit signalEventSelected(event.eventId().valueType(), event.begin());
}

void Vtl15CwgEventsPreviewPage::slotAutoscale(bool toggled)
{
    // A fixed section can be resized by the program but not dragged by the user; an interactive
    // one can be dragged.
    m_ui.tableView->horizontalHeader()->setSectionResizeMode(toggled ? QHeaderView::Fixed
                                                                     : QHeaderView::Interactive);
}

// Tries the types one after the other and stops at the first with a row at the begin of the range;
// the end of the range is not used. A QSet has no defined order, so when several types match,
// which of their rows is returned is open. The index belongs to the proxy and is invalid when
// nothing matches.
QModelIndex
Vtl15CwgEventsPreviewPage::findViewEventIndex(const QSet<Vtl15CmgValueMacroType>& macroTypes,
                                              const Vtl15CmtDateTimeRange& dateTimeRange)
{
    if (!m_model)
        return QModelIndex();
    int row = -1;
    for (const Vtl15CmgValueMacroType& type : macroTypes) {
        row = m_model->findRow(type, dateTimeRange.begin());
        if (row >= 0)
            break;
    }
    qCDebug(lcWidgetsViews) << "event row" << row << "of" << macroTypes.size() << "types from"
                            << dateTimeRange.begin().nanoseconds();
    if (row < 0)
        return QModelIndex();
    return m_proxy.mapFromSource(m_model->index(row, 0));
}

void Vtl15CwgEventsPreviewPage::slotSetRowToMacrotype(QSet<Vtl15CmgValueMacroType> macroTypes,
                                                      Vtl15CmtDateTimeRange dateTimeRange)
{
    // When no row is found the index is invalid, and the table view ignores a request to scroll to
    // it.
    m_ui.tableView->scrollTo(findViewEventIndex(macroTypes, dateTimeRange),
                             QAbstractItemView::PositionAtTop);
}

void Vtl15CwgEventsPreviewPage::selectEvent(const MacroTypes& types,
                                            const Vtl15CmtDateTimeRange& range)
{
    const QModelIndex index = findViewEventIndex(types, range);
    if (!index.isValid())
        return;
    m_ui.tableView->scrollTo(index, QAbstractItemView::PositionAtTop);
    m_ui.tableView->selectRow(index.row());
    // Selecting a row from code does not emit activated, so the slot is called directly. It maps
    // the index itself and therefore gets the proxy index, just as the view would pass it.
    slotEventSelected(index);
}

void Vtl15CwgEventsPreviewPage::progressStop()
{
    // Reached from processEvents while collectPeriodValues is running; its step function reads the
    // flag before it goes on.
    m_continue = false;
}

void Vtl15CwgEventsPreviewPage::slotPreviousEventPlot()
{
    emit signalPreviousEventPlot();
}

void Vtl15CwgEventsPreviewPage::slotNextEventPlot()
{
    emit signalNextEventPlot();
}

void Vtl15CwgEventsPreviewPage::slotUpdatePreviousAndNextEventsPlot()
{
    Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed();
    if (!screens)
        return;
    // All plot windows follow the one position in the table, whichever event each of them shows.
    for (Vtl15CwiPlot* window : screens->plotWindows()) {
        window->setPreviousEnabled(m_navigation.hasPrevious());
        window->setNextEnabled(m_navigation.hasNext());
    }
}

void Vtl15CwgEventsPreviewPage::openSelectedEventPlot(bool newWindow, const QString& locationText)
{
    if (!m_model || !m_ui.tableView->selectionModel())
        return;
    const QModelIndexList selected = m_ui.tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // For one selected row these are its leftmost and rightmost cells: the first one gives the row
    // of the event, the last one carries the plot marker.
    const QModelIndex first = m_proxy.mapToSource(selected.first());
    const QModelIndex last = m_proxy.mapToSource(selected.last());
    if (!last.data(Qt::DisplayRole).toBool())
        return;
    const Vtl15CmstSingleEvent event = m_model->eventAt(first.row());
    // Must precede the opening, which takes the mark and the states of the previous and next
    // buttons from the navigation.
    m_navigation.update();
    openEventPlot(event, newWindow, locationText);
}

void Vtl15CwgEventsPreviewPage::connectPlotWindow(Vtl15CwiPlot* window)
{
    // A window is connected once, however often the page is given it.
    connect(window, &Vtl15CwiPlot::signalPreviousEventPlot, this,
            &Vtl15CwgEventsPreviewPage::slotPreviousEventPlot, Qt::UniqueConnection);
    connect(window, &Vtl15CwiPlot::signalNextEventPlot, this,
            &Vtl15CwgEventsPreviewPage::slotNextEventPlot, Qt::UniqueConnection);
    connect(window, &Vtl15CwiPlot::signalEventMarked, this,
            &Vtl15CwgEventsPreviewPage::slotEventMarkedToToggle, Qt::UniqueConnection);
    // Windows destroyed since the last call have left null pointers behind. They compare equal to
    // an empty one, so the list does not grow with each window that is closed.
    m_plotWindows.removeAll(QPointer<Vtl15CwiPlot>());
    if (!m_plotWindows.contains(window))
        m_plotWindows.append(window);
}

void Vtl15CwgEventsPreviewPage::slotEventMarkedCheckBoxChanged(
    const QPair<const Vtl15CmstSingleEvent&, bool>& state)
{
    // Takes the event out of the reference, so that the windows get a pair that owns its event.
    const QPair<Vtl15CmstSingleEvent, bool> copy(state.first, state.second);
    for (const QPointer<Vtl15CwiPlot>& window : qAsConst(m_plotWindows)) {
        if (window)
            window->slotEventMarkToggleCheckBox(copy);
    }
}

// Picks readers and windows by the measure type. A signalling event fills one window from reader
// 4. Any other event fills two: the first from reader 1, the second from reader 3 for a transient
// and from reader 2 otherwise. fillEventPlot leaves a window as it is when its reader is null or
// delivers no series.
void Vtl15CwgEventsPreviewPage::openEventPlot(const Vtl15CmstSingleEvent& event, bool newWindow,
                                              const QString& locationText)
{
    Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed();
    if (!screens || !m_model) {
        qCWarning(lcWidgetsViews) << "no plot screens for the event plot";
        return;
    }
    const quint8 measure = quint8(event.eventId().measureType());
    if (isSignallingMeasure(measure)) {
        const Vtl15IwvPlotScreens::PlotScreen screen = screens->plotScreen(newWindow);
        if (!screen.window)
            return;
        if (screen.opened)
            connectPlotWindow(screen.window);
        screens->setLocationText(screen.window, locationText);
        fillEventPlot(m_model->waveformReader4(), screen.window, event, PlotType::MainsSignalling,
                      true, locationText);
        return;
    }

    // Counted before the pair is requested, since that call may open windows and raise the count.
    // Reuse means that two windows were already there and no new ones were asked for.
    const bool reuse = !newWindow && screens->plotScreenCount() >= 2;
    const QPair<Vtl15IwvPlotScreens::PlotScreen, Vtl15IwvPlotScreens::PlotScreen> pair =
        screens->plotScreenPair(newWindow);
    for (const Vtl15IwvPlotScreens::PlotScreen& screen : {pair.first, pair.second}) {
        if (!screen.window)
            continue;
        if (!reuse)
            connectPlotWindow(screen.window);
        screens->setLocationText(screen.window, locationText);
    }
    fillEventPlot(m_model->waveformReader1(), pair.first.window, event, PlotType::Waveform, true,
                  locationText);
    if (measure == kEventMeasureTransient)
        fillEventPlot(m_model->waveformReader3(), pair.second.window, event, PlotType::Transient,
                      true, locationText);
    else
        fillEventPlot(m_model->waveformReader2(), pair.second.window, event, PlotType::Rms, false,
                      locationText);
}

void Vtl15CwgEventsPreviewPage::fillEventPlot(const QSharedPointer<Vtl15IestWaveformReader>& source,
                                              Vtl15CwiPlot* window,
                                              const Vtl15CmstSingleEvent& event, PlotType kind,
                                              bool firstOption, const QString& locationText)
{
    if (!source || !window)
        return;
    Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
    const Vtl15CpsAdditional& additional =
        Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint().additional();
    const quint8 channel = event.eventId().displayChannel(settings);
    const EventWaveformSeries series =
        readEventSeries(*source, event, channel, additional.startMode() == kInrushStartMode);
    // Up to here nothing has been created, so leaving costs nothing and the window keeps what it
    // shows.
    if (!series.ok)
        return;

    const qint64 timeShift = selectionTimeShift(*m_model);
    Vtl15CwgpCompositePlotMarkers* plot = createCompositePlot(firstOption, true, false, kind);
    plot->setSetScaleButtonVisible(false);

    const Vtl15CpaConfiguration* configuration =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
    const QPair<int, int> scalePair = scalePainterPair(timeShift);
    Vtl15CegrGraphAnalysisOscillograms* graph = nullptr;
    // A second series calls for the graph that shows two; the graph for one is its base type, so
    // the rest of the method handles both alike.
    if (!series.second.isEmpty())
        graph = new Vtl15CegrGraphAnalysisDualOscillograms(
            series.first, series.second, scalePair, configuration->plot().backgroundColor(),
            configuration->plot().gridColor(), lineThickness(), configuration->plot());
    else
        graph = new Vtl15CegrGraphAnalysisOscillograms(
            series.first, scalePair, configuration->plot().backgroundColor(),
            configuration->plot().gridColor(), lineThickness(), configuration->plot());
    // With deleteLater the graph is destroyed from the event loop. Releasing the last share while
    // the scene is still handling an event therefore does not remove it under its own handler.
    const QSharedPointer<Vtl15IegeScene> scene(graph, &QObject::deleteLater);

    const quint8 measure = quint8(event.eventId().measureType());
    // Transient, momentary and RVC events get a zone at their begin only. The flag tells the zone
    // at the end (true) from the one at the begin (false).
    if (measure != kEventMeasureTransient && measure != kEventMeasureMomentary
        && measure != kEventMeasureRvc)
        graph->addEventZone(eventZone(event.end(), measure, m_frequencyCode), true);
    graph->addEventZone(eventZone(event.begin(), measure, m_frequencyCode), false);
    if (Vtl15CwgrGraphDetails* details = plot->graphDetails()) {
        details->setEventBegin(event.begin());
        details->setEventEnd(event.end());
    }

    const Vtl15CmgValueType type = event.eventId().valueType();
    QString name =
        Vtl15CegValueTypeNamer::plainEventName(quint8(type.measureType()), type.value(), channel);
    // The method belongs to the recording and is known from the events reader, so without a reader
    // the name keeps its placeholder.
    if (name.contains(Vtl15CegValueTypeNamer::methodPlaceholder()) && m_model->eventsReader())
        name = Vtl15CegValueTypeNamer::insertMethodSubscript(
            name, m_model->eventsReader()->passivePowerMethod() != 0, false);
    QString frequency;
    // The space in front is part of the text, so events without a frequency leave no gap in the
    // title. The number is rounded to whole hertz: 216.7 gives " 217 Hz".
    if (measure == kEventMeasureSignallingUR1)
        frequency = QStringLiteral(" %1 Hz").arg(additional.controlSignalUR1Frequency(), 0, 'f', 0);
    else if (measure == kEventMeasureSignallingUR2)
        frequency = QStringLiteral(" %1 Hz").arg(additional.controlSignalUR2Frequency(), 0, 'f', 0);
    QString title = kind.title();
    // Filling both places in one call keeps a "%1" or "%2" inside the name from being taken for a
    // place to fill.
    title = kind == PlotType::MainsSignalling ? title.arg(name, frequency) : title.arg(name);

    // The mark is that of the navigation's selected event and not looked up for the event passed
    // in, so callers have to move the navigation to this event first.
    window->setPlot(scene, plot, title, event, m_navigation.isSelectedEventMarked(), kind);
    setPlotReportData(window, orderedRange(event.begin(), event.end()), locationText);
    // An event's oscillograms are samples the user may take along as CSV.
    window->setExportToCsvAvailable(true);
    window->setEventNavigationVisible(true);
    window->setPreviousEnabled(m_navigation.hasPrevious());
    window->setNextEnabled(m_navigation.hasNext());
    // Shown last, when the plot, title, report data and buttons are all in place.
    if (Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed())
        screens->showPlotScreen(window);
}

void Vtl15CwgEventsPreviewPage::setPlotReportData(Vtl15CwiPlot* window,
                                                  const Vtl15CmtDateTimeRange& range,
                                                  const QString& locationText)
{
    Reports::ReportsDataPlot data;
    Reports::ReportsDataPlot filled;
    Vtl15CarPlot adapter(&filled,
                         &Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint(), range,
                         m_archive);
    // The adapter writes into a separate object, which is copied only on success. After a failure
    // the report data holds the location text alone and nothing half filled.
    if (adapter.adapt(kPlotReportPointIndex) == Status_Ok) {
        data.setUser(filled.user());
        data.setGeneralInfo(filled.generalInfo());
    }
    data.setLocationText(locationText);
    window->setReportData(data);
}

void Vtl15CwgEventsPreviewPage::showPreviousEventPlot()
{
    const Vtl15CmstSingleEvent event = m_navigation.previousEvent();
    // A default event is the navigation's answer when there is none before; the windows then stay
    // as they are and no signal is sent.
    if (event == Vtl15CmstSingleEvent())
        return;
    openEventPlot(event, false, QString());
    emit signalSetNewWindow(false);
}

void Vtl15CwgEventsPreviewPage::showNextEventPlot()
{
    const Vtl15CmstSingleEvent event = m_navigation.nextEvent();
    // As for the previous event, a default event means that there is none to go to.
    if (event == Vtl15CmstSingleEvent())
        return;
    openEventPlot(event, false, QString());
    emit signalSetNewWindow(false);
}

PeriodValueSeries Vtl15CwgEventsPreviewPage::collectPeriodValues(bool ansi)
{
    PeriodValueSeries result;
    if (!m_model || !m_model->eventsReader())
        return result;
    // How many events there are is known only after reading them, so this progress has a fixed
    // length, and the second one below counts the events.
    Vtl15CegProgress loading(Vtl15IegProgress::ProgressType_Processing, 0, kLoadingSteps);
    Vtl15CegProgressManager::instance()->showCancelButton();
    // Lets the progress and its button appear before the reading, which keeps the GUI thread busy
    // until it returns.
    QCoreApplication::processEvents();
    const QVector<Vtl15CmstSingleEvent> events =
        m_model->eventsReader()->events(m_range, plotTypes(ansi));

    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Processing, 0, uint(events.size()));
    Vtl15CegProgressManager::instance()->showCancelButton();
    // A cancelled run leaves the flag false, so without this the next run would stop at its first
    // step.
    m_continue = true;
    // The direct connection sets the flag while processEvents is still running, so the next step
    // already sees it. The connection ends with the progress object when the method returns.
    connect(&progress, &Vtl15IegProgress::signalActionCanceled, this,
            &Vtl15CwgEventsPreviewPage::progressStop, Qt::DirectConnection);
    const Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
    const qint64 timeShift = selectionTimeShift(*m_model);
    result = collectPeriodValueSeries(
        events, ansi, m_nominalVoltage,
        [this, &progress]() {
            if (!m_continue)
                return false;
            progress.slotIncrement();
            // This is how a click on the cancel button gets through while the method holds the GUI
            // thread. Without it the click would wait until all events were done.
            QCoreApplication::processEvents();
            return true;
        },
        [this, &settings, timeShift](const Vtl15CmstSingleEvent& event) {
            return Vtl15CeoSingleEventFormater(settings, event, m_range, timeShift).isInRange();
        });
    // The message does not end the operation: what was collected is returned and plotted all the
    // same.
    if (result.limited)
        Vtl15IdgMessages::exec(Message_TooManyValuesSelected,
                               {QString::number(kMaximumPeriodValueSeries)});
    return result;
}

Vtl15CwgpCompositePlotMarkers*
Vtl15CwgEventsPreviewPage::createCompositePlot(bool comparisonMode, bool markerFreeShortcut,
                                               bool hideFirstHarmonic, const PlotType& plotType)
{
    const qint64 timeShift = m_model ? selectionTimeShift(*m_model) : 0;
    // The page is passed as the parent, so the plot has an owner even before it is handed to a
    // window.
    return new Vtl15CwgpCompositePlotMarkers(this, timeShift, comparisonMode, markerFreeShortcut,
                                             hideFirstHarmonic, plotType);
}

Vtl15CegrGraphAnalysisPeriodValue*
Vtl15CwgEventsPreviewPage::openValueDurationPlot(bool newWindow, const QString& locationText)
{
    // The cast relies on the flag: for false openPeriodValuePlot creates just this class, for true
    // the one openAnsiCbemaPlot casts to. A null result passes through both casts, so callers have
    // to expect it.
    return static_cast<Vtl15CegrGraphAnalysisPeriodValue*>(
        openPeriodValuePlot(false, newWindow, locationText));
}

Vtl15CegrGraphAnalysisAnsiCbema*
Vtl15CwgEventsPreviewPage::openAnsiCbemaPlot(bool newWindow, const QString& locationText)
{
    return static_cast<Vtl15CegrGraphAnalysisAnsiCbema*>(
        openPeriodValuePlot(true, newWindow, locationText));
}

Vtl15CegrGraphPeriodValue*
Vtl15CwgEventsPreviewPage::openPeriodValuePlot(bool ansi, bool newWindow,
                                               const QString& locationText)
{
    const PeriodValueSeries collected = collectPeriodValues(ansi);
    // The events are collected before a window is requested, so a selection without values does
    // not open an empty one.
    if (collected.series.isEmpty())
        return nullptr;
    Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed();
    if (!screens) {
        qCWarning(lcWidgetsViews) << "no plot screens for the value/duration plot";
        return nullptr;
    }
    const Vtl15IwvPlotScreens::PlotScreen screen = screens->plotScreen(newWindow);
    if (!screen.window)
        return nullptr;

    const PlotType kind = ansi ? PlotType::AnsiCbema : PlotType::ValueDuration;
    // The model can be dereferenced here: without one collectPeriodValues returns no series, and
    // the method has already ended.
    const qint64 timeShift = selectionTimeShift(*m_model);
    Vtl15CwgpCompositePlotMarkers* plot = createCompositePlot(ansi, true, false, kind);
    plot->setSetScaleButtonVisible(false);
    if (ansi) {
        plot->setVerticalRangeChoiceVisible(false);
        // The context menu offers the choice between the ANSI and the CBEMA curve.
        plot->setCurveTypeVisible(true);
    }
    if (Vtl15CwgrGraphDetails* details = plot->graphDetails()) {
        details->setEventBegin(m_range.begin());
        details->setEventEnd(m_range.end());
    }

    Vtl15CegrGraphAnalysisPeriodValue::Series series;
    // The unit follows the same flag the values were collected with: percent for ANSI/CBEMA, the
    // stored unit for value/duration. Passing a different flag in one of the two places would
    // label the values wrongly.
    for (const auto& entry : collected.series) {
        series.append(QSharedPointer<Vtl15CmstPeriodValuePlotModel>(
            new Vtl15CmstPeriodValuePlotModel(
                Vtl15CmgValueTypeWithUnit(entry.first, Averaging_Undefined,
                                          ansi ? kShownUnitPercent : kShownUnitStored),
                entry.second),
            &QObject::deleteLater));
    }
    const Vtl15CpaConfiguration* configuration =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
    const QPair<int, int> scalePair = scalePainterPair(timeShift);
    Vtl15CegrGraphPeriodValue* graph = nullptr;
    if (ansi) {
        auto* curves = new Vtl15CegrGraphAnalysisAnsiCbema(
            series, scalePair, configuration->plot().backgroundColor(),
            configuration->plot().gridColor(), lineThickness(),
            Vtl15CagPresenterConfiguration::instance()->configuration()->curves().curveLimits());
        curves->setDrawMode(Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeAnsi);
        graph = curves;
    } else {
        graph = new Vtl15CegrGraphAnalysisPeriodValue(
            series, scalePair, configuration->plot().backgroundColor(),
            configuration->plot().gridColor(), lineThickness());
    }
    graph->setConfiguredColours(configuration->plot());
    graph->setEventColours(configuration->plotEvent());
    graph->setEventIds(collected.eventIds);
    const QSharedPointer<Vtl15IegeScene> scene(graph, &QObject::deleteLater);

    // The plot covers many events, so there is no single one to mark or to step from. That is why
    // a default event is passed here and the event navigation is hidden below.
    screen.window->setPlot(scene, plot, kind.title(), Vtl15CmstSingleEvent(), false, kind);
    screens->setLocationText(screen.window, locationText);
    setPlotReportData(screen.window, m_range, locationText);
    screen.window->setExportToCsvAvailable(false);
    screen.window->setEventNavigationVisible(false);
    screens->showPlotScreen(screen.window);
    // The shared scene owns the graph; the pointer returned owns nothing and is valid only as long
    // as the window or another holder keeps that scene.
    return graph;
}

// Builds the same event table in three output forms, hands them to one generator and shows the
// result in a report window. Without a model or an archive it does nothing.
void Vtl15CwgEventsPreviewPage::openUserReport(bool newWindow,
                                               const Reports::ReportAdditionalData& header)
{
    if (!m_model || !m_archive)
        return;
    const Vtl15CpsAdditional& additional =
        Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint().additional();
    const QString first =
        Vtl15CegControlSignalsFormater::frequencyText(additional.controlSignalUR1Frequency());
    const QString second =
        Vtl15CegControlSignalsFormater::frequencyText(additional.controlSignalUR2Frequency());
    const Vtl15CestAnalyzerIdProvider identity(*m_archive, &Vtl15CmgModelCatalogue::instance());
    const Reports::ReportsDataUser user(additional.pointName(), identity.analyzerName(),
                                        identity.firmwareVersion(), identity.serialNumber());

    const Vtl15CmstEventsQTableModel& model = *m_model;
    auto html = std::make_shared<Vtl15CmaEventDataHtml>(
        model.selection(), model.eventsReader(), model.eventsMarkers(), model.waveformReader1(),
        model.waveformReader2(), model.waveformReader3(), model.waveformReader4(), false, true,
        m_polyphaseAvailable);
    auto text = std::make_shared<Vtl15CmaEventDataTxt>(
        model.selection(), model.eventsReader(), model.eventsMarkers(), model.waveformReader1(),
        model.waveformReader2(), model.waveformReader3(), model.waveformReader4(),
        m_polyphaseAvailable);
    auto raw = std::make_shared<Vtl15CmaEventDataRaw>(
        model.selection(), model.eventsReader(), model.eventsMarkers(), model.waveformReader1(),
        model.waveformReader2(), model.waveformReader3(), model.waveformReader4(), false, true,
        m_polyphaseAvailable);
    // The three tables have to agree on range, types and signal texts, or one report would differ
    // between its output forms. The range and types are those of the last setFilter, so the report
    // follows the filter of the table on screen. The casts give the list one common element type.
    for (Vtl15CmaEventData* table :
         {static_cast<Vtl15CmaEventData*>(html.get()), static_cast<Vtl15CmaEventData*>(text.get()),
          static_cast<Vtl15CmaEventData*>(raw.get())}) {
        table->setRange(m_range);
        table->setFilter(m_effectiveTypes);
        table->setControlSignal1Text(first);
        table->setControlSignal2Text(second);
    }
    const auto generator =
        std::make_shared<ReportsUserGeneratorGui>(html, text, raw, user, header, locale());

    auto* window = new Vtl15CwiReportUser(this);
    // isIdle answers from m_reportStatuses, so the window is entered there before it gets a
    // generator to work with.
    m_reportStatuses.watchReport(window);
    window->setGenerator(generator, Vtl15CwiReportUser::ReportKind_Events);
    Vtl15IwvReportScreens* screens = Vtl15IwvReportScreens::installed();
    // The window is a child of the page, so one that was not placed would linger unseen until the
    // page goes; it is deleted at once instead.
    if (!screens || !screens->placeReport(window, newWindow, QSize())) {
        qCWarning(lcWidgetsViews) << "no report screen for the user report";
        delete window;
    }
}

} // namespace Vtl15
