#include "Vtl15CdbAddNew.h"

#include "AnalyzerModelParts.h"
#include "DatabasePageForms.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmdFake.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QDate>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kTypeHeightPx = 80;
constexpr int kMinimumWidthPx = 460;
constexpr int kDatePattern = 14;

} // namespace

Vtl15CdbAddNew::Vtl15CdbAddNew(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdbAddNew"));
    setMinimumWidth(kMinimumWidthPx);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = new QLabel(m_group);
        m_labels[i]->setObjectName(QStringLiteral("label_%1").arg(i + 1));
        grid->addWidget(m_labels[i], i, 0);
    }
    m_type = new QComboBox(m_group);
    m_type->setObjectName(QStringLiteral("comboBox_type"));
    m_type->setFixedHeight(kTypeHeightPx);
    m_type->setIconSize(QSize(kTypeHeightPx, kTypeHeightPx));
    grid->addWidget(m_type, 0, 1);
    m_serial = new QLineEdit(m_group);
    m_serial->setObjectName(QStringLiteral("lineEdit_serial"));
    grid->addWidget(m_serial, 1, 1);
    m_date = new QDateEdit(m_group);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setCalendarPopup(true);
    grid->addWidget(m_date, 2, 1);
    m_note = new QLineEdit(m_group);
    m_note->setObjectName(QStringLiteral("lineEdit_note"));
    grid->addWidget(m_note, 3, 1);
    m_autoPin = new QCheckBox(m_group);
    m_autoPin->setObjectName(QStringLiteral("checkBox_autoPin"));
    m_autoPin->setEnabled(false);
    grid->addWidget(m_autoPin, 4, 1);

    const ChangeRow changes = changeRow(m_group);
    m_pin = changes.pin;
    m_gsm = changes.gsm;
    m_wifi = changes.wifi;
    grid->addLayout(changes.layout, 5, 0, 1, 2);

    const ConfirmRow buttons =
        confirmRow(this, QStringLiteral("horizontalLayout_2"), QStringLiteral("toolButton_Ok"),
                   QStringLiteral("toolButton_Cancel"), kWideButtonPx);
    m_ok = buttons.confirm;
    m_cancel = buttons.cancel;
    outer->addLayout(buttons.layout, 1, 0);
    setTabOrder(m_type, m_serial);
    setTabOrder(m_serial, m_date);
    setTabOrder(m_date, m_note);
    setTabOrder(m_note, m_autoPin);
    setTabOrder(m_autoPin, m_ok);
    setTabOrder(m_ok, m_cancel);
    retranslate();

    // Filled before the connections below, so filling calls no slot.
    for (Vtl15IcgMainModule* module :
         Vtl15CagModuleFactory::instance()->modulesWithoutSimulators()) {
        const Vtl15ImgModuleDescription* description =
            module ? module->moduleDescription() : nullptr;
        if (!description)
            continue;
        m_type->addItem(QIcon(QPixmap(description->picture())), description->moduleId());
    }

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotAdd);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotCancel);
    connect(m_pin, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotChangePin);
    connect(m_gsm, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotChangeGsm);
    connect(m_wifi, &QToolButton::clicked, this, &Vtl15CdbAddNew::signalChangeWiFi);
    connect(m_serial, &QLineEdit::textChanged, this, &Vtl15CdbAddNew::slotSerialChanged);
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdbAddNew::slotTypeChanged);
    m_ok->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    updateDateFormat();
}

void Vtl15CdbAddNew::retranslate()
{
    setWindowTitle(tr("Analyzer database"));
    m_group->setTitle(tr("New analyzer description:"));
    m_labels[0]->setText(tr("Analyzer type:"));
    m_labels[1]->setText(tr("Serial number:"));
    m_labels[2]->setText(tr("Date of calibration:"));
    m_labels[3]->setText(tr("Notes:"));
    m_autoPin->setText(tr("Auto PIN"));
    m_ok->setText(tr("Add"));
    m_cancel->setText(tr("Cancel"));
    m_pin->setText(tr("Change PIN code"));
    m_gsm->setText(tr("Change GSM settings"));
    m_wifi->setText(tr("Change WiFi settings"));
    updateDateFormat();
}

void Vtl15CdbAddNew::reset()
{
    const QString type =
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzer().type();
    m_unit = Vtl15CmgAnalyzerUnit(Vtl15CmdFake(QString(), QString(), type), QVariant(QString()),
                                  Vtl15CmtDateTime::fromQDate(QDate::currentDate()), false, 0, true,
                                  QString(), Vtl15CmgAnalyzerAdditionalInfo());
    showUnit();
}

