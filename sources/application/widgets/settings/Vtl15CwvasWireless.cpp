#include "Vtl15CwvasWireless.h"

#include "SettingsPagesLogging.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kAccepted = 1;

const QString kIcons = QStringLiteral(":/pixmaps/dialogs/generals/");

QToolButton* moduleButton(QWidget* parent, const QString& name, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(kIcons + icon));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumHeight(50);
    return button;
}

// The medium of the present link, and the module it needs, when the model has that module.
struct MediumModule
{
    Vtl15Imd::Medium medium;
    int key;
    bool (Vtl15ImgAnalyzerFeatures::*hasModule)() const;
};

const MediumModule kMediumModules[] = {
    {Vtl15Imd::Medium_Radio, Vtl15CwvasWireless::kXr9Key, &Vtl15ImgAnalyzerFeatures::hasXr9Module},
    {Vtl15Imd::Medium_GSM, Vtl15CwvasWireless::kGsmKey, &Vtl15ImgAnalyzerFeatures::hasGsmModem},
    {Vtl15Imd::Medium_WiFi, Vtl15CwvasWireless::kWiFiKey, &Vtl15ImgAnalyzerFeatures::hasWiFiModule},
};

constexpr int kDisconnectPriority = 100;

} // namespace

Vtl15CwvasWireless::Vtl15CwvasWireless(QWidget* parent)
    : Vtl15Iwvas(parent)
{
    setObjectName(QStringLiteral("Vtl15CwvasWireless"));
    resize(615, 373);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);

    m_groupModules = new QGroupBox(this);
    m_groupModules->setObjectName(QStringLiteral("group_modules"));
    m_groupModules->setMinimumSize(0, 0);
    auto* modules = new QGridLayout(m_groupModules);
    modules->setObjectName(QStringLiteral("gridLayout_8"));
    QMargins margins = modules->contentsMargins();
    margins.setLeft(15);
    margins.setRight(15);
    modules->setContentsMargins(margins);
    modules->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    m_xr9 = moduleButton(m_groupModules, QStringLiteral("tb_xr9"),
                         QStringLiteral("icon_current_settings_xr9_comm_state.png"));
    modules->addWidget(m_xr9, 1, 0);
    m_gsm = moduleButton(m_groupModules, QStringLiteral("tb_gsm"),
                         QStringLiteral("icon_current_settings_gsm_comm_state.png"));
    modules->addWidget(m_gsm, 2, 0);
    m_wifi = moduleButton(m_groupModules, QStringLiteral("tb_wifi"),
                          QStringLiteral("icon_current_settings_wifi_comm_state.png"));
    modules->addWidget(m_wifi, 3, 0);
    modules->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    grid->addWidget(m_groupModules, 0, 0, 2, 1);

    m_groupSms = new QGroupBox(this);
    m_groupSms->setObjectName(QStringLiteral("group_sms"));
    m_groupSms->setFlat(false);
    auto* sms = new QGridLayout(m_groupSms);
    sms->setObjectName(QStringLiteral("gridLayout_9"));
    for (int i = 0; i < kNumberRows; ++i) {
        const int row = 2 * i;
        auto* picture = new QLabel(m_groupSms);
        picture->setObjectName(QStringLiteral("label_%1").arg(12 + i));
        picture->setPixmap(QPixmap(
            kIcons
            + QStringLiteral("icon_current_settings_wireless_comm_tel_num%1.png").arg(i + 1)));
        sms->addWidget(picture, row, 0);
        m_numbers[i] = new QLineEdit(m_groupSms);
        m_numbers[i]->setObjectName(QStringLiteral("le_number_%1").arg(i + 1));
        sms->addWidget(m_numbers[i], row, 1, 1, 2);
        m_active[i] = new QToolButton(m_groupSms);
        m_active[i]->setObjectName(QStringLiteral("tb_numberActive_%1").arg(i + 1));
        m_active[i]->setIcon(
            QIcon(kIcons + QStringLiteral("icon_current_settings_wireless_comm_tel_check.png")));
        m_active[i]->setIconSize(QSize(16, 16));
        m_active[i]->setCheckable(true);
        m_active[i]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        sms->addWidget(m_active[i], row, 3);
        auto* line = new QFrame(m_groupSms);
        line->setObjectName(QStringLiteral("line_%1").arg(6 + i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        sms->addWidget(line, row + 1, 0, 1, 4);
    }
    sms->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 8, 1);
    m_send = new QToolButton(m_groupSms);
    m_send->setObjectName(QStringLiteral("tb_sendNumbers"));
    m_send->setIcon(
        QIcon(kIcons + QStringLiteral("icon_current_settings_gsm_comm_sent_alarm_phones.png")));
    m_send->setIconSize(QSize(24, 24));
    m_send->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sms->addWidget(m_send, 8, 2, 1, 2);
    grid->addWidget(m_groupSms, 0, 1, 2, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1,
                  2);
    retranslate();

    connect(m_gsm, SIGNAL(clicked()), this, SLOT(slotGPRSModuleChanged()));
    connect(m_xr9, SIGNAL(clicked()), this, SLOT(slotXR9ModuleChanged()));
    connect(m_wifi, SIGNAL(clicked()), this, SLOT(slotWiFiModuleChanged()));
    connect(m_send, SIGNAL(clicked()), this, SLOT(slotSMSAlarmSendClicked()));
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

void Vtl15CwvasWireless::retranslate()
{
    if (!m_groupModules)
        return;
    m_groupModules->setTitle(tr("Wireless modules"));
    m_groupSms->setTitle(tr("SMS Alerts"));
    m_xr9->setText(tr("XR-9 Communication enabled"));
    m_gsm->setText(tr("GSM Communication enabled"));
    m_wifi->setText(tr("WiFi Communication enabled"));
    for (int i = 0; i < kNumberRows; ++i) {
        m_active[i]->setText(tr("Active"));
        m_groupSms->findChild<QLabel*>(QStringLiteral("label_%1").arg(12 + i))->setText(QString());
    }
    m_send->setText(tr("Send"));
}

void Vtl15CwvasWireless::setXr9ModuleSupported(bool supported)
{
    m_xr9->setEnabled(supported);
}

void Vtl15CwvasWireless::setGsmModuleSupported(bool supported)
{
    m_gsm->setEnabled(supported);
}

void Vtl15CwvasWireless::setWiFiModuleSupported(bool supported)
{
    m_wifi->setEnabled(supported);
}

void Vtl15CwvasWireless::setSmsAlarmSupported(bool supported)
{
    m_smsAlarmSupported = supported;
    m_groupSms->setEnabled(supported);
}

void Vtl15CwvasWireless::readModules()
{
    queueOperation(Vtl15CmotAnalyzerSettingsRead());
}

void Vtl15CwvasWireless::readSmsAlarm()
{
    if (m_smsAlarmSupported)
        queueOperation(Vtl15CmotSMSAlarmRead());
}

void Vtl15CwvasWireless::writeModules()
{
    Vtl15CmotAnalyzerSettingsWrite write;
    write.valueRef(kGsmKey) = QVariant(m_gsm->isChecked());
    write.valueRef(kXr9Key) = QVariant(m_xr9->isChecked());
    write.valueRef(kWiFiKey) = QVariant(m_wifi->isChecked());
    queueOperation(write);
}

void Vtl15CwvasWireless::writeSmsAlarm()
{
    if (!m_smsAlarmSupported)
        return;
    Vtl15CmotSMSAlarmWrite write;
    for (int i = 0; i < kNumberRows; ++i)
        write.append(m_numbers[i]->text(), m_active[i]->isChecked());
    queueOperation(write);
}

void Vtl15CwvasWireless::onConnectionChanged(bool connected)
{
    if (connected) {
        readModules();
        readSmsAlarm();
        return;
    }
    m_gsm->setChecked(false);
    m_xr9->setChecked(false);
    m_wifi->setChecked(false);
    for (int i = 0; i < kNumberRows; ++i) {
        m_numbers[i]->clear();
        m_active[i]->setChecked(false);
    }
}

void Vtl15CwvasWireless::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    onConnectionChanged(isConnected());
    setFocus(Qt::OtherFocusReason);
}

