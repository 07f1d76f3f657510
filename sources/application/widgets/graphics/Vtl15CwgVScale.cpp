/*
 * Connects four buttons, a slider and the mouse wheel to the scale slots of the base class, which
 * reaches this form's slider through slider().
 */
#include "Vtl15CwgVScale.h"

#include "Vtl15CesStyler.h"

#include <QtGui/QWheelEvent>

namespace Vtl15 {

Vtl15CwgVScale::Vtl15CwgVScale(QWidget* parent)
    : Vtl15IwgScale(parent)
{
    m_ui.setupUi(this);
    setScaleCount(kDefaultMaximum);
    connect(m_ui.toolButton_1, &QToolButton::clicked, this, &Vtl15CwgVScale::slotMaxScale);
    // The lambdas drop the bool that clicked carries, so the step slots run in their form without
    // an argument.
    connect(m_ui.toolButton_2, &QToolButton::clicked, this, [this] { slotIncScale(); });
    connect(m_ui.toolButton_3, &QToolButton::clicked, this, [this] { slotDecScale(); });
    connect(m_ui.toolButton_4, &QToolButton::clicked, this, &Vtl15CwgVScale::slotMinScale);
    connect(m_ui.scroll, &QSlider::valueChanged, this, &Vtl15CwgVScale::slotSliderScale);
    // Once more now that the object names are set: the style sheets are chosen by them.
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
}

Vtl15CwgVScale::~Vtl15CwgVScale() = default;

QAbstractSlider* Vtl15CwgVScale::slider() const
{
    return m_ui.scroll;
}

void Vtl15CwgVScale::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CwgVScale::wheelEvent(QWheelEvent* event)
{
    // One event makes one step however far the wheel turned: a delta of 240 steps up by 1, as 120
    // does.
    if (event->angleDelta().y() <= 0)
        slotDecScale(1);
    else
        slotIncScale(1);
    // QWidget's handler ignores the event, so it also goes on to the parent widget.
    QWidget::wheelEvent(event);
}

} // namespace Vtl15
