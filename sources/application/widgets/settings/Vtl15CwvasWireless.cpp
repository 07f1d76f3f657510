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

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

constexpr int kAccepted = 1;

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
    m_ui.setupUi(this);
    QLineEdit* const numbers[kNumberRows] = {m_ui.le_number_1, m_ui.le_number_2, m_ui.le_number_3,
                                             m_ui.le_number_4};
    QToolButton* const active[kNumberRows] = {m_ui.tb_numberActive_1, m_ui.tb_numberActive_2,
                                              m_ui.tb_numberActive_3, m_ui.tb_numberActive_4};
    std::copy(std::begin(numbers), std::end(numbers), std::begin(m_numbers));
    std::copy(std::begin(active), std::end(active), std::begin(m_active));

    connect(m_ui.tb_gsm, SIGNAL(clicked()), this, SLOT(slotGPRSModuleChanged()));
    connect(m_ui.tb_xr9, SIGNAL(clicked()), this, SLOT(slotXR9ModuleChanged()));
    connect(m_ui.tb_wifi, SIGNAL(clicked()), this, SLOT(slotWiFiModuleChanged()));
    connect(m_ui.tb_sendNumbers, SIGNAL(clicked()), this, SLOT(slotSMSAlarmSendClicked()));
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

void Vtl15CwvasWireless::retranslate()
{
    if (!m_ui.group_modules)
        return;
    m_ui.retranslateUi(this);
}

void Vtl15CwvasWireless::setXr9ModuleSupported(bool supported)
{
    m_ui.tb_xr9->setEnabled(supported);
}

void Vtl15CwvasWireless::setGsmModuleSupported(bool supported)
{
    m_ui.tb_gsm->setEnabled(supported);
}

void Vtl15CwvasWireless::setWiFiModuleSupported(bool supported)
{
    m_ui.tb_wifi->setEnabled(supported);
}

void Vtl15CwvasWireless::setSmsAlarmSupported(bool supported)
{
    m_smsAlarmSupported = supported;
    m_ui.group_sms->setEnabled(supported);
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
    write.valueRef(kGsmKey) = QVariant(m_ui.tb_gsm->isChecked());
    write.valueRef(kXr9Key) = QVariant(m_ui.tb_xr9->isChecked());
    write.valueRef(kWiFiKey) = QVariant(m_ui.tb_wifi->isChecked());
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
    m_ui.tb_gsm->setChecked(false);
    m_ui.tb_xr9->setChecked(false);
    m_ui.tb_wifi->setChecked(false);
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
    if (confirmSwitchedOff(m_ui.tb_xr9, Message_DisableXr9))
        slotWirelessModuleChanged();
}

void Vtl15CwvasWireless::slotGPRSModuleChanged()
{
    if (confirmSwitchedOff(m_ui.tb_gsm, Message_DisableGsm))
        slotWirelessModuleChanged();
}

void Vtl15CwvasWireless::slotWiFiModuleChanged()
{
    if (confirmSwitchedOff(m_ui.tb_wifi, Message_DisableWiFi))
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
        m_ui.tb_gsm->setChecked(read->value(kGsmKey).toBool());
        m_ui.tb_xr9->setChecked(read->value(kXr9Key).toBool());
        m_ui.tb_wifi->setChecked(read->value(kWiFiKey).toBool());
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
