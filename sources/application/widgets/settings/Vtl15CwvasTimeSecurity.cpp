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
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IdgMessages.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QRegExp>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

// Display-pattern kinds of the date-time formatter.
constexpr int kDatePattern = 14;
constexpr int kTimePattern = 15;
constexpr int kDateTimePattern = 16;

constexpr int kUtcIndex = 15;

const QString kOrange = QStringLiteral("color:rgb(255, 145, 0)");
const QString kGreen = QStringLiteral("color:rgb(0, 255, 0)");

int minutes(int hours, int rest)
{
    return hours < 0 ? hours * 60 - rest : hours * 60 + rest;
}

QFrame* line(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QFont tahoma(int weight)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(weight);
    return font;
}

QLabel* rightLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(200);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(tahoma(QFont::Normal));
    return label;
}

QToolButton* iconButton(QWidget* parent, const QString& name, const QString& icon, int width)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setMinimumWidth(width);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

template <typename Box = QCheckBox>
Box* checkBox(QWidget* parent, const QString& name)
{
    auto* box = new Box(parent);
    box->setObjectName(name);
    box->setFont(tahoma(QFont::Normal));
    return box;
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
    buildForm();
    updateDateTimeFormat();
    slotUserDateTimeChanged(QDateTime::currentDateTime());
    connect(m_change, SIGNAL(toggled(bool)), this, SLOT(slotChangeToggled(bool)));
    connect(m_setCode, SIGNAL(clicked(bool)), this, SLOT(slotSetKeyboardCode()));
    m_code->installEventFilter(this);
    m_confirm->installEventFilter(this);
    m_code->setValidator(m_codeValidator);
    m_confirm->setValidator(m_codeValidator);
    connect(m_setSystemTime, SIGNAL(clicked()), this, SLOT(slotSetSystemTime()));
    for (QCheckBox* box : {m_antiTheft, m_keyLocked, m_sleepMode})
        connect(box, SIGNAL(clicked(bool)), this, SLOT(slotAnalyzerSettingsChanged()));
    connect(m_timeZoneCheck, SIGNAL(clicked(bool)), this, SLOT(slotSummerTimeChanged(bool)));
    connect(m_timeZoneCombo, SIGNAL(currentIndexChanged(int)), this,
            SLOT(slotTimeZoneChanged(int)));
    connect(m_timeZoneCombo, SIGNAL(activated(int)), this,
            SLOT(slotTimeZoneChangedForAnalyzer(int)));
    connect(&statusData(), SIGNAL(signalDataChanged()), this, SLOT(slotAnalyzerStatusChanged()));
    startTimer(kClockPollMs, Qt::CoarseTimer);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

void Vtl15CwvasTimeSecurity::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CwvasTimeSecurity"));
    resize(672, 471);
    setWindowTitle(QStringLiteral("Form"));
    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_2"));
    top->setHorizontalSpacing(0);
    top->setVerticalSpacing(5);
    top->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(5);
    row->setContentsMargins(0, 0, 0, 0);
    buildGpsGroup(row);
    buildDateTimeGroup(row);
    top->addLayout(row, 2, 0);

    auto* lower = new QHBoxLayout();
    lower->setObjectName(QStringLiteral("horizontalLayout_5"));
    buildSecurityGroup(lower);
    buildEditLockPages(lower);
    top->addLayout(lower, 3, 0);
    top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    setTabOrder(m_setSystemTime, m_keyLocked);
    setTabOrder(m_keyLocked, m_change);
    setTabOrder(m_change, m_antiTheft);
    setTabOrder(m_antiTheft, m_sleepMode);
    setTabOrder(m_sleepMode, m_confirm);
    setTabOrder(m_confirm, m_code);
    setTabOrder(m_code, m_setCode);

    retranslateForm();
    m_stack->setCurrentIndex(1);
}

