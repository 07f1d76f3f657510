#include "Vtl15CwvasTimeSecurity.h"

#include "GetDateTimeTelegram.h"
#include "SetDateTimeTelegram.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IdgMessages.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QRegExp>
#include <QtGui/QPixmap>
#include <QtGui/QRegExpValidator>

namespace Vtl15 {

namespace {

// Display-pattern kinds of the date-time formatter.
constexpr int kDatePattern = 14;
constexpr int kTimePattern = 15;
constexpr int kDateTimePattern = 16;

constexpr int kUtcIndex = 15;

// The clock's GPS colours fill its field under black figures: as the figures' own colour they
// do not read on the page's grey (2:1 and 3.5:1).
const QString kOrange = QStringLiteral("color:rgb(0, 0, 0); background-color:rgb(255, 145, 0)");
const QString kGreen = QStringLiteral("color:rgb(0, 0, 0); background-color:rgb(0, 255, 0)");

int minutes(int hours, int rest)
{
    return hours < 0 ? hours * 60 - rest : hours * 60 + rest;
}

Vtl15CpsTimeDateTime& analyzerClock()
{
    return Vtl15CagPresenterSettings::instance()->timeDateTime();
}

Vtl15CpsTimeSecurity& security(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).time().security();
}

Vtl15CplStatusData& statusData()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

} // namespace

Vtl15CwvasTimeSecurity::Vtl15CwvasTimeSecurity(QWidget* parent)
    : Vtl15Iwvas(parent)
    , m_codeValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{3,3}")), this))
{
    m_ui.setupUi(this);
    // The form's picture of no signal waits for the analyzer's first status: until then the
    // page shows no GPS picture.
    m_ui.label_gpsSignalIcon->clear();
    updateDateTimeFormat();
    slotUserDateTimeChanged(QDateTime::currentDateTime());
    connect(m_ui.tb_change, SIGNAL(toggled(bool)), this, SLOT(slotChangeToggled(bool)));
    connect(m_ui.tb_set, SIGNAL(clicked(bool)), this, SLOT(slotSetKeyboardCode()));
    m_ui.le_code->installEventFilter(this);
    m_ui.le_confirm->installEventFilter(this);
    m_ui.le_code->setValidator(m_codeValidator);
    m_ui.le_confirm->setValidator(m_codeValidator);
    connect(m_ui.toolButton_systemTime, SIGNAL(clicked()), this, SLOT(slotSetSystemTime()));
    for (QCheckBox* box :
         {m_ui.checkBox_antiTheft, m_ui.checkBox_keyLocked, m_ui.checkBox_sleepMode})
        connect(box, SIGNAL(clicked(bool)), this, SLOT(slotAnalyzerSettingsChanged()));
    connect(m_ui.timeZone_checkBox, SIGNAL(clicked(bool)), this, SLOT(slotSummerTimeChanged(bool)));
    connect(m_ui.timeZone_comboBox, SIGNAL(currentIndexChanged(int)), this,
            SLOT(slotTimeZoneChanged(int)));
    connect(m_ui.timeZone_comboBox, SIGNAL(activated(int)), this,
            SLOT(slotTimeZoneChangedForAnalyzer(int)));
    connect(&statusData(), SIGNAL(signalDataChanged()), this, SLOT(slotAnalyzerStatusChanged()));
    startTimer(kClockPollMs, Qt::CoarseTimer);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

const QList<int>& Vtl15CwvasTimeSecurity::timeZoneOffsets()
{
    static const QList<int> kOffsets = {
        minutes(-12, 0), minutes(-11, 0), minutes(-10, 0), minutes(-9, 30), minutes(-9, 0),
        minutes(-8, 0),  minutes(-7, 0),  minutes(-6, 0),  minutes(-5, 0),  minutes(-4, 30),
        minutes(-4, 0),  minutes(-3, 30), minutes(-3, 0),  minutes(-2, 0),  minutes(-1, 0),
        minutes(0, 0),   minutes(1, 0),   minutes(2, 0),   minutes(3, 0),   minutes(3, 30),
        minutes(4, 0),   minutes(4, 30),  minutes(5, 0),   minutes(5, 30),  minutes(5, 45),
        minutes(6, 0),   minutes(6, 30),  minutes(7, 0),   minutes(8, 0),   minutes(8, 45),
        minutes(9, 0),   minutes(9, 30),  minutes(10, 0),  minutes(10, 30), minutes(11, 0),
        minutes(11, 30), minutes(12, 0),  minutes(12, 45), minutes(13, 0),  minutes(14, 0)};
    return kOffsets;
}

QString Vtl15CwvasTimeSecurity::timeZoneText(int minutes)
{
    const QString sign = minutes > 0 ? QStringLiteral("+")
        : minutes < 0                ? QStringLiteral("-")
                                     : QString(QChar(0x00B1));
    const int absolute = qAbs(minutes);
    return tr("UTC")
        + tr("%1%2:%3")
              .arg(sign)
              .arg(absolute / 60, 2, 10, QLatin1Char('0'))
              .arg(absolute % 60, 2, 10, QLatin1Char('0'));
}

void Vtl15CwvasTimeSecurity::setAntiTheftAvailable(bool available)
{
    m_ui.checkBox_antiTheft->setEnabled(available);
}

void Vtl15CwvasTimeSecurity::setKeyboardCodeAvailable(bool available)
{
    m_ui.tb_change->setEnabled(available);
    if (!available) {
        m_ui.tb_change->setChecked(false);
        slotChangeToggled(false);
    }
}

void Vtl15CwvasTimeSecurity::setTimeZoneAvailable(bool available)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.timeZone_checkBox),
          static_cast<QWidget*>(m_ui.timeZone_comboBox), static_cast<QWidget*>(m_ui.timeZone_label),
          static_cast<QWidget*>(m_ui.timeZone_line)})
        widget->setEnabled(available);
    m_timeZoneSupported = available;
    if (!m_timeZonePending) {
        m_ui.timeZone_comboBox->clear();
        m_timeZoneIndexMap.clear();
    }
}

