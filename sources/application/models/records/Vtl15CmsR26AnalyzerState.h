#pragma once

#include "Vtl15ChargingState.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ims.h"
#include "Vtl15PowerSource.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The state an R26 analyzer reports in its "OS" answer: acquisition state, active measurement
// point, free memory of that point, events count, battery, power source, charging state,
// temperature and one trailing value that nothing reads but that is kept and copied.
class Vtl15CmsR26AnalyzerState : public Vtl15Ims
{
public:
    // The R26 acquisition states; the wire byte is the value.
    enum AnalyzerState : int {
        AnalyzerState_Unknown = 0,
        AnalyzerState_Stopped = 1,
        AnalyzerState_InProgress = 2,
        AnalyzerState_Format = 3,
        AnalyzerState_NoCard = 4,
        AnalyzerState_CardFailure = 5,
        AnalyzerState_EnterPin = 6,
        AnalyzerState_Update = 7
    };

    Vtl15CmsR26AnalyzerState() = default;
    Vtl15CmsR26AnalyzerState(const Vtl15CmsR26AnalyzerState&) = default;
    Vtl15CmsR26AnalyzerState& operator=(const Vtl15CmsR26AnalyzerState&) = default;
    ~Vtl15CmsR26AnalyzerState() override;

    // "Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped" and so on; another value logs "Unknown
    // analyzer state identifier: " and gives "__Unknown_Identifier__".
    static QString stateName(int state);

    AnalyzerState state() const { return m_state; }
    // Stores 0 to 7 and answers true; another value logs "Invalid state identifier:" and keeps the
    // old state.
    bool setState(int state);

    const Vtl15CmgMeasurementPointNumber& activePoint() const { return m_activePoint; }
    void setActivePoint(const Vtl15CmgMeasurementPointNumber& point) { m_activePoint = point; }

    // Free memory of the active point's allocation in percent; the wire carries tenths.
    double freeMemoryPercent() const { return m_freeMemoryPercent; }
    void setFreeMemoryPercent(double percent) { m_freeMemoryPercent = percent; }
    quint32 eventCount() const { return m_eventCount; }
    void setEventCount(quint32 count) { m_eventCount = count; }
    // Battery voltage in volts.
    float batteryVoltage() const { return m_batteryVoltage; }
    void setBatteryVoltage(float volts) { m_batteryVoltage = volts; }
    // A PowerSource value, or whatever byte the analyzer sent.
    int powerSource() const { return m_powerSource; }
    void setPowerSource(int source) { m_powerSource = source; }
    // A ChargingState value, or whatever byte the analyzer sent.
    int chargingState() const { return m_chargingState; }
    void setChargingState(int state) { m_chargingState = state; }
    // Temperature in degrees Celsius.
    float temperature() const { return m_temperature; }
    void setTemperature(float celsius) { m_temperature = celsius; }
    quint32 trailingValue() const { return m_trailingValue; }
    void setTrailingValue(quint32 value) { m_trailingValue = value; }

    // Every field equal (a NaN float is never equal).
    friend bool operator==(const Vtl15CmsR26AnalyzerState& a, const Vtl15CmsR26AnalyzerState& b);
    friend bool operator!=(const Vtl15CmsR26AnalyzerState& a, const Vtl15CmsR26AnalyzerState& b)
    {
        return !(a == b);
    }

private:
    AnalyzerState m_state = AnalyzerState_Stopped;
    Vtl15CmgMeasurementPointNumber m_activePoint;
    double m_freeMemoryPercent = 0.0;
    quint32 m_eventCount = 0;
    float m_batteryVoltage = 0.0f;
    int m_powerSource = PowerSource_Accumulator;
    int m_chargingState = ChargingState_Done;
    float m_temperature = 0.0f;
    quint32 m_trailingValue = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26AnalyzerState)