// The GPS signal: its icon over its text.
void Vtl15CwvasTimeSecurity::buildGpsGroup(QHBoxLayout* row)
{
    m_groupGps = new QGroupBox(this);
    m_groupGps->setObjectName(QStringLiteral("groupBox_gps"));
    auto* gps = new QGridLayout(m_groupGps);
    gps->setObjectName(QStringLiteral("gridLayout_3"));
    gps->setSpacing(5);
    m_gpsSignalIcon = new QLabel(m_groupGps);
    m_gpsSignalIcon->setObjectName(QStringLiteral("label_gpsSignalIcon"));
    m_gpsSignalIcon->setMinimumWidth(90);
    m_gpsSignalIcon->setAlignment(Qt::AlignCenter);
    m_gpsSignalIcon->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/graph_gps_signal_none.png")));
    gps->addWidget(m_gpsSignalIcon, 0, 0);
    gps->addWidget(line(m_groupGps, QStringLiteral("line_gps")), 1, 0);
    m_gpsSignalText = new QLabel(m_groupGps);
    m_gpsSignalText->setObjectName(QStringLiteral("label_gpsSignalText"));
    m_gpsSignalText->setAlignment(Qt::AlignCenter);
    gps->addWidget(m_gpsSignalText, 2, 0);
    row->addWidget(m_groupGps);
}

