#include "Vtl15CwgpCompositePlotMarkers.h"

#include "Vtl15CwgeViewportComplex.h"

#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgrGraphDetails.h"
#include "Vtl15CwgrMarkerContainer.h"

#include <QtCore/QEvent>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeySequence>
#include <QtWidgets/QAction>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

constexpr int kSideSpacerHeightPx = 20;

const char* const kMarkerFreeText =
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlotMarkers", "Marker Free");
const char* const kComparisonModeText =
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlotMarkers", "Comparison Mode");
const char* const kHideFirstHarmonicText =
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlotMarkers", "Hide First Harmonic");
const char* const kSeparateGraphsText =
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlotMarkers", "Separate graphs");
const char* const kCurveTypeText =
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlotMarkers", "Curve type");
const char* const kAnsiText = QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlotMarkers", "ANSI");
const char* const kCbemaText = QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlotMarkers", "CBEMA");

} // namespace

Vtl15CwgpCompositePlotMarkers::Vtl15CwgpCompositePlotMarkers(
    QWidget* parent, const qint64& timeOffset, bool withComparisonMode, bool withMarkerFree,
    bool withHideFirstHarmonic, const PlotType& type)
    : Vtl15CwgpCompositePlot(parent)
    , m_timeOffset(timeOffset)
    , m_withComparisonMode(withComparisonMode)
    , m_withMarkerFree(withMarkerFree)
    , m_withHideFirstHarmonic(withHideFirstHarmonic)
{
    createMarkerWidgets(type);
    if (Vtl15CwgeViewport* inner = viewport()) {
        for (int i = 0; i < Vtl15CwgeViewport::kMarkerCount; ++i) {
            inner->viewMarker(i).setMarker(&m_markers.at(size_t(i)));
            inner->viewMarker(i).setPosition(kMarkerStartX.at(size_t(i)), 0.0);
        }
    }
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->setPrintProperty(this, false);
}

Vtl15CwgpCompositePlotMarkers::~Vtl15CwgpCompositePlotMarkers()
{
    // The viewport and the read-out are children and die after this class's members: they
    // must not reach the markers any more.
    delete m_markerContainer;
    m_markerContainer = nullptr;
    if (Vtl15CwgeViewport* inner = viewport())
        for (int i = 0; i < Vtl15CwgeViewport::kMarkerCount; ++i)
            inner->viewMarker(i).setMarker(nullptr);
}

void Vtl15CwgpCompositePlotMarkers::createMarkerWidgets(const PlotType& type)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid)
        return;
    m_sideLayout = new QVBoxLayout;
    m_sideLayout->setContentsMargins(0, 0, 0, 0);
    m_sideLayout->setSpacing(0);
    m_graphDetails = new Vtl15CwgrGraphDetails(m_timeOffset, this, type);
    m_graphDetails->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    if (Vtl15CwgeViewport* inner = viewport())
        connect(inner, &Vtl15CwgeViewport::signalSceneChanged, m_graphDetails,
                qOverload<Vtl15IegeScene*, PlotType>(&Vtl15CwgrGraphDetails::slotStateChanged));
    m_sideLayout->addWidget(m_graphDetails);
    m_sideLayout->addItem(
        new QSpacerItem(0, kSideSpacerHeightPx, QSizePolicy::Maximum, QSizePolicy::Expanding));
    m_markerContainer = new Vtl15CwgrMarkerContainer(m_timeOffset, this);
    m_markerContainer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    m_markerContainer->setMarkers(&m_markers.at(0), &m_markers.at(1), &m_markers.at(2));
    connect(m_markerContainer, &Vtl15CwgrMarkerContainer::signalStateChanged, this,
            &Vtl15CwgpCompositePlotMarkers::slotMarkerContainerChanged);
    m_sideLayout->addWidget(m_markerContainer);

    m_sideFrame = new QFrame(this);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(m_sideFrame);
    m_sideFrame->setLayout(m_sideLayout);
    m_sideFrame->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    grid->addWidget(m_sideFrame, 0, 0, 4, 1);
    createActions();
}

