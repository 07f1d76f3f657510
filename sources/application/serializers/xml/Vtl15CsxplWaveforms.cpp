/*
 * Splits the waveforms view's settings by wire. The shared wire helpers call the lambdas given
 * here, which build a codec bound to the model of the wire asked for.
 */
#include "Vtl15CsxplWaveforms.h"

#include "Vtl15CsxplWaveformsUser.h"
#include "Vtl15LiveWireElements.h"

#include "Vtl15CplWaveforms.h"

namespace Vtl15 {

Vtl15CsxplWaveforms::Vtl15CsxplWaveforms(Vtl15CplWaveforms* view, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_view(view)
{
}

QString Vtl15CsxplWaveforms::tagName() const
{
    return QStringLiteral("Waveforms");
}

void Vtl15CsxplWaveforms::writeElement(QDomElement& element)
{
    writeWireUsers([this, &element](Wire wire) {
        return Vtl15CsxplWaveformsUser(&m_view->user(wire), wire, &element);
    });
}

Status Vtl15CsxplWaveforms::readElement(const QDomElement& element)
{
    // This text must stay equal to Vtl15CsxplWaveformsUser::tagName().
    return readWireUsers(element, QStringLiteral("WaveformsUser"), [this](Wire wire) {
        return Vtl15CsxplWaveformsUser(&m_view->user(wire), wire, nullptr);
    });
}

} // namespace Vtl15
