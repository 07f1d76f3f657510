/*
 * Edits one analyzer record, m_unit, through the form's widgets. showUnit writes the record to the
 * widgets and readFields rebuilds it from them, so any code that changes or uses the record first
 * calls readFields to pick up what the user has typed. While the user types, just the serial
 * number's length steers the buttons; its full form is checked on Add and before the PIN and GSM
 * pages are requested. The window shows those pages on this page's signals and hands the results
 * back through setAccessCode and setAdditionalInfo.
 */
#include "Vtl15CdbAddNew.h"

#include "AnalyzerModelParts.h"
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

namespace Vtl15 {

namespace {

constexpr int kDatePattern = 14;

} // namespace

Vtl15CdbAddNew::Vtl15CdbAddNew(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);

    // Filled before the connections below, so filling calls no slot.
    for (Vtl15IcgMainModule* module :
         Vtl15CagModuleFactory::instance()->modulesWithoutSimulators()) {
        const Vtl15ImgModuleDescription* description =
            module ? module->moduleDescription() : nullptr;
        if (!description)
            continue;
        // The module id is the item's text and serves as the key later: showUnit searches for it
        // and readFields takes it as the record's module.
        m_ui.comboBox_type->addItem(QIcon(QPixmap(description->picture())),
                                    description->moduleId());
    }

    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotAdd);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotCancel);
    connect(m_ui.toolButton_pin, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotChangePin);
    connect(m_ui.toolButton_gsm, &QToolButton::clicked, this, &Vtl15CdbAddNew::slotChangeGsm);
    connect(m_ui.toolButton_wifi, &QToolButton::clicked, this, &Vtl15CdbAddNew::signalChangeWiFi);
    connect(m_ui.lineEdit_serial, &QLineEdit::textChanged, this,
            &Vtl15CdbAddNew::slotSerialChanged);
    connect(m_ui.comboBox_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdbAddNew::slotTypeChanged);
    m_ui.toolButton_Ok->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.toolButton_Cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    updateDateFormat();
}

void Vtl15CdbAddNew::retranslate()
{
    m_ui.retranslateUi(this);
    updateDateFormat();
}

// Starts from empty name, serial number and notes. If the configured type is not in the list,
// findText gives -1 and no type is selected; the next readFields then takes the empty selection as
// the module.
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
        // Without the blocker a changed index would run slotTypeChanged and so readFields, which
        // would overwrite the record with the old serial number, date and notes still in the
        // widgets before they are shown below.
        const QSignalBlocker blocker(m_ui.comboBox_type);
        m_ui.comboBox_type->setCurrentIndex(
            m_ui.comboBox_type->findText(m_unit.medium().module(), Qt::MatchExactly));
    }
    // This may emit textChanged, but its slot only updates buttons and leaves the record alone, so
    // no blocker is needed.
    m_ui.lineEdit_serial->setText(m_unit.medium().serial());
    m_ui.dateEdit->setDate(m_unit.calibration().toQDateTime().date());
    m_ui.lineEdit_note->setText(m_unit.notes());
    m_ui.checkBox_autoPin->setChecked(m_unit.autopin());
    // Called directly as well, because setting an unchanged serial number emits no signal although
    // the module may be another one.
    updateButtons(m_unit.medium().serial());
}

// Name, access code, SIM flag and additional info have no input widget here and are carried over
// from the old record. The closing showUnit brings the buttons in line with a newly chosen module.
void Vtl15CdbAddNew::readFields()
{
    m_unit = Vtl15CmgAnalyzerUnit(Vtl15CmdFake(m_unit.medium().name(), m_ui.lineEdit_serial->text(),
                                               m_ui.comboBox_type->currentText()),
                                  m_unit.code(), Vtl15CmtDateTime::fromQDate(m_ui.dateEdit->date()),
                                  m_ui.checkBox_autoPin->isChecked(), m_unit.simactive(), true,
                                  m_ui.lineEdit_note->text(), m_unit.additionalInfo());
    showUnit();
}

// The length rule comes from the record's module, so the record must already hold the chosen type;
// slotTypeChanged sees to that. The serial number is a parameter because the record's own lags
// behind while the user types. Without a validator no length fits.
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
    // Tested first in the conditions below, which keeps a null features from being dereferenced.
    const bool others = features && length;
    m_ui.toolButton_gsm->setEnabled(others && m_gsmPage && features->hasGsmModem()
                                    && !features->isSimulator());
    m_ui.toolButton_wifi->setEnabled(others && m_wifiPage && features->hasWiFiModule());
    m_ui.toolButton_pin->setEnabled(features && length && m_pinPage && features->usesAccessCode());
    // Right length is enough to enable Add; a serial number of that length but of the wrong form
    // is caught by validateSerialNumber after the click.
    m_ui.toolButton_Ok->setEnabled(length);
}

// Checks the serial number in the record, not the one in the field, so callers run readFields
// first. An unknown model fails without a message; a wrong form shows the accepted ones.
bool Vtl15CdbAddNew::validateSerialNumber() const
{
    const Vtl15IcgAnalyzerValidator* validator = modelValidator(m_unit.medium().module());
    if (!validator)
        return false;
    if (validator->isSerialNumberValid(m_unit.medium().serial()))
        return true;
    // The validator breaks its list of forms with HTML line breaks; the message shows its
    // arguments as text, one line each, so every form goes as a line of its own.
    QStringList forms;
    for (const QString& form :
         validator->serialNumberPatternsText().split(QStringLiteral("<br>"), Qt::SkipEmptyParts))
        forms << form.trimmed();
    Vtl15IdgMessages::exec(Message_WrongSerialFormat, forms);
    return false;
}

void Vtl15CdbAddNew::slotAdd(bool)
{
    // Both the check and the list entry use m_unit, so the fields are read before either.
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

// The index is not needed: readFields takes the selected text, and its showUnit applies the new
// model's length rule and features to the buttons.
void Vtl15CdbAddNew::slotTypeChanged(int)
{
    readFields();
}

// Passes on the new text without storing it; the record receives it at the next readFields.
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

// Reading the fields first saves unsaved typing, which showUnit would otherwise replace with the
// record's older values. The automatic PIN is switched off after that, since readFields takes it
// from the check box; showUnit then unticks the box.
void Vtl15CdbAddNew::setAccessCode(const QString& pin)
{
    readFields();
    m_unit.setCode(QVariant(pin));
    m_unit.setAutopin(false);
    showUnit();
}

// Same order as for the access code: read, change, show, so that pending input survives.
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
    // Uses the field's text, as the record may not hold the latest typing yet.
    updateButtons(m_ui.lineEdit_serial->text());
}

void Vtl15CdbAddNew::setAutoPinEnabled(bool enabled)
{
    m_ui.checkBox_autoPin->setEnabled(enabled);
}

// Changes the check box alone; the record follows at the next readFields.
void Vtl15CdbAddNew::setAutoPin(bool checked)
{
    m_ui.checkBox_autoPin->setChecked(checked);
}

// Runs after setupUi and again after each retranslateUi, so the formatter's pattern has the last
// word over the form's.
void Vtl15CdbAddNew::updateDateFormat()
{
    m_ui.dateEdit->setDisplayFormat(Vtl15CegDateTimeFormater::formatPattern(kDatePattern));
}

} // namespace Vtl15
