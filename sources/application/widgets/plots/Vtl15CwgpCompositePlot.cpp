#include "Vtl15CwgpCompositePlot.h"

#include "PlotButtonPictures.h"
#include "Vtl15CwgeViewportComplex.h"
#include "Vtl15CwgrRangeModifier.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"

#include "Vtl15CegrGraph.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CwgHorizontalZoom.h"
#include "Vtl15CwgVerticalZoom.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgrVerticalRangeChoice.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

// The corner buttons in the order of m_minimapButtons, with the code each sends to the graph.
struct MinimapCorner
{
    const char* frameName;
    const char* shortcut;
    int code;
};

const std::array<MinimapCorner, 4> kMinimapCorners{{
    {"FrameTLMinimapButton", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlot", "Alt+;"),
     Vtl15CwgpCompositePlot::kMinimapTopLeft},
    {"FrameTRMinimapButton", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlot", "Alt+'"),
     Vtl15CwgpCompositePlot::kMinimapTopRight},
    {"FrameBLMinimapButton", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlot", "Alt+."),
     Vtl15CwgpCompositePlot::kMinimapBottomLeft},
    {"FrameBRMinimapButton", QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgpCompositePlot", "Alt+/"),
     Vtl15CwgpCompositePlot::kMinimapBottomRight},
}};

const char* const kMinimapIcon = ":/pixmaps/qssimages/zoom_slider/icon_chart_schow_navigator.png";

QHBoxLayout* bareRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

QGridLayout* bareGrid(QWidget* owner)
{
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

} // namespace

Vtl15CwgpCompositePlot::Vtl15CwgpCompositePlot(QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    createWidgets();
    initStyles();
}

Vtl15CwgpCompositePlot::~Vtl15CwgpCompositePlot() = default;

QFrame* Vtl15CwgpCompositePlot::cornerFrame(const QString& name, QToolButton* button)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    bareGrid(frame)->addWidget(button, 0, 0);
    return frame;
}

void Vtl15CwgpCompositePlot::createWidgets()
{
    m_mainLayout = bareGrid(this);
    registerPlotButtonPictures();
    for (size_t i = 0; i < m_minimapButtons.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setShortcut(QKeySequence(tr(kMinimapCorners.at(i).shortcut)));
        button->setCheckable(true);
        button->setIcon(QIcon(QString::fromLatin1(kMinimapIcon)));
        connect(button, &QToolButton::toggled, this, &Vtl15CwgpCompositePlot::slotMinimap);
        m_minimapButtons.at(i) = button;
        m_cornerFrames.at(i) =
            cornerFrame(QString::fromLatin1(kMinimapCorners.at(i).frameName), button);
    }

    // Row 0 holds the waveform strip; column 0 is kept for a side panel of a derived plot.
    m_modifier = new Vtl15CwgrVisibilityAndColorModifier(this);
    m_mainLayout->addWidget(m_modifier, 0, 1);
    connect(m_modifier, &Vtl15CwgrVisibilityAndColorModifier::signalChanged, this,
            &Vtl15CwgpCompositePlot::slotModifierChanged);
    m_topRow = bareRow();
    m_mainLayout->addLayout(m_topRow, 1, 1);
    m_topCentre = new QFrame(this);
    m_topCentre->setObjectName(QStringLiteral("TopCenterObjectsContainer"));
    m_topCentre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_rangeChoice = new Vtl15CwgrVerticalRangeChoice(m_topCentre);
    bareGrid(m_topCentre)->addWidget(m_rangeChoice, 0, 0);
    m_topRow->addWidget(m_cornerFrames.at(0));
    m_topRow->addWidget(m_topCentre);
    m_topRow->addWidget(m_cornerFrames.at(1));

    m_middleRow = bareRow();
    m_mainLayout->addLayout(m_middleRow, 2, 1);
    m_verticalZoom = new Vtl15CwgVerticalZoom(this);
    m_viewport = new Vtl15CwgeViewportComplex(this);
    m_viewport->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_middleRow->addWidget(m_verticalZoom);
    m_middleRow->addWidget(m_viewport);

    m_bottomRow = bareRow();
    m_mainLayout->addLayout(m_bottomRow, 3, 1);
    m_horizontalZoom = new Vtl15CwgHorizontalZoom(this);
    m_bottomRow->addWidget(m_cornerFrames.at(2));
    m_bottomRow->addWidget(m_horizontalZoom);
    m_bottomRow->addWidget(m_cornerFrames.at(3));

    connect(m_verticalZoom, &Vtl15IwgSliderZoom::signalZoomChanged, m_viewport,
            &Vtl15CwgeViewportComplex::slotVZoomChanged);
    connect(m_horizontalZoom, &Vtl15IwgSliderZoom::signalZoomChanged, m_viewport,
            &Vtl15CwgeViewportComplex::slotHZoomChanged);
    connect(m_viewport, &Vtl15CwgeViewportComplex::signalZoomChanged, m_verticalZoom,
            &Vtl15IwgSliderZoom::slotSynchronizeWithModel);
    connect(m_viewport, &Vtl15CwgeViewportComplex::signalZoomChanged, m_horizontalZoom,
            &Vtl15IwgSliderZoom::slotSynchronizeWithModel);
    connect(m_viewport, &Vtl15CwgeViewportComplex::signalSceneChanged, this,
            &Vtl15CwgpCompositePlot::slotSceneChanged);
    connect(m_rangeChoice, &Vtl15CwgrVerticalRangeChoice::signalRangeSelected, this,
            &Vtl15CwgpCompositePlot::slotRangeSelected);
    connect(m_rangeChoice, &Vtl15CwgrVerticalRangeChoice::signalRangeSelected, m_viewport,
            &Vtl15CwgeViewportComplex::slotRangeChanged);
    connect(m_rangeChoice, &Vtl15CwgrVerticalRangeChoice::signalRangeModifierVisible, m_viewport,
            &Vtl15CwgeViewportComplex::slotSetRangeModifierVisible);
}

