#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QDateTime>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Progress of the running download: percent done, bytes received and when it started.
class Vtl15CpiProgressData : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpiProgressData(QObject* parent = nullptr);
    Vtl15CpiProgressData(const Vtl15CpiProgressData& other);
    ~Vtl15CpiProgressData() override = default;

    // Copies every value without a signal.
    Vtl15CpiProgressData& operator=(const Vtl15CpiProgressData& other);

    // Each setter emits signalDataChanged() only when the value differs (a NaN equals a NaN).
    float percent() const { return m_percent; }
    void setPercent(float percent);
    quint64 receivedBytes() const { return m_receivedBytes; }
    void setReceivedBytes(quint64 bytes);
    const QDateTime& startTime() const { return m_startTime; }
    void setStartTime(const QDateTime& time);

private:
    float m_percent = 0.0f;
    quint64 m_receivedBytes = 0;
    QDateTime m_startTime;
};

} // namespace Vtl15