// The analyzer's clock and time zone, and the computer's time that can be set on it.
void Vtl15CwvasTimeSecurity::buildDateTimeGroup(QHBoxLayout* row)
{
    m_groupDateTime = new QGroupBox(this);
    m_groupDateTime->setObjectName(QStringLiteral("groupBox_1"));
    m_groupDateTime->setFont(tahoma(QFont::Bold));
    auto* dates = new QGridLayout(m_groupDateTime);
    dates->setObjectName(QStringLiteral("gridLayout"));
    dates->setHorizontalSpacing(30);
    dates->setVerticalSpacing(5);
    dates->setContentsMargins(2, 2, 2, 2);
    m_analyzerLabel = rightLabel(m_groupDateTime, QStringLiteral("l_label"));
    dates->addWidget(m_analyzerLabel, 0, 0);
    m_analyzerDate = new QLabel(m_groupDateTime);
    m_analyzerDate->setObjectName(QStringLiteral("analyzer_date"));
    m_analyzerDate->setMinimumWidth(150);
    m_analyzerDate->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_analyzerDate->setFont(tahoma(QFont::Normal));
    dates->addWidget(m_analyzerDate, 0, 1);
    m_timeZoneLabel = rightLabel(m_groupDateTime, QStringLiteral("timeZone_label"));
    dates->addWidget(m_timeZoneLabel, 1, 0);
    m_timeZoneCombo = new Vtl15CwgComboBox(m_groupDateTime);
    m_timeZoneCombo->setObjectName(QStringLiteral("timeZone_comboBox"));
    m_timeZoneCombo->setFont(tahoma(QFont::Normal));
    dates->addWidget(m_timeZoneCombo, 1, 1, 1, 2);
    m_timeZoneCheck = checkBox(m_groupDateTime, QStringLiteral("timeZone_checkBox"));
    dates->addWidget(m_timeZoneCheck, 1, 3);
    m_timeZoneLine = line(m_groupDateTime, QStringLiteral("timeZone_line"));
    dates->addWidget(m_timeZoneLine, 3, 0, 1, 4);
    m_pcLabel = rightLabel(m_groupDateTime, QStringLiteral("label"));
    dates->addWidget(m_pcLabel, 4, 0);
    m_pcDateTime = new QDateTimeEdit(m_groupDateTime);
    m_pcDateTime->setObjectName(QStringLiteral("dateTime_system"));
    m_pcDateTime->setReadOnly(true);
    m_pcDateTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pcDateTime->setFocusPolicy(Qt::NoFocus);
    m_pcDateTime->setContextMenuPolicy(Qt::NoContextMenu);
    m_pcDateTime->setCalendarPopup(false);
    m_pcDateTime->setTimeSpec(Qt::UTC);
    m_pcDateTime->setMinimumTime(QTime(17, 0));
    m_pcDateTime->setDisplayFormat(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
    m_pcDateTime->setFont(tahoma(QFont::Normal));
    dates->addWidget(m_pcDateTime, 4, 1, 1, 2);
    m_setSystemTime = iconButton(
        m_groupDateTime, QStringLiteral("toolButton_systemTime"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_current_settings_set_time.png"), 100);
    m_setSystemTime->setFont(tahoma(QFont::Normal));
    dates->addWidget(m_setSystemTime, 4, 3);
    row->addWidget(m_groupDateTime);
}

// The key lock, anti-theft and sleep mode switches.
void Vtl15CwvasTimeSecurity::buildSecurityGroup(QHBoxLayout* lower)
{
    m_groupSecurity = new QGroupBox(this);
    m_groupSecurity->setObjectName(QStringLiteral("groupBox_2"));
    m_groupSecurity->setFont(tahoma(QFont::Bold));
    auto* secure = new QGridLayout(m_groupSecurity);
    secure->setObjectName(QStringLiteral("gridLayout_5"));
    secure->setHorizontalSpacing(20);
    secure->setVerticalSpacing(5);
    secure->setContentsMargins(9, 5, 9, 5);
    m_keyLocked = checkBox<Vtl15CwgCheckBox>(m_groupSecurity, QStringLiteral("checkBox_keyLocked"));
    secure->addWidget(m_keyLocked, 0, 0, 1, 3);
    m_change = iconButton(
        m_groupSecurity, QStringLiteral("tb_change"),
        QStringLiteral(":/pixmaps/dialogs/generals/icon_current_settings_edit_keylock_code.png"),
        120);
    m_change->setCheckable(true);
    m_change->setFont(tahoma(QFont::Normal));
    secure->addWidget(m_change, 0, 3);
    m_antiTheft = checkBox<Vtl15CwgCheckBox>(m_groupSecurity, QStringLiteral("checkBox_antiTheft"));
    secure->addWidget(m_antiTheft, 1, 0, 1, 4);
    secure->addWidget(line(m_groupSecurity, QStringLiteral("line_4")), 2, 0, 1, 4);
    m_sleepMode = checkBox<Vtl15CwgCheckBox>(m_groupSecurity, QStringLiteral("checkBox_sleepMode"));
    secure->addWidget(m_sleepMode, 4, 0);
    lower->addWidget(m_groupSecurity);
}

// An empty page and the page that enters and sets a new key lock code.
void Vtl15CwvasTimeSecurity::buildEditLockPages(QHBoxLayout* lower)
{
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_pageEmpty = new QWidget(m_stack);
    m_pageEmpty->setObjectName(QStringLiteral("page_empty"));
    m_stack->addWidget(m_pageEmpty);
    m_pageEditLock = new QWidget(m_stack);
    m_pageEditLock->setObjectName(QStringLiteral("page_editLock"));
    auto* editLayout = new QGridLayout(m_pageEditLock);
    editLayout->setObjectName(QStringLiteral("gridLayout_4"));
    editLayout->setSpacing(0);
    editLayout->setContentsMargins(0, 0, 0, 0);
    m_groupEditLock = new QGroupBox(m_pageEditLock);
    m_groupEditLock->setObjectName(QStringLiteral("groupBox"));
    auto* edit = new QGridLayout(m_groupEditLock);
    edit->setObjectName(QStringLiteral("gridLayout_6"));
    edit->setHorizontalSpacing(20);
    edit->setVerticalSpacing(5);
    m_enterLabel = new QLabel(m_groupEditLock);
    m_enterLabel->setObjectName(QStringLiteral("label_4"));
    edit->addWidget(m_enterLabel, 0, 0);
    m_confirm = new QLineEdit(m_groupEditLock);
    m_confirm->setObjectName(QStringLiteral("le_confirm"));
    m_confirm->setEchoMode(QLineEdit::Password);
    edit->addWidget(m_confirm, 0, 1, 1, 2);
    m_confirmLabel = new QLabel(m_groupEditLock);
    m_confirmLabel->setObjectName(QStringLiteral("label_11"));
    edit->addWidget(m_confirmLabel, 1, 0);
    m_code = new QLineEdit(m_groupEditLock);
    m_code->setObjectName(QStringLiteral("le_code"));
    m_code->setEchoMode(QLineEdit::Password);
    edit->addWidget(m_code, 1, 1, 1, 2);
    edit->addWidget(line(m_groupEditLock, QStringLiteral("line_5")), 2, 0, 1, 3);
    m_codeStatus = new QLabel(m_groupEditLock);
    m_codeStatus->setObjectName(QStringLiteral("label_status"));
    edit->addWidget(m_codeStatus, 4, 0, 1, 2);
    m_setCode = iconButton(
        m_groupEditLock, QStringLiteral("tb_set"),
        QStringLiteral(":/pixmaps/dialogs/generals/icon_current_settings_set_keylock_code.png"),
        120);
    edit->addWidget(m_setCode, 4, 2);
    editLayout->addWidget(m_groupEditLock, 0, 0);
    m_stack->addWidget(m_pageEditLock);
    lower->addWidget(m_stack);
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
    m_antiTheft->setEnabled(available);
}

void Vtl15CwvasTimeSecurity::setKeyboardCodeAvailable(bool available)
{
    m_change->setEnabled(available);
    if (!available) {
        m_change->setChecked(false);
        slotChangeToggled(false);
    }
}

void Vtl15CwvasTimeSecurity::setTimeZoneAvailable(bool available)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m_timeZoneCheck), static_cast<QWidget*>(m_timeZoneCombo),
          static_cast<QWidget*>(m_timeZoneLabel), static_cast<QWidget*>(m_timeZoneLine)})
        widget->setEnabled(available);
    m_timeZoneSupported = available;
    if (!m_timeZonePending) {
        m_timeZoneCombo->clear();
        m_timeZoneIndexMap.clear();
    }
}