bool Vtl15CwvasWireless::confirmSwitchedOff(QToolButton* button, int message)
{
    if (button->isChecked() || Vtl15IdgMessages::exec(message) == kAccepted)
        return true;
    button->setChecked(true);
    return false;
}

void Vtl15CwvasWireless::slotXR9ModuleChanged()
{
    if (confirmSwitchedOff(m_xr9, Message_DisableXr9))
        slotWirelessModuleChanged();
}

void Vtl15CwvasWireless::slotGPRSModuleChanged()
{
    if (confirmSwitchedOff(m_gsm, Message_DisableGsm))
        slotWirelessModuleChanged();
}

void Vtl15CwvasWireless::slotWiFiModuleChanged()
{
    if (confirmSwitchedOff(m_wifi, Message_DisableWiFi))
        slotWirelessModuleChanged();
}

void Vtl15CwvasWireless::slotWirelessModuleChanged()
{
    if (!ensureConnected())
        return;
    m_settingsWriteRequested = true;
    writeModules();
}

void Vtl15CwvasWireless::slotSMSAlarmSendClicked()
{
    if (!ensureConnected())
        return;
    m_settingsWriteRequested = true;
    writeSmsAlarm();
}

void Vtl15CwvasWireless::disconnectWhenActiveMediumOff(const Vtl15CmgTask& task)
{
    const auto* write = dynamic_cast<const Vtl15CmotAnalyzerSettingsWrite*>(task.operation());
    if (!write)
        return;
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15ImgAnalyzerFeatures* features =
        Vtl15CcgMainModuleUtilities::analyzerSpecs(present.medium().module());
    if (!features)
        return;
    bool switchedOff = false;
    for (const MediumModule& row : kMediumModules) {
        if (present.medium().medium() == row.medium && (features->*row.hasModule)()
            && !write->value(row.key).toBool())
            switchedOff = true;
    }
    if (!switchedOff)
        return;
    qCDebug(lcSettingsPages) << "Module required by active media disabled. Disconnecting...";
    Vtl15CmotUnitDisconnect disconnect(false);
    disconnect.setPriority(kDisconnectPriority);
    Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(present, disconnect));
}