void Vtl15CdbAddNew::showUnit()
{
    {
        const QSignalBlocker blocker(m_type);
        m_type->setCurrentIndex(m_type->findText(m_unit.medium().module(), Qt::MatchExactly));
    }
    m_serial->setText(m_unit.medium().serial());
    m_date->setDate(m_unit.calibration().toQDateTime().date());
    m_note->setText(m_unit.notes());
    m_autoPin->setChecked(m_unit.autopin());
    updateButtons(m_unit.medium().serial());
}

void Vtl15CdbAddNew::readFields()
{
    m_unit = Vtl15CmgAnalyzerUnit(
        Vtl15CmdFake(m_unit.medium().name(), m_serial->text(), m_type->currentText()),
        m_unit.code(), Vtl15CmtDateTime::fromQDate(m_date->date()), m_autoPin->isChecked(),
        m_unit.simactive(), true, m_note->text(), m_unit.additionalInfo());
    showUnit();
}

bool Vtl15CdbAddNew::hasSerialNumberLength(const QString& serial) const
{
    const Vtl15IcgAnalyzerValidator* validator = modelValidator(m_unit.medium().module());
    return validator && serial.size() == validator->serialNumberLength();
}

void Vtl15CdbAddNew::updateButtons(const QString& serial)
{
    const bool length = hasSerialNumberLength(serial);
    // A type that names no installed model leaves the change buttons disabled: nothing could be
    // sent for such an entry.
    const Vtl15ImgAnalyzerFeatures* features = modelFeatures(m_unit.medium().module());
    const bool others = features && length;
    m_gsm->setEnabled(others && m_gsmPage && features->hasGsmModem() && !features->isSimulator());
    m_wifi->setEnabled(others && m_wifiPage && features->hasWiFiModule());
    m_pin->setEnabled(features && length && m_pinPage && features->usesAccessCode());
    m_ok->setEnabled(length);
}

bool Vtl15CdbAddNew::validateSerialNumber() const
{
    const Vtl15IcgAnalyzerValidator* validator = modelValidator(m_unit.medium().module());
    if (!validator)
        return false;
    if (validator->isSerialNumberValid(m_unit.medium().serial()))
        return true;
    Vtl15IdgMessages::exec(Message_WrongSerialFormat, {validator->serialNumberPatternsText()});
    return false;
}

void Vtl15CdbAddNew::slotAdd(bool)
{
    readFields();
    if (!validateSerialNumber())
        return;
    if (Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->add(m_unit)
        == Status_AlreadyExists)
        Vtl15IdgMessages::exec(Message_AlreadyRegistered);
    emit signalAccept();
}

void Vtl15CdbAddNew::slotCancel(bool)
{
    emit signalReject();
}

void Vtl15CdbAddNew::slotTypeChanged(int)
{
    readFields();
}

void Vtl15CdbAddNew::slotSerialChanged(const QString& rText)
{
    updateButtons(rText);
}

void Vtl15CdbAddNew::slotChangePin()
{
    readFields();
    if (validateSerialNumber())
        emit signalChangePin();
}

void Vtl15CdbAddNew::slotChangeGsm()
{
    readFields();
    if (validateSerialNumber())
        emit signalChangeGsm();
}

void Vtl15CdbAddNew::setAccessCode(const QString& pin)
{
    readFields();
    m_unit.setCode(QVariant(pin));
    m_unit.setAutopin(false);
    showUnit();
}

void Vtl15CdbAddNew::setAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    readFields();
    m_unit.setAdditionalInfo(info);
    showUnit();
}

void Vtl15CdbAddNew::setSidePagesAvailable(bool pin, bool gsm, bool wifi)
{
    m_pinPage = pin;
    m_gsmPage = gsm;
    m_wifiPage = wifi;
    updateButtons(m_serial->text());
}

void Vtl15CdbAddNew::setAutoPinEnabled(bool enabled)
{
    m_autoPin->setEnabled(enabled);
}

void Vtl15CdbAddNew::setAutoPin(bool checked)
{
    m_autoPin->setChecked(checked);
}

void Vtl15CdbAddNew::updateDateFormat()
{
    if (m_date)
        m_date->setDisplayFormat(Vtl15CegDateTimeFormater::formatPattern(kDatePattern));
}

} // namespace Vtl15
