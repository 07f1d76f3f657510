/*
 * Shows the five aggregate boxes and passes their state changes to the shared m_boxes, whose
 * callback sends the resulting mask out as signalStateChanged.
 */
#include "Vtl15CwgAggregationCheckPrivate.h"

#include "Vtl15CwgCheckBox.h"

#include <QtCore/QEvent>

namespace Vtl15 {

Vtl15CwgAggregationCheckPrivate::Vtl15CwgAggregationCheckPrivate(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_boxes(this, QMetaEnum::fromType<Check>(),
              [this](int mask) { emit signalStateChanged(mask); })
{
    for (Vtl15CwgCheckBox* box : m_boxes.boxes())
        connect(box, &QCheckBox::stateChanged, this,
                &Vtl15CwgAggregationCheckPrivate::slotStateChanged);
    retranslateUi();
}

void Vtl15CwgAggregationCheckPrivate::retranslateUi()
{
    // The texts follow the order of the Check values, as they are passed without keys; a new box
    // needs its text at its own position.
    m_boxes.setTexts({tr("All"), tr("Minimum"), tr("Average"), tr("Maximum"), tr("Instantaneous")},
                     tr("???"));
}

void Vtl15CwgAggregationCheckPrivate::slotStateChanged(int iState)
{
    // sender() is null unless a box's signal called this slot.
    m_boxes.stateChanged(sender(), iState);
}

void Vtl15CwgAggregationCheckPrivate::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        retranslateUi();
}

} // namespace Vtl15