void Vtl15CwvasTimeSecurity::setGpsAvailable(bool available)
{
    m_ui.groupBox_gps->setEnabled(available);
    if (!available)
        showGps(false, false, 0);
}

void Vtl15CwvasTimeSecurity::retranslate()
{
    if (!m_ui.groupBox_gps)
        return;
    m_ui.retranslateUi(this);
    fillTimeZones();
    updateDateTimeFormat();
}

void Vtl15CwvasTimeSecurity::timerEvent(QTimerEvent*)
{
    if (isVisible())
        readDateTime();
}

void Vtl15CwvasTimeSecurity::showEvent(QShowEvent* event)
{
    slotChangeToggled(m_ui.tb_change->isChecked());
    QWidget::showEvent(event);
    onConnectionChanged(isConnected());
    // The receiver as the analyzer's last status answer reported it: the live status data
    // announces only the answers that come after the page is shown. Before any answer (the
    // data hold no status texts) there is nothing to show and the picture stays empty.
    if (isConnected() && m_ui.groupBox_gps->isEnabled()
        && statusData().hasText(Vtl15CplStatusData::Field_State))
        slotAnalyzerStatusChanged();
}

void Vtl15CwvasTimeSecurity::readDateTime()
{
    if (isConnected())
        queueOperation(GetDateTimeTelegram());
}

void Vtl15CwvasTimeSecurity::readSecuritySettings()
{
    queueOperation(Vtl15CmotAnalyzerSettingsRead());
}

void Vtl15CwvasTimeSecurity::onConnectionChanged(bool connected)
{
    if (connected) {
        m_timeZonePending = true;
        readDateTime();
        readSecuritySettings();
        m_ui.dateTime_system->setDateTime(QDateTime::currentDateTime());
        return;
    }
    m_ui.checkBox_sleepMode->setChecked(false);
    m_ui.checkBox_keyLocked->setChecked(false);
    m_ui.checkBox_antiTheft->setChecked(false);
}

void Vtl15CwvasTimeSecurity::onTaskCompleted(const Vtl15CmgTask& task)
{
    const Status status = task.operation()->status();
    switch (task.operationType()) {
    case Vtl15Imo::Operation_DateTimeGet:
        m_ui.dateTime_system->setDateTime(QDateTime::currentDateTime());
        showAnalyzerDateTime();
        if (m_timeZoneSupported && m_timeZonePending)
            selectAnalyzerTimeZone();
        break;
    case Vtl15Imo::Operation_DateTimeSet:
        m_timeZonePending = true;
        if (status == Status_Ok)
            Vtl15IdgMessages::exec(Message_SettingSetCompleted);
        else if (status == Status_Analyzer_TimeChangeForbidden)
            Vtl15IdgMessages::exec(Message_EarlierTimeForbidden);
        else
            Vtl15IdgMessages::exec(Message_ClockSetFailed);
        break;
    case Vtl15Imo::Operation_AnalyzerSettingsRead: {
        const auto* read = dynamic_cast<const Vtl15CmotAnalyzerSettingsRead*>(task.operation());
        if (!read) {
            qWarning() << "invalid argument type";
            break;
        }
        storeSecuritySettings(*read);
        break;
    }
    case Vtl15Imo::Operation_AnalyzerSettingsWrite:
        Vtl15IdgMessages::exec(status == Status_Ok ? Message_SettingsWriteCompleted
                                                   : Message_SettingsWriteFailed);
        break;
    case Vtl15Imo::Operation_KeyboardCodeWrite:
        clearCodeFields();
        clearCodeStatus();
        Vtl15IdgMessages::exec(status == Status_Ok ? Message_SettingSetCompleted
                                                   : Message_SettingSetFailed);
        break;
    default: break;
    }
}

