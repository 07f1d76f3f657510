#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Iwvas.h"

#include <QtCore/QDateTime>

class QCheckBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRegExpValidator;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace Vtl15 {

class Vtl15CwgCheckBox;
class Vtl15CwgComboBox;
class Vtl15CmotAnalyzerSettingsRead;

// The time-and-security page of the analyzer-settings screen: the analyzer's clock beside the
// PC's (read once a second while shown and connected), setting the analyzer's clock to the PC
// clock, its time zone and summer time, the sleep-mode, keyboard-lock and anti-theft settings,
// the keyboard code and the GPS state. Clock and zone travel through the settings presenter's
// time/date object, which the model's time adapter reads and fills. GUI thread.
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
    void buildForm();
    void buildGpsGroup(QHBoxLayout* row);
    void buildDateTimeGroup(QHBoxLayout* row);
    void buildSecurityGroup(QHBoxLayout* lower);
    void buildEditLockPages(QHBoxLayout* lower);
    void retranslateForm();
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

    QGroupBox* m_groupGps = nullptr;
    QLabel* m_gpsSignalIcon = nullptr;
    QLabel* m_gpsSignalText = nullptr;
    QGroupBox* m_groupDateTime = nullptr;
    QLabel* m_analyzerLabel = nullptr;
    QLabel* m_analyzerDate = nullptr;
    QLabel* m_timeZoneLabel = nullptr;
    Vtl15CwgComboBox* m_timeZoneCombo = nullptr;
    QCheckBox* m_timeZoneCheck = nullptr;
    QFrame* m_timeZoneLine = nullptr;
    QLabel* m_pcLabel = nullptr;
    QDateTimeEdit* m_pcDateTime = nullptr;
    QToolButton* m_setSystemTime = nullptr;
    QGroupBox* m_groupSecurity = nullptr;
    Vtl15CwgCheckBox* m_keyLocked = nullptr;
    QToolButton* m_change = nullptr;
    Vtl15CwgCheckBox* m_antiTheft = nullptr;
    Vtl15CwgCheckBox* m_sleepMode = nullptr;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_pageEmpty = nullptr;
    QWidget* m_pageEditLock = nullptr;
    QGroupBox* m_groupEditLock = nullptr;
    QLabel* m_enterLabel = nullptr;
    QLineEdit* m_confirm = nullptr;
    QLabel* m_confirmLabel = nullptr;
    QLineEdit* m_code = nullptr;
    QLabel* m_codeStatus = nullptr;
    QToolButton* m_setCode = nullptr;
};

} // namespace Vtl15
