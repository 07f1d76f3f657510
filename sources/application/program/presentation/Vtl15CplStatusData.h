#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ipg.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Vtl15 {

// Live status of the connected analyzer as the status bar and the live views show it: status
// texts by field, the recording state, the measurement point shown, the GPS state and the SIM
// card request. Texts, GPS and SIM changes emit signalDataChanged(), the recording state
// signalConfigChanged(), the point signalCurrentPointChanged(); each only on a change.
class Vtl15CplStatusData : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Keys of the status texts.
    enum Field {
        Field_MeterName = 0,
        Field_Temperature = 1,
        Field_SerialNumber = 2,
        Field_State = 3,
        Field_FreeMemory = 4,
        Field_EventCount = 5,
        Field_Battery = 6,
        Field_PowerSource = 7,
        Field_FirmwareVersion = 8,
        Field_HardwareVersion = 9,
        Field_Latitude = 10,
        Field_Longitude = 11,
        Field_RecordingBegin = 12,
        Field_RecordingEnd = 13,
        Field_RecordingTime = 14,
        Field_Reserved15 = 15,
        Field_RecordingTimeLeft = 16
    };

    // Recording states of the analyzers; the R35 family's states are mapped onto these.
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

    // SIM card requests of the analyzer's GSM modem.
    enum SimCardRequest {
        SimCardRequest_None = 0,
        SimCardRequest_Pin = 1,
        SimCardRequest_Puk = 2,
        SimCardRequest_Ready = 3
    };

    static constexpr quint8 kMaximumGpsSignalLevel = 4;

    explicit Vtl15CplStatusData(QObject* parent = nullptr);
    Vtl15CplStatusData(const Vtl15CplStatusData& other);
    ~Vtl15CplStatusData() override = default;

    // Copies every value without a signal.
    Vtl15CplStatusData& operator=(const Vtl15CplStatusData& other);

    // The untranslated status texts of the states 0 to 7 ("Unknown state", "Recording stopped",
    // "Logging in progress", ...); translated in this class's context by stateText.
    static const Vtl15CmgMap<AnalyzerState, const char*>& stateTexts();
    // The translated text of a state; an empty text for another value.
    static QString stateText(int state);

    // Before each status update: the default point, no texts, state 0, GPS flags false, signal
    // level 0, SIM request 0; no signal.
    void clear();

    // Stores a text; signalDataChanged() when the key is new or the text differs.
    void setText(int key, const QString& text);
    // The text of a key, or tr("Not available") when the key has none.
    QString text(int key) const;
    bool hasText(int key) const { return m_texts.contains(key); }

    quint32 recordingState() const { return m_recordingState; }
    void setRecordingState(quint32 state);
    bool isRecording() const { return m_recordingState == AnalyzerState_InProgress; }

    const Vtl15CmgMeasurementPointNumber& currentPoint() const { return m_currentPoint; }
    // Stores the point; signalCurrentPointChanged() when its index differs from the index last
    // reported by that signal.
    void setCurrentPoint(const Vtl15CmgMeasurementPointNumber& point);

    bool isGpsTimeSynchronized() const { return m_gpsTimeSynchronized; }
    void setGpsTimeSynchronized(bool synchronized);
    bool isGpsTimeFix() const { return m_gpsTimeFix; }
    void setGpsTimeFix(bool fix);
    // The GPS position is valid.
    bool isGps2dFix() const { return m_gps2dFix; }
    void setGps2dFix(bool fix);
    // 0 to 4; a larger value is stored as 4.
    quint8 gpsSignalLevel() const { return m_gpsSignalLevel; }
    void setGpsSignalLevel(quint8 level);

    int simCardRequest() const { return m_simCardRequest; }
    void setSimCardRequest(int request);

signals:
    void signalCurrentPointChanged();

private:
    QMap<int, QString> m_texts;
    quint32 m_recordingState = AnalyzerState_Unknown;
    Vtl15CmgMeasurementPointNumber m_currentPoint;
    int m_reportedPointIndex = -1;
    bool m_gpsTimeSynchronized = false;
    bool m_gpsTimeFix = false;
    bool m_gps2dFix = false;
    quint8 m_gpsSignalLevel = 0;
    int m_simCardRequest = SimCardRequest_None;
};

} // namespace Vtl15
