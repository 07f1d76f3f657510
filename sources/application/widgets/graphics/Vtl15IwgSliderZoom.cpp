#include "Vtl15IwgSliderZoom.h"

#include "Vtl15CmgZoom.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QSlider>

namespace Vtl15 {

Vtl15IwgSliderZoom::Vtl15IwgSliderZoom(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_slider(new QSlider(orientation, this))
{
    auto* layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_slider);
    m_slider->setRange(0, 0);
    connect(m_slider, &QSlider::valueChanged, this, &Vtl15IwgSliderZoom::slotSliderMoved);
}

Vtl15IwgSliderZoom::~Vtl15IwgSliderZoom() = default;

void Vtl15IwgSliderZoom::setZoom(Vtl15CmgZoom* zoom)
{
    m_zoom = zoom;
    slotSynchronizeWithModel();
}

void Vtl15IwgSliderZoom::slotSynchronizeWithModel()
{
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, m_zoom ? m_zoom->lastStepIndex() : 0);
    m_slider->setValue(m_zoom ? m_zoom->stepIndex() : 0);
}

void Vtl15IwgSliderZoom::slotSliderMoved(int index)
{
    if (!m_zoom)
        return;
    const qint64 before = m_zoom->value();
    m_zoom->setStepIndex(index);
    if (m_zoom->value() != before)
        emit signalZoomChanged();
}

} // namespace Vtl15
