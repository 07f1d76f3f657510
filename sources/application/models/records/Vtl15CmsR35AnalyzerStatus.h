#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgR35Consts.h"
#include "Vtl15CmsR35GpsPosition.h"
#include "Vtl15CmsR35ValueRange.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15ImsR35.h"
#include "Vtl15R35AnalyzerStates.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// How an R35-family analyzer is doing: state, active point, free space, battery and power, GPS
// and PLL synchronisation, temperature, GSM modem and the current registration interval.
class Vtl15CmsR35AnalyzerStatus : public Vtl15ImsR35
{
public:
    enum GsmModemState : int {
        GsmModemState_Off = 0,
        GsmModemState_TurningOn = 1,
        GsmModemState_ConnectingToNetwork = 2,
        GsmModemState_ConnectingToInternet = 3,
        GsmModemState_AwaitingClient = 4,
        GsmModemState_Connected = 5,
        GsmModemState_TurningOff = 6,
        GsmModemState_NoCoverage = 11,
        GsmModemState_InvalidPIN = 12,
        GsmModemState_PUKRequired = 13,
        GsmModemState_SIMCardMissing = 14,
        GsmModemState_CMEError = 15,
        GsmModemState_IPError = 16,
        GsmModemState_APNError = 17,
        GsmModemState_NoNetworkConnection = 18,
        GsmModemState_SIMCardError = 19
    };

    static constexpr quint8 kGpsSignalLevelMax = 4;
    static constexpr quint32 kNoRegistrationTime = 0xFFFFFFFFu;
    static constexpr float kBatteryMinimumV = 3.55f;
    static constexpr float kBatteryMaximumV = 4.1f;

    Vtl15CmsR35AnalyzerStatus() = default;
    Vtl15CmsR35AnalyzerStatus(const Vtl15CmsR35AnalyzerStatus&) = default;
    Vtl15CmsR35AnalyzerStatus& operator=(const Vtl15CmsR35AnalyzerStatus&) = default;
    ~Vtl15CmsR35AnalyzerStatus() override;

    // "GsmModemState_Off" and so on; another value is logged and gives "??? [n]".
    static QString gsmModemStateToString(int state);
    // The battery voltage range of the family, 3.55 V to 4.1 V: the status codec maps it to the
    // battery level.
    static Vtl15CmsR35ValueRange batteryVoltageRange();

    AnalyzerStateSpace::AnalyzerState analyzerState() const { return m_analyzerState; }
    // Normalises the reported state: 0, 1, 2, 4, 5, 7, 8 and 9 are kept; 11 and 12 become 4 (no
    // card), 13 becomes 2 (in progress), 14 becomes 1 (stopped); every other value becomes 0.
    void setAnalyzerState(int state);
    bool isInProgress() const
    {
        return m_analyzerState == AnalyzerStateSpace::AnalyzerState_InProgress;
    }