void Vtl15CwvasTimeSecurity::setGpsAvailable(bool available)
{
    m_groupGps->setEnabled(available);
    if (!available)
        showGps(false, false, 0);
}

void Vtl15CwvasTimeSecurity::retranslateForm()
{
    m_groupGps->setTitle(tr("GPS Signal"));
    m_gpsSignalIcon->setText(QString());
    m_gpsSignalText->setText(tr("NO SIGNAL"));
    m_groupDateTime->setTitle(tr("Date and time"));
    m_analyzerLabel->setText(tr("Date and time in analyzer:"));
    m_timeZoneLabel->setText(tr("Time zone in analyzer:"));
    m_timeZoneCheck->setText(tr("DST"));
    m_pcLabel->setText(tr("Date and time in PC:"));
    m_setSystemTime->setText(tr("Set"));
    m_groupSecurity->setTitle(tr("Security settings"));
    m_keyLocked->setText(tr("Keyboard lock"));
    m_change->setText(tr("Change"));
    m_antiTheft->setText(tr("Anti-theft function"));
    m_sleepMode->setText(tr("Sleep mode"));
    m_groupEditLock->setTitle(tr("Edit keyboard lock"));
    m_enterLabel->setText(tr("Enter"));
    m_confirmLabel->setText(tr("Confirm"));
    m_setCode->setText(tr("Set"));
}

void Vtl15CwvasTimeSecurity::retranslate()
{
    if (!m_groupGps)
        return;
    retranslateForm();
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
    slotChangeToggled(m_change->isChecked());
    QWidget::showEvent(event);
    onConnectionChanged(isConnected());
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
        m_pcDateTime->setDateTime(QDateTime::currentDateTime());
        return;
    }
    m_sleepMode->setChecked(false);
    m_keyLocked->setChecked(false);
    m_antiTheft->setChecked(false);
}