void Vtl15CwvasTimeSecurity::showAnalyzerDateTime()
{
    const QDateTime& analyzer = analyzerClock().analyzerDateTime();
    m_ui.analyzer_date->setText(
        analyzer.date().toString(Vtl15CegDateTimeFormater::formatPattern(kDatePattern))
        + QLatin1Char(' ')
        + analyzer.time().toString(Vtl15CegDateTimeFormater::formatPattern(kTimePattern)));
}

void Vtl15CwvasTimeSecurity::selectAnalyzerTimeZone()
{
    fillTimeZones();
    Vtl15CpsTimeDateTime& time = analyzerClock();
    time.setRequestedTimeZone(time.timeZone());
    time.setRequestedDst(time.isDst());
    const int index = m_timeZoneIndexMap.key(time.requestedTimeZone(), -1);
    if (index < 0)
        qWarning() << "invalid time zone offset:" << time.requestedTimeZone();
    m_ui.timeZone_comboBox->setCurrentIndex(index);
    m_ui.timeZone_checkBox->setChecked(time.requestedDst());
    m_timeZonePending = false;
}

void Vtl15CwvasTimeSecurity::storeSecuritySettings(const Vtl15CmotAnalyzerSettingsRead& read)
{
    Vtl15CpsTimeSecurity& remote = security(Vtl15CagPresenterSettings::SettingsSource_Remote);
    const bool sleep = read.value(kSleepModeKey).toBool();
    const bool locked = read.value(kKeyboardLockKey).toBool();
    const bool antiTheft = read.value(kAntiTheftKey).toBool();
    remote.sleepMode().setValue(sleep);
    remote.keyboardLock().setValue(locked);
    remote.antiTheft().setValue(antiTheft);
    m_ui.checkBox_sleepMode->setChecked(sleep);
    m_ui.checkBox_keyLocked->setChecked(locked);
    m_ui.checkBox_antiTheft->setChecked(antiTheft);
}

void Vtl15CwvasTimeSecurity::slotAnalyzerSettingsChanged()
{
    Vtl15CpsTimeSecurity& local = security(Vtl15CagPresenterSettings::SettingsSource_Local);
    local.sleepMode().setValue(m_ui.checkBox_sleepMode->isChecked());
    local.keyboardLock().setValue(m_ui.checkBox_keyLocked->isChecked());
    local.antiTheft().setValue(m_ui.checkBox_antiTheft->isChecked());
    writeSecuritySettings();
}

void Vtl15CwvasTimeSecurity::writeSecuritySettings()
{
    if (!ensureConnected())
        return;
    const Vtl15CpsTimeSecurity& local = security(Vtl15CagPresenterSettings::SettingsSource_Local);
    Vtl15CmotAnalyzerSettingsWrite write;
    write.valueRef(kSleepModeKey) = QVariant(local.sleepMode().value());
    write.valueRef(kKeyboardLockKey) = QVariant(local.keyboardLock().value());
    write.valueRef(kAntiTheftKey) = QVariant(local.antiTheft().value());
    queueOperation(write);
}

void Vtl15CwvasTimeSecurity::slotSetUserTime()
{
    sendDateTime(SendMode_User);
}

void Vtl15CwvasTimeSecurity::slotSetSystemTime()
{
    sendDateTime(SendMode_PcClock);
}

void Vtl15CwvasTimeSecurity::slotUserDateTimeChanged(QDateTime rDateTime)
{
    analyzerClock().setUserDateTime(rDateTime);
}

void Vtl15CwvasTimeSecurity::slotTimeZoneChanged(int iIndex)
{
    analyzerClock().setRequestedTimeZone(m_timeZoneIndexMap.value(iIndex, 0));
}

void Vtl15CwvasTimeSecurity::slotTimeZoneChangedForAnalyzer(int iIndex)
{
    slotTimeZoneChanged(iIndex);
    sendDateTime(SendMode_ZoneOnly);
}

void Vtl15CwvasTimeSecurity::slotSummerTimeChanged(bool bChecked)
{
    analyzerClock().setRequestedDst(bChecked);
    sendDateTime(SendMode_ZoneOnly);
}

void Vtl15CwvasTimeSecurity::sendDateTime(int mode)
{
    if (!ensureConnected())
        return;
    if (isRecording()) {
        Vtl15IdgMessages::exec(Message_SettingWhileRecording);
        return;
    }
    analyzerClock().setSendDateTime(dateTimeToSend(mode));
    queueOperation(SetDateTimeTelegram());
}