void Vtl15CwgpCompositePlot::initStyles()
{
    Vtl15CesStyler* styler = Vtl15CesStyler::instance();
    if (!styler)
        return;
    styler->applyStyleSheet(this);
    styler->markChangedForPrint(this);
    for (QFrame* frame : m_cornerFrames)
        if (frame)
            styler->markChangedForPrint(frame);
    if (m_topCentre)
        styler->markChangedForPrint(m_topCentre);
}

Vtl15CwgeViewport* Vtl15CwgpCompositePlot::viewport() const
{
    return m_viewport ? m_viewport->viewport() : nullptr;
}

Vtl15CegrGraph* Vtl15CwgpCompositePlot::graph() const
{
    return m_viewport ? m_viewport->graph() : nullptr;
}

void Vtl15CwgpCompositePlot::setVerticalRangeChoiceVisible(bool visible)
{
    if (m_rangeChoice)
        m_rangeChoice->setVisible(visible);
}

bool Vtl15CwgpCompositePlot::isVerticalRangeChoiceVisible() const
{
    return m_rangeChoice && m_rangeChoice->isVisible();
}

void Vtl15CwgpCompositePlot::setSetScaleButtonVisible(bool visible)
{
    if (m_rangeChoice)
        m_rangeChoice->setScaleButtonVisible(visible);
}

void Vtl15CwgpCompositePlot::setMinimapButtonsVisible(bool visible)
{
    m_minimapButtonsVisible = visible;
    for (QToolButton* button : m_minimapButtons)
        if (button)
            button->setVisible(visible);
}

void Vtl15CwgpCompositePlot::setZoomsVisible(bool visible)
{
    m_zoomsVisible = visible;
    if (m_verticalZoom)
        m_verticalZoom->setVisible(visible);
    if (m_horizontalZoom)
        m_horizontalZoom->setVisible(visible);
}

void Vtl15CwgpCompositePlot::updateViewport()
{
    if (Vtl15CwgeViewport* inner = viewport())
        inner->update();
}