void Vtl15CwvasTimeSecurity::onTaskCompleted(const Vtl15CmgTask& task)
{
    const Status status = task.operation()->status();
    switch (task.operationType()) {
    case Vtl15Imo::Operation_DateTimeGet:
        m_pcDateTime->setDateTime(QDateTime::currentDateTime());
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
    m_analyzerDate->setText(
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
    m_timeZoneCombo->setCurrentIndex(index);
    m_timeZoneCheck->setChecked(time.requestedDst());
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
    m_sleepMode->setChecked(sleep);
    m_keyLocked->setChecked(locked);
    m_antiTheft->setChecked(antiTheft);
}

void Vtl15CwvasTimeSecurity::slotAnalyzerSettingsChanged()
{
    Vtl15CpsTimeSecurity& local = security(Vtl15CagPresenterSettings::SettingsSource_Local);
    local.sleepMode().setValue(m_sleepMode->isChecked());
    local.keyboardLock().setValue(m_keyLocked->isChecked());
    local.antiTheft().setValue(m_antiTheft->isChecked());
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
    int selected = m_timeZoneCombo->currentIndex();
    m_timeZoneCombo->clear();
    m_timeZoneIndexMap.clear();
    const QList<int>& offsets = timeZoneOffsets();
    for (int i = 0; i < offsets.size(); ++i) {
        m_timeZoneIndexMap.insert(i, offsets.at(i));
        m_timeZoneCombo->addItem(timeZoneText(offsets.at(i)));
    }
    if (selected < 0)
        selected = kUtcIndex;
    m_timeZoneCombo->setCurrentIndex(selected);
}

void Vtl15CwvasTimeSecurity::slotChangeToggled(bool bChecked)
{
    clearCodeFields();
    m_stack->setCurrentWidget(bChecked ? m_pageEditLock : m_pageEmpty);
}

void Vtl15CwvasTimeSecurity::slotSetKeyboardCode()
{
    m_change->setFocus(Qt::OtherFocusReason);
    if (validateKeyboardCode())
        writeKeyboardCode();
    else
        clearCodeFields();
}

bool Vtl15CwvasTimeSecurity::validateKeyboardCode()
{
    clearCodeStatus();
    if (m_confirm->text() != m_code->text()) {
        showCodeStatus(tr("Keyboard code mismatch"));
        return false;
    }
    const Vtl15IcgAnalyzerValidator* validator = Vtl15CcgMainModuleUtilities::analyzerValidator(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
    if (!validator || !validator->isKeyboardCodeValid(m_code->text())) {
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
    write.setCode(m_code->text());
    queueOperation(write);
}

void Vtl15CwvasTimeSecurity::showCodeStatus(const QString& text)
{
    m_codeStatus->setText(text);
    m_code->end(false);
    m_confirm->end(false);
}

void Vtl15CwvasTimeSecurity::clearCodeStatus()
{
    m_codeStatus->clear();
}

void Vtl15CwvasTimeSecurity::clearCodeFields()
{
    m_code->clear();
    m_confirm->clear();
}

bool Vtl15CwvasTimeSecurity::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_code || watched == m_confirm) && event->type() == QEvent::FocusIn)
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
    m_gpsSignalIcon->setPixmap(QPixmap(picture));
    if (fix2D || timeFix) {
        m_gpsSignalText->setText(tr("YES (%1%2%3)")
                                     .arg(fix2D ? tr("2D") : QString())
                                     .arg(fix2D && timeFix ? QStringLiteral("+") : QString())
                                     .arg(timeFix ? tr("Time") : QString()));
        m_analyzerDate->setStyleSheet(timeFix ? kGreen : kOrange);
        return;
    }
    m_gpsSignalText->setText(tr("NO SIGNAL"));
    m_analyzerDate->setStyleSheet(kOrange);
}

void Vtl15CwvasTimeSecurity::updateDateTimeFormat()
{
    m_pcDateTime->setDisplayFormat(Vtl15CegDateTimeFormater::formatPattern(kDateTimePattern));
}

} // namespace Vtl15
