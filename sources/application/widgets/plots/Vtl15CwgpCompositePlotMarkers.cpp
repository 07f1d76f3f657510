#include "Vtl15CwgpCompositePlotMarkers.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgrGraphDetails.h"

#include <QtCore/QEvent>
#include <QtGui/QKeySequence>
#include <QtWidgets/QAction>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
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
    // The viewport is a child and dies after this class's members: it must not reach the
    // markers any more.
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
    inner->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Vtl15CwgpCompositePlotMarkers::retranslateActions()
{
    if (m_markerFreeAction && m_withMarkerFree)
        m_markerFreeAction->setText(tr(kMarkerFreeText));
    if (m_comparisonModeAction)
        m_comparisonModeAction->setText(tr(kComparisonModeText));
    if (m_hideFirstHarmonicAction)
        m_hideFirstHarmonicAction->setText(tr(kHideFirstHarmonicText));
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