void Vtl15CwgpCompositePlot::setScene(Vtl15IegeScene* scene, PlotType type)
{
    if (!m_viewport)
        return;
    if (Vtl15CegrGraph* old = graph())
        disconnect(old, &Vtl15CegrGraph::signalWaveformChanged, this,
                   &Vtl15CwgpCompositePlot::slotSceneDataChanged);
    m_viewport->setScene(scene, type);
    if (Vtl15CegrGraph* g = graph()) {
        if (m_horizontalZoom)
            m_horizontalZoom->setZoom(&g->horizontalZoom());
        if (m_verticalZoom)
            m_verticalZoom->setZoom(&g->verticalZoom());
        connect(g, &Vtl15CegrGraph::signalWaveformChanged, this,
                &Vtl15CwgpCompositePlot::slotSceneDataChanged, Qt::UniqueConnection);
    }
    slotSceneChanged();
}

void Vtl15CwgpCompositePlot::setModifierVisible(bool visible)
{
    if (m_modifier)
        m_modifier->setVisible(visible);
}

bool Vtl15CwgpCompositePlot::isModifierVisible() const
{
    return m_modifier && m_modifier->isVisibleTo(const_cast<Vtl15CwgpCompositePlot*>(this));
}

void Vtl15CwgpCompositePlot::retranslateModifier()
{
    if (m_modifier)
        m_modifier->updateTexts();
}

void Vtl15CwgpCompositePlot::addModifierWaveform(const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    if (m_modifier)
        m_modifier->addExtraWaveformInfo(info);
}

void Vtl15CwgpCompositePlot::slotModifierChanged()
{
    // A hidden or recoloured waveform moves the untied markers onto the nearest point still shown.
    if (Vtl15CwgeViewport* inner = viewport())
        inner->snapMarkers();
    updateViewport();
}

void Vtl15CwgpCompositePlot::slotSceneChanged()
{
    if (m_rangeChoice) {
        Vtl15CegrGraph* g = graph();
        if (g && g->verticalRangeCommander())
            m_rangeChoice->setRanges(g->verticalRangeCommander()->ranges());
        else
            m_rangeChoice->clearRanges();
    }
    slotSceneDataChanged();
}

void Vtl15CwgpCompositePlot::slotSceneDataChanged()
{
    Vtl15CegrGraph* g = graph();
    if (!g)
        return;
    // The strip follows the graph's series; unchanged entries stay as they are.
    if (m_modifier)
        m_modifier->setWaveforms(g->waveforms());
    Vtl15CmgrVerticalRangeCommander* commander = g->verticalRangeCommander();
    if (m_rangeChoice && commander) {
        for (Bank bank : {Bank_Left, Bank_Right}) {
            if (Vtl15CmgrVerticalRange* range = commander->selectedRange(bank)) {
                // The chooser announces the move; showing the selection must not re-select.
                const QSignalBlocker blocker(m_rangeChoice);
                m_rangeChoice->setCurrentRange(bank, range);
            }
        }
    }
    if (m_horizontalZoom)
        m_horizontalZoom->setZoom(&g->horizontalZoom());
    if (m_verticalZoom)
        m_verticalZoom->setZoom(&g->verticalZoom());
}

void Vtl15CwgpCompositePlot::slotMinimap()
{
    int code = kMinimapNone;
    if (auto* sender = qobject_cast<QToolButton*>(QObject::sender())) {
        for (size_t i = 0; i < m_minimapButtons.size(); ++i)
            if (sender == m_minimapButtons.at(i) && sender->isChecked())
                code = kMinimapCorners.at(i).code;
        for (size_t i = 0; i < m_minimapButtons.size(); ++i) {
            if (QToolButton* button = m_minimapButtons.at(i)) {
                const QSignalBlocker blocker(button);
                button->setChecked(kMinimapCorners.at(i).code == code);
            }
        }
    }
    if (Vtl15CegrGraph* g = graph())
        g->setMinimapCorner(code);
}

void Vtl15CwgpCompositePlot::slotRangeSelected(Bank eBank, Vtl15CmgrVerticalRange* pRange)
{
    Vtl15CegrGraph* g = graph();
    if (!g)
        return;
    // A chosen range ends the separate-graphs display, which stretched the previous ones.
    if (m_viewport && m_viewport->isSeparateGraphs())
        m_viewport->applySeparateGraphs(false);
    if (Vtl15CmgrVerticalRangeCommander* commander = g->verticalRangeCommander())
        commander->setSelectedRange(eBank, pRange);
    updateViewport();
}

} // namespace Vtl15
