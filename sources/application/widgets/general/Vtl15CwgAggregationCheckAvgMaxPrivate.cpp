/*
 * A frame with check boxes for all, average and maximum. The boxes' changes arrive in one slot,
 * which hands them to m_boxes; that object reports a mask through the callback given in the
 * constructor, and the callback emits it as this widget's signal.
 */
#include "Vtl15CwgAggregationCheckAvgMaxPrivate.h"

#include "Vtl15CwgCheckBox.h"

#include <QtCore/QEvent>

namespace Vtl15 {

Vtl15CwgAggregationCheckAvgMaxPrivate::Vtl15CwgAggregationCheckAvgMaxPrivate(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_boxes(this, QMetaEnum::fromType<CheckAvgMax>(),
              [this](int mask) { emit signalStateChanged(mask); })
{
    // The boxes come from m_boxes, so it has to be constructed before they can be connected.
    for (Vtl15CwgCheckBox* box : m_boxes.boxes())
        connect(box, &QCheckBox::stateChanged, this,
                &Vtl15CwgAggregationCheckAvgMaxPrivate::slotStateChanged);
    retranslateUi();
}

void Vtl15CwgAggregationCheckAvgMaxPrivate::setCheckText(int check, const QString& text)
{
    Vtl15CwgCheckBox* box = m_boxes.box(check);
    // A value without a box is ignored.
    if (box == nullptr)
        return;
    box->setText(text.isEmpty() ? tr("???") : text);
}

void Vtl15CwgAggregationCheckAvgMaxPrivate::retranslateUi()
{
    // While the flag is off, a language change leaves the captions as they are.
    if (!m_defaultTexts)
        return;
    m_boxes.setTexts({tr("All"), tr("Average"), tr("Maximum")}, tr("???"));
}

void Vtl15CwgAggregationCheckAvgMaxPrivate::slotStateChanged(int iState)
{
    // One slot serves the boxes, so sender() tells which one changed; it is null when the slot is
    // called directly.
    m_boxes.stateChanged(sender(), iState);
}

void Vtl15CwgAggregationCheckAvgMaxPrivate::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        retranslateUi();
}

} // namespace Vtl15