QDateTime Vtl15CwvasTimeSecurity::dateTimeToSend(int mode) const
{
    switch (mode) {
    case SendMode_User: return analyzerClock().userDateTime();
    case SendMode_ZoneOnly: return QDateTime();
    default: return QDateTime::currentDateTime();
    }
}

void Vtl15CwvasTimeSecurity::fillTimeZones()
{
    int selected = m_ui.timeZone_comboBox->currentIndex();
    m_ui.timeZone_comboBox->clear();
    m_timeZoneIndexMap.clear();
    const QList<int>& offsets = timeZoneOffsets();
    for (int i = 0; i < offsets.size(); ++i) {
        m_timeZoneIndexMap.insert(i, offsets.at(i));
        m_ui.timeZone_comboBox->addItem(timeZoneText(offsets.at(i)));
    }
    if (selected < 0)
        selected = kUtcIndex;
    m_ui.timeZone_comboBox->setCurrentIndex(selected);
}

void Vtl15CwvasTimeSecurity::slotChangeToggled(bool bChecked)
{
    clearCodeFields();
    m_ui.stackedWidget->setCurrentWidget(bChecked ? m_ui.page_editLock : m_ui.page_empty);
}

void Vtl15CwvasTimeSecurity::slotSetKeyboardCode()
{
    m_ui.tb_change->setFocus(Qt::OtherFocusReason);
    if (validateKeyboardCode())
        writeKeyboardCode();
    else
        clearCodeFields();
}

bool Vtl15CwvasTimeSecurity::validateKeyboardCode()
{
    clearCodeStatus();
    if (m_ui.le_confirm->text() != m_ui.le_code->text()) {
        showCodeStatus(tr("Keyboard code mismatch"));
        return false;
    }
    const Vtl15IcgAnalyzerValidator* validator = Vtl15CcgMainModuleUtilities::analyzerValidator(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
    if (!validator || !validator->isKeyboardCodeValid(m_ui.le_code->text())) {
        showCodeStatus(tr("Invalid keyboard code"));
        return false;
    }
    return true;
}

void Vtl15CwvasTimeSecurity::writeKeyboardCode()
{
    if (!ensureConnected())
        return;
    Vtl15CmotKeyboardCodeWrite write;
    write.setCode(m_ui.le_code->text());
    queueOperation(write);
}

void Vtl15CwvasTimeSecurity::showCodeStatus(const QString& text)
{
    m_ui.label_status->setText(text);
    m_ui.le_code->end(false);
    m_ui.le_confirm->end(false);
}

void Vtl15CwvasTimeSecurity::clearCodeStatus()
{
    m_ui.label_status->clear();
}

void Vtl15CwvasTimeSecurity::clearCodeFields()
{
    m_ui.le_code->clear();
    m_ui.le_confirm->clear();
}

bool Vtl15CwvasTimeSecurity::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_ui.le_code || watched == m_ui.le_confirm) && event->type() == QEvent::FocusIn)
        clearCodeStatus();
    return QObject::eventFilter(watched, event);
}

void Vtl15CwvasTimeSecurity::slotAnalyzerStatusChanged()
{
    const Vtl15CplStatusData& status = statusData();
    showGps(status.isGps2dFix(), status.isGpsTimeFix(), status.gpsSignalLevel());
}

void Vtl15CwvasTimeSecurity::showGps(bool fix2D, bool timeFix, int level)
{
    const QString picture = level >= 1 && level <= 4
        ? QStringLiteral(":/pixmaps/dialogs/generals/graph_gps_signal_%1.png").arg(level)
        : QStringLiteral(":/pixmaps/dialogs/generals/graph_gps_signal_none.png");
    m_ui.label_gpsSignalIcon->setPixmap(QPixmap(picture));
    if (fix2D || timeFix) {
        m_ui.label_gpsSignalText->setText(
            tr("YES (%1%2%3)")
                .arg(fix2D ? tr("2D") : QString())
                .arg(fix2D && timeFix ? QStringLiteral("+") : QString())
                .arg(timeFix ? tr("Time") : QString()));
        m_ui.analyzer_date->setStyleSheet(timeFix ? kGreen : kOrange);
        return;
    }
    m_ui.label_gpsSignalText->setText(tr("NO SIGNAL"));
    m_ui.analyzer_date->setStyleSheet(kOrange);
}

void Vtl15CwvasTimeSecurity::updateDateTimeFormat()
{
    m_ui.dateTime_system->setDisplayFormat(
        Vtl15CegDateTimeFormater::formatPattern(kDateTimePattern));
}

} // namespace Vtl15