    const Vtl15CmgMeasurementPointNumber& activePoint() const { return m_activePoint; }
    void setActivePoint(const Vtl15CmgMeasurementPointNumber& point) { m_activePoint = point; }
    float pointFreeSpace() const { return m_pointFreeSpace; }
    void setPointFreeSpace(float value) { m_pointFreeSpace = value; }
    quint32 eventsCount() const { return m_eventsCount; }
    void setEventsCount(quint32 value) { m_eventsCount = value; }
    float batteryVoltage() const { return m_batteryVoltage; }
    void setBatteryVoltage(float value) { m_batteryVoltage = value; }
    float batteryLevel() const { return m_batteryLevel; }
    void setBatteryLevel(float value) { m_batteryLevel = value; }
    PowerSource powerSource() const { return m_powerSource; }
    void setPowerSource(PowerSource value) { m_powerSource = value; }
    ChargingState chargingState() const { return m_chargingState; }
    void setChargingState(ChargingState value) { m_chargingState = value; }
    bool heaterOn() const { return m_heaterOn; }
    void setHeaterOn(bool value) { m_heaterOn = value; }
    bool gpsTimeSynchronized() const { return m_gpsTimeSynchronized; }
    void setGpsTimeSynchronized(bool value) { m_gpsTimeSynchronized = value; }
    bool pllSynchronized() const { return m_pllSynchronized; }
    void setPllSynchronized(bool value) { m_pllSynchronized = value; }
    bool gpsTimeValid() const { return m_gpsTimeValid; }
    void setGpsTimeValid(bool value) { m_gpsTimeValid = value; }
    Vtl15CmgR35Consts::RegIntervalNumber regIntervalNumber() const { return m_regIntervalNumber; }
    void setRegIntervalNumber(Vtl15CmgR35Consts::RegIntervalNumber value)
    {
        m_regIntervalNumber = value;
    }
    bool gpsPositionValid() const { return m_gpsPositionValid; }
    void setGpsPositionValid(bool value) { m_gpsPositionValid = value; }
    quint8 gpsSignalLevel() const { return m_gpsSignalLevel; }
    // 0 (no signal) to 4 bars; a larger reported value is stored as 4, so that it always selects
    // one of the five signal pictures.
    void setGpsSignalLevel(quint8 value);
    float temperature() const { return m_temperature; }
    void setTemperature(float value) { m_temperature = value; }
    GsmModemState gsmModemState() const { return m_gsmModemState; }
    void setGsmModemState(GsmModemState value) { m_gsmModemState = value; }
    quint16 cmeError() const { return m_cmeError; }
    void setCmeError(quint16 value) { m_cmeError = value; }
    const QString& serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& value) { m_serialNumber = value; }
    const Vtl15CmsTimeInterval& regInterval() const { return m_regInterval; }
    void setRegInterval(const Vtl15CmsTimeInterval& value) { m_regInterval = value; }
    quint32 regTime() const { return m_regTime; }
    void setRegTime(quint32 value) { m_regTime = value; }
    const Vtl15CmsR35GpsPosition& gpsPosition() const { return m_gpsPosition; }
    void setGpsPosition(const Vtl15CmsR35GpsPosition& value) { m_gpsPosition = value; }

    // All fields; of the active point only its index. The floats compare plainly (a NaN equals
    // nothing), the GPS position's coordinates as equal when both are NaN.
    friend bool operator==(const Vtl15CmsR35AnalyzerStatus& a, const Vtl15CmsR35AnalyzerStatus& b);
    friend bool operator!=(const Vtl15CmsR35AnalyzerStatus& a, const Vtl15CmsR35AnalyzerStatus& b)
    {
        return !(a == b);
    }

private:
    AnalyzerStateSpace::AnalyzerState m_analyzerState = AnalyzerStateSpace::AnalyzerState_Unknown;
    Vtl15CmgMeasurementPointNumber m_activePoint;
    float m_pointFreeSpace = 0.0f;
    quint32 m_eventsCount = 0;
    float m_batteryVoltage = 0.0f;
    float m_batteryLevel = 0.0f;
    PowerSource m_powerSource = PowerSource_Mains;
    ChargingState m_chargingState = ChargingState_Done;
    bool m_heaterOn = false;
    bool m_gpsTimeSynchronized = false;
    bool m_pllSynchronized = false;
    bool m_gpsTimeValid = false;
    Vtl15CmgR35Consts::RegIntervalNumber m_regIntervalNumber =
        Vtl15CmgR35Consts::RegIntervalNumber_None;
    bool m_gpsPositionValid = false;
    quint8 m_gpsSignalLevel = 0;
    float m_temperature = 0.0f;
    GsmModemState m_gsmModemState = GsmModemState_Off;
    quint16 m_cmeError = 0;
    QString m_serialNumber;
    Vtl15CmsTimeInterval m_regInterval;
    quint32 m_regTime = kNoRegistrationTime;
    Vtl15CmsR35GpsPosition m_gpsPosition;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerStatus& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35AnalyzerStatus)
