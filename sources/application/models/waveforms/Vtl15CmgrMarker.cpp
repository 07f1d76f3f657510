/*
 * Holds a reading position and the waveform it belongs to, and reports changes of either through
 * one signal. Setting a waveform runs the same slot that later information changes trigger, so a
 * waveform already hidden is dropped at once.
 */
#include "Vtl15CmgrMarker.h"

#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"

namespace Vtl15 {

Vtl15CmgrMarker::Vtl15CmgrMarker() = default;

Vtl15CmgrMarker::~Vtl15CmgrMarker() = default;

void Vtl15CmgrMarker::setPosition(const Vtl15SmgrDot& position)
{
    if (position.x == m_position.x && position.y == m_position.y)
        return;
    m_position = position;
    emit signalStateChanged();
}

void Vtl15CmgrMarker::setWaveform(Vtl15ImgrWaveform* waveform)
{
    // Done before the handle is overwritten; otherwise the old information would keep calling the
    // slot.
    disconnect(m_infoConnection);
    m_waveform = waveform;
    if (m_waveform && m_waveform->waveformInfo())
        m_infoConnection =
            connect(m_waveform->waveformInfo().data(), &Vtl15CpcWaveformInfo::signalChanged, this,
                    &Vtl15CmgrMarker::slotWaveformInfoChanged);
    slotWaveformInfoChanged();
}

void Vtl15CmgrMarker::slotWaveformInfoChanged()
{
    // A waveform without information counts as shown and is kept.
    if (m_waveform && m_waveform->waveformInfo() && !m_waveform->waveformInfo()->isVisible()) {
        disconnect(m_infoConnection);
        m_waveform = nullptr;
    }
    emit signalStateChanged();
}

} // namespace Vtl15
