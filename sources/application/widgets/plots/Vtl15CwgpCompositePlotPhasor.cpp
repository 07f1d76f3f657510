#include "Vtl15CwgpCompositePlotPhasor.h"

#include "PlotButtonPictures.h"
#include "Vtl15CegrGraphPhasor.h"
#include "Vtl15CwgeViewportPhasor.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"

#include <QtCore/QEvent>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

// The gap between the rotate buttons: it widens with the row and gives up its height, which a
// Designer spacer cannot say, so it is put between them after the form is built.
constexpr int kButtonGapPx = 2;

} // namespace

Vtl15CwgpCompositePlotPhasor::Vtl15CwgpCompositePlotPhasor(QWidget* parent)
    : QWidget(parent)
{
    registerPlotButtonPictures();
    m_ui.setupUi(this);
    m_ui.horizontalLayout->insertSpacerItem(
        1, new QSpacerItem(kButtonGapPx, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Ignored));
    connect(m_ui.modifier, &Vtl15CwgrVisibilityAndColorModifier::signalChanged, this,
            &Vtl15CwgpCompositePlotPhasor::slotModifierChanged);
    connect(m_ui.ButtonPhasorRotateLeft, &QPushButton::clicked, m_ui.viewport,
            &Vtl15CwgeViewportPhasor::slotRotateLeft);
    connect(m_ui.ButtonPhasorRotateRight, &QPushButton::clicked, m_ui.viewport,
            &Vtl15CwgeViewportPhasor::slotRotateRight);
    connect(m_ui.viewport, &Vtl15CwgeViewportPhasor::signalSceneChanged, this,
            &Vtl15CwgpCompositePlotPhasor::slotSceneChanged);
}

Vtl15CwgpCompositePlotPhasor::~Vtl15CwgpCompositePlotPhasor() = default;

void Vtl15CwgpCompositePlotPhasor::setScene(Vtl15IegeScene* scene)
{
    m_ui.viewport->setScene(scene);
    slotSceneChanged();
}

Vtl15CegrGraphPhasor* Vtl15CwgpCompositePlotPhasor::phasorGraph() const
{
    return qobject_cast<Vtl15CegrGraphPhasor*>(m_ui.viewport->scene());
}

void Vtl15CwgpCompositePlotPhasor::slotSceneChanged()
{
    if (Vtl15CegrGraphPhasor* graph = phasorGraph())
        m_ui.modifier->setWaveforms(graph->waveforms());
    else
        m_ui.modifier->setWaveforms({});
}

void Vtl15CwgpCompositePlotPhasor::slotModifierChanged()
{
    m_ui.viewport->update();
}

bool Vtl15CwgpCompositePlotPhasor::isModifierVisible() const
{
    return m_ui.modifier->isVisible();
}

void Vtl15CwgpCompositePlotPhasor::setModifierVisible(bool visible)
{
    m_ui.modifier->setVisible(visible);
}

void Vtl15CwgpCompositePlotPhasor::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CwgpCompositePlotPhasor::changeEvent(QEvent* event)
{
    // The language change ends here: the base has nothing to translate.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

} // namespace Vtl15
