#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Iwvas.h"
#include "ui_Vtl15CwvasTimeSecurity.h"

#include <QtCore/QDateTime>

class QRegExpValidator;

namespace Vtl15 {

class Vtl15CmotAnalyzerSettingsRead;

// The time-and-security page of the analyzer-settings screen: the analyzer's clock beside the
// PC's (read once a second while shown and connected), setting the analyzer's clock to the PC
// clock, its time zone and summer time, the sleep-mode, keyboard-lock and anti-theft settings,
// the keyboard code and the GPS state. Clock and zone travel through the settings presenter's
// time/date object, which the model's time adapter reads and fills. Its form is the Designer
// form Vtl15CwvasTimeSecurity.ui; the time zones and the locale's date-time pattern are filled
// in code. GUI thread.
class Vtl15CwvasTimeSecurity : public Vtl15Iwvas
{
    Q_OBJECT

public:
    // Analyzer-settings keys of the three security settings.
    static constexpr int kSleepModeKey = 7;
    static constexpr int kKeyboardLockKey = 6;
    static constexpr int kAntiTheftKey = 0;
    static constexpr int kClockPollMs = 1000;

    // Date-time modes of sendDateTime.
    enum SendMode {
        SendMode_User = 0,
        SendMode_PcClock = 1,
        SendMode_ZoneOnly = 2
    };

    explicit Vtl15CwvasTimeSecurity(QWidget* parent = nullptr);
    ~Vtl15CwvasTimeSecurity() override = default;

    // The 40 selectable UTC offsets in minutes, west of UTC negative, in list order.
    static const QList<int>& timeZoneOffsets();
    // "UTC" followed by the signed offset as hours and minutes ("UTC+05:45", "UTC±00:00").
    static QString timeZoneText(int minutes);

    // Capabilities of the connected model, set by the screen on every connection change.
    void setAntiTheftAvailable(bool available);
    void setKeyboardCodeAvailable(bool available);
    void setTimeZoneAvailable(bool available);
    void setGpsAvailable(bool available);

    void retranslate() override;
    void onTaskCompleted(const Vtl15CmgTask& task) override;
    void onConnectionChanged(bool connected) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slotChangeToggled(bool bChecked);
    void slotSetKeyboardCode();
    void slotAnalyzerSettingsChanged();
    void slotSetUserTime();
    void slotSetSystemTime();
    void slotUserDateTimeChanged(QDateTime rDateTime);
    void slotSummerTimeChanged(bool bChecked);
    void slotTimeZoneChanged(int iIndex);
    void slotTimeZoneChangedForAnalyzer(int iIndex);
    void slotAnalyzerStatusChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillTimeZones();
    void readDateTime();
    void readSecuritySettings();
    void writeSecuritySettings();
    void storeSecuritySettings(const Vtl15CmotAnalyzerSettingsRead& read);
    void showAnalyzerDateTime();
    void selectAnalyzerTimeZone();
    void sendDateTime(int mode);
    QDateTime dateTimeToSend(int mode) const;
    bool validateKeyboardCode();
    void writeKeyboardCode();
    void showCodeStatus(const QString& text);
    void clearCodeStatus();
    void clearCodeFields();
    void updateDateTimeFormat();
    void showGps(bool fix2D, bool timeFix, int level);

    QRegExpValidator* m_codeValidator = nullptr;
    bool m_timeZoneSupported = false;
    Vtl15CmgMap<int, int> m_timeZoneIndexMap;
    bool m_timeZonePending = true;

    Ui_Vtl15CwvasTimeSecurity m_ui{};
};

} // namespace Vtl15