void Vtl15CwgpCompositePlotMarkers::createActions()
{
    Vtl15CwgeViewport* inner = viewport();
    if (!inner)
        return;
    m_markerFreeAction = new QAction(tr(kMarkerFreeText), inner);
    m_markerFreeAction->setCheckable(true);
    if (m_withMarkerFree) {
        m_markerFreeAction->setShortcut(QKeySequence(tr("Alt+F")));
        inner->addAction(m_markerFreeAction);
    }
    // Checked before the connection and unchecked after it: the viewport starts out of
    // marker-free mode and the action unchecked.
    m_markerFreeAction->setChecked(true);
    connect(m_markerFreeAction, &QAction::toggled, inner, &Vtl15CwgeViewport::slotMarkerFreeMode);
    m_markerFreeAction->setChecked(false);

    // A checkable entry of the viewport's context menu that switches one of its modes.
    const auto modeAction = [inner](const QString& text, const QString& shortcut,
                                    void (Vtl15CwgeViewport::*slot)(bool)) {
        auto* action = new QAction(text, inner);
        action->setShortcut(QKeySequence(shortcut));
        action->setCheckable(true);
        inner->addAction(action);
        connect(action, &QAction::toggled, inner, slot);
        return action;
    };
    if (m_withComparisonMode)
        m_comparisonModeAction = modeAction(tr(kComparisonModeText), tr("Alt+G"),
                                            &Vtl15CwgeViewport::slotMarkerComparisionMode);
    if (m_withHideFirstHarmonic)
        m_hideFirstHarmonicAction = modeAction(tr(kHideFirstHarmonicText), tr("Alt+O"),
                                               &Vtl15CwgeViewport::slotHideFirstHarmonic);

    m_separateGraphsAction = new QAction(tr(kSeparateGraphsText), inner);
    m_separateGraphsAction->setCheckable(true);
    inner->addAction(m_separateGraphsAction);
    connect(m_separateGraphsAction, &QAction::toggled, this,
            &Vtl15CwgpCompositePlotMarkers::slotSeparateGraphs);
    if (Vtl15CwgeViewportComplex* area = complexViewport())
        connect(area, &Vtl15CwgeViewportComplex::signalRangeChanged, this,
                &Vtl15CwgpCompositePlotMarkers::slotSeparateGraphsTick);

    m_curveTypeAction = new QAction(tr(kCurveTypeText), inner);
    m_curveTypeAction->setCheckable(true);
    m_curveTypeMenu = new QMenu(inner);
    m_curveTypeAction->setMenu(m_curveTypeMenu);
    inner->addAction(m_curveTypeAction);
    const auto curveAction = [this](const QString& text, const QString& shortcut, int drawMode) {
        auto* action = new QAction(text, m_curveTypeMenu);
        action->setShortcut(QKeySequence(shortcut));
        action->setCheckable(true);
        m_curveTypeMenu->addAction(action);
        // Either state chooses the curve: the pair behaves as radio items.
        connect(action, &QAction::toggled, this, [this, drawMode](bool) { chooseCurve(drawMode); });
        return action;
    };
    m_ansiAction =
        curveAction(tr(kAnsiText), tr("Alt+V"), Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeAnsi);
    m_cbemaAction = curveAction(tr(kCbemaText), tr("Alt+Shift+V"),
                                Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeCbema);
    m_curveTypeAction->setVisible(m_curveTypeVisible);
    inner->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Vtl15CwgpCompositePlotMarkers::chooseCurve(int drawMode)
{
    if (auto* curves = qobject_cast<Vtl15CegrGraphAnalysisAnsiCbema*>(graph()))
        curves->setDrawMode(drawMode);
    slotCurveActionUpdate();
}

void Vtl15CwgpCompositePlotMarkers::slotCurveActionUpdate()
{
    if (!m_ansiAction || !m_cbemaAction)
        return;
    const QSignalBlocker ansiBlocker(m_ansiAction);
    const QSignalBlocker cbemaBlocker(m_cbemaAction);
    auto* curves = qobject_cast<Vtl15CegrGraphAnalysisAnsiCbema*>(graph());
    if (!curves)
        return;
    if (curves->drawMode() == Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeAnsi) {
        m_ansiAction->setChecked(true);
        m_cbemaAction->setChecked(false);
    } else if (curves->drawMode() == Vtl15CegrGraphAnalysisAnsiCbema::kDrawModeCbema) {
        m_ansiAction->setChecked(false);
        m_cbemaAction->setChecked(true);
    }
}

void Vtl15CwgpCompositePlotMarkers::slotSeparateGraphs(bool bSeparate)
{
    if (Vtl15CwgeViewportComplex* area = complexViewport())
        area->setSeparateGraphs(bSeparate);
    updateMarkerPositions();
}

void Vtl15CwgpCompositePlotMarkers::slotSeparateGraphsTick()
{
    if (!m_separateGraphsAction)
        return;
    const QSignalBlocker blocker(m_separateGraphsAction);
    m_separateGraphsAction->setChecked(false);
}

void Vtl15CwgpCompositePlotMarkers::slotMarkerContainerChanged()
{
    // Re-placing moves the markers, which the read-out announces again.
    if (m_replacingMarkers)
        return;
    const QScopedValueRollback<bool> replacing(m_replacingMarkers, true);
    repaintMarkers();
}

void Vtl15CwgpCompositePlotMarkers::setCurveTypeVisible(bool visible)
{
    m_curveTypeVisible = visible;
    if (m_curveTypeAction)
        m_curveTypeAction->setVisible(visible);
}

void Vtl15CwgpCompositePlotMarkers::setEventsHistoryVisible(bool visible)
{
    if (Vtl15CwgeViewportComplex* area = complexViewport())
        area->setEventsHistoryVisible(visible);
}

void Vtl15CwgpCompositePlotMarkers::setEventsHistorySource(
    QObject* source, const QSharedPointer<Vtl15CpaSelection>& selection)
{
    if (Vtl15CwgeViewportComplex* area = complexViewport())
        area->showEvents(source, selection);
}

QFont Vtl15CwgpCompositePlotMarkers::markersFont() const
{
    return m_markerContainer ? m_markerContainer->titleFont() : font();
}

void Vtl15CwgpCompositePlotMarkers::setMarkersFont(const QFont& font)
{
    if (m_markerContainer)
        m_markerContainer->setTitleFont(font);
}

void Vtl15CwgpCompositePlotMarkers::setScene(Vtl15IegeScene* scene, PlotType type)
{
    if (auto* old = qobject_cast<Vtl15CegrGraphAnalysisAnsiCbema*>(graph()))
        disconnect(old, &Vtl15CegrGraphAnalysisAnsiCbema::signalDrawModeChanged, this,
                   &Vtl15CwgpCompositePlotMarkers::slotCurveActionUpdate);
    Vtl15CwgpCompositePlot::setScene(scene, type);
    if (Vtl15CegrGraph* g = graph()) {
        if (m_markerContainer)
            m_markerContainer->setHorizontalQuantity(g->horizontalQuantity(),
                                                     g->horizontalScaleType());
    }
    if (auto* curves = qobject_cast<Vtl15CegrGraphAnalysisAnsiCbema*>(graph()))
        connect(curves, &Vtl15CegrGraphAnalysisAnsiCbema::signalDrawModeChanged, this,
                &Vtl15CwgpCompositePlotMarkers::slotCurveActionUpdate, Qt::UniqueConnection);
    slotCurveActionUpdate();
}

void Vtl15CwgpCompositePlotMarkers::retranslateActions()
{
    if (m_markerFreeAction && m_withMarkerFree)
        m_markerFreeAction->setText(tr(kMarkerFreeText));
    if (m_comparisonModeAction)
        m_comparisonModeAction->setText(tr(kComparisonModeText));
    if (m_hideFirstHarmonicAction)
        m_hideFirstHarmonicAction->setText(tr(kHideFirstHarmonicText));
    if (m_separateGraphsAction)
        m_separateGraphsAction->setText(tr(kSeparateGraphsText));
    if (m_curveTypeAction)
        m_curveTypeAction->setText(tr(kCurveTypeText));
    if (m_ansiAction)
        m_ansiAction->setText(tr(kAnsiText));
    if (m_cbemaAction)
        m_cbemaAction->setText(tr(kCbemaText));
    retranslateModifier();
}

void Vtl15CwgpCompositePlotMarkers::repaintMarkers()
{
    if (Vtl15CwgeViewport* inner = viewport()) {
        inner->snapMarkers();
        inner->update();
    }
}

void Vtl15CwgpCompositePlotMarkers::updateMarkerPositions()
{
    repaintMarkers();
}

void Vtl15CwgpCompositePlotMarkers::showEvent(QShowEvent* event)
{
    Vtl15CwgpCompositePlot::showEvent(event);
    repaintMarkers();
}

void Vtl15CwgpCompositePlotMarkers::changeEvent(QEvent* event)
{
    Vtl15CwgpCompositePlot::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        retranslateActions();
}

} // namespace Vtl15
