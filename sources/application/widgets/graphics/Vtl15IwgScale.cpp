/*
 * Keeps a zoom level and mirrors it on the slider that a derived class supplies. The step and end
 * slots work out a level between 0 and m_maximum and hand it to apply, which stores it, moves the
 * slider and emits the signal. A move of the slider enters through slotSliderScale and takes the
 * same way.
 */
#include "Vtl15IwgScale.h"

#include <QtWidgets/QAbstractSlider>

#include <algorithm>
#include <limits>

namespace Vtl15 {

Vtl15IwgScale::Vtl15IwgScale(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

Vtl15IwgScale::~Vtl15IwgScale() = default;

void Vtl15IwgScale::setScaleCount(uint count)
{
    // Set before the slider is touched, because slotSliderScale checks it when the slider reports
    // its move to 0. A count of 5 gives levels 0 to 4.
    m_enabled = count > 1;
    // No level at all still leaves level 0, never a maximum below it.
    m_maximum =
        count > 0 ? int(std::min<uint>(count - 1, uint(std::numeric_limits<int>::max()))) : 0;
    if (QAbstractSlider* s = slider()) {
        s->setMinimum(0);
        s->setMaximum(m_maximum);
        s->setSingleStep(1);
        s->setValue(0);
    }
    setEnabled(m_enabled);
}

void Vtl15IwgScale::setScale(int level)
{
    QAbstractSlider* s = slider();
    if (s && s->value() != level)
        s->setValue(level);
}

int Vtl15IwgScale::zoomLevel() const
{
    const QAbstractSlider* s = slider();
    return s ? s->value() : m_level;
}

void Vtl15IwgScale::apply(int level)
{
    m_level = level;
    // The slider's own valueChanged comes back to slotSliderScale with the same value and stops
    // there.
    if (QAbstractSlider* s = slider())
        s->setValue(m_level);
    emit signalZoomChanged(m_level);
}

void Vtl15IwgScale::slotIncScale(uint uiStep)
{
    if (!m_enabled)
        return;
    // Added in 64 bits so that a huge step cannot wrap round: level 3 plus 4294967295 ends at the
    // maximum.
    const quint64 wanted = quint64(uint(m_level)) + uiStep;
    apply(int(std::min<quint64>(quint64(uint(m_maximum)), wanted)));
}

void Vtl15IwgScale::slotIncScale()
{
    slotIncScale(1);
}

void Vtl15IwgScale::slotDecScale(uint uiStep)
{
    if (!m_enabled)
        return;
    // Signed, so that level 2 less 5 becomes -3 and is raised to 0.
    const qint64 wanted = qint64(m_level) - qint64(uiStep);
    apply(int(std::max<qint64>(0, wanted)));
}

void Vtl15IwgScale::slotDecScale()
{
    slotDecScale(1);
}

void Vtl15IwgScale::slotSliderScale(int iScale)
{
    if (!m_enabled || iScale == m_level)
        return;
    apply(iScale);
}

void Vtl15IwgScale::slotMaxScale()
{
    if (m_enabled)
        apply(m_maximum);
}

void Vtl15IwgScale::slotMinScale()
{
    if (m_enabled)
        apply(0);
}

} // namespace Vtl15