void Vtl15CwvasWireless::onTaskCompleted(const Vtl15CmgTask& task)
{
    switch (task.operationType()) {
    case Vtl15Imo::Operation_AnalyzerSettingsRead: {
        const auto* read = dynamic_cast<const Vtl15CmotAnalyzerSettingsRead*>(task.operation());
        if (!read) {
            qWarning() << "invalid argument type";
            return;
        }
        m_gsm->setChecked(read->value(kGsmKey).toBool());
        m_xr9->setChecked(read->value(kXr9Key).toBool());
        m_wifi->setChecked(read->value(kWiFiKey).toBool());
        return;
    }
    case Vtl15Imo::Operation_SMSAlarmRead: {
        const auto* read = dynamic_cast<const Vtl15CmotSMSAlarmRead*>(task.operation());
        if (!read) {
            qWarning() << "invalid argument type";
            return;
        }
        for (int i = 0; i < kNumberRows; ++i)
            m_numbers[i]->setText(read->number(i));
        for (int i = 0; i < kNumberRows; ++i)
            m_active[i]->setChecked(read->isActive(i));
        return;
    }
    case Vtl15Imo::Operation_AnalyzerSettingsWrite:
    case Vtl15Imo::Operation_SMSAlarmWrite:
        if (task.operationType() == Vtl15Imo::Operation_AnalyzerSettingsWrite)
            disconnectWhenActiveMediumOff(task);
        if (m_settingsWriteRequested) {
            m_settingsWriteRequested = false;
            if (task.operation()->status() == Status_Ok)
                Vtl15IdgMessages::exec(Message_SettingsWriteCompleted);
        }
        return;
    default: return;
    }
}

} // namespace Vtl15
