#pragma once

#include "Vtl15SmgrDot.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15ImgrWaveform;

// A reading cursor placed on a waveform, in scene coordinates. It follows the display
// information of its waveform and leaves the waveform as soon as that is hidden. Every move and
// every change of the information reaches the listeners as signalStateChanged(). The waveform is
// not owned; a destroyed waveform reads as none. GUI thread.
class Vtl15CmgrMarker : public QObject
{
    Q_OBJECT

public:
    Vtl15CmgrMarker();
    ~Vtl15CmgrMarker() override;

    Vtl15SmgrDot position() const { return m_position; }
    // Emits signalStateChanged() unless x and y are both equal (a NaN y never is).
    void setPosition(const Vtl15SmgrDot& position);

    Vtl15ImgrWaveform* waveform() const { return m_waveform; }
    // Follows the new waveform's information (may be null) and then checks it at once.
    void setWaveform(Vtl15ImgrWaveform* waveform);

    // The x converted back from a logarithmic horizontal scale; 0 on a linear one.
    qint64 logarithmicValue() const { return m_logarithmicValue; }
    void setLogarithmicValue(qint64 value) { m_logarithmicValue = value; }

signals:
    void signalStateChanged();

public slots:
    void slotWaveformInfoChanged();

private:
    Vtl15SmgrDot m_position;
    QPointer<Vtl15ImgrWaveform> m_waveform;
    // The connection made to the information of the waveform at setWaveform, so that exactly
    // that one is taken down even when the waveform has been given another information since.
    QMetaObject::Connection m_infoConnection;
    qint64 m_logarithmicValue = 0;
};

} // namespace Vtl15
