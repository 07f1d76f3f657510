/*
 * Moves one analyzer entry between the registered list, the copy in m_unit and the form. setRow()
 * loads the copy and sets the buttons by the model's features, showUnit() writes the copy into the
 * fields, and readFields() builds a new copy from them. Values entered on other pages arrive
 * through setAccessCode() and setAdditionalInfo() and stay in the copy until slotOk() stores it
 * under the row given to setRow().
 */
#include "Vtl15CdbEdit.h"

#include "AnalyzerModelParts.h"
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtGui/QKeySequence>

namespace Vtl15 {

namespace {

constexpr int kDatePattern = 14;

} // namespace

Vtl15CdbEdit::Vtl15CdbEdit(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);

    connect(m_ui.toolButton_Ok, &QToolButton::clicked, this, &Vtl15CdbEdit::slotOk);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this, &Vtl15CdbEdit::slotCancel);
    connect(m_ui.toolButton_pin, &QToolButton::clicked, this, &Vtl15CdbEdit::signalChangePin);
    connect(m_ui.toolButton_gsm, &QToolButton::clicked, this, &Vtl15CdbEdit::signalChangeGsm);
    connect(m_ui.toolButton_wifi, &QToolButton::clicked, this, &Vtl15CdbEdit::signalChangeWiFi);
    m_ui.toolButton_Ok->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.toolButton_Cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    updateDateFormat();
}

void Vtl15CdbEdit::retranslate()
{
    m_ui.retranslateUi(this);
    updateDateFormat();
}

void Vtl15CdbEdit::setRow(int row)
{
    m_row = row;
    m_unit = Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->device(row);
    // Without an installed model the buttons keep their states.
    if (const Vtl15ImgAnalyzerFeatures* features = modelFeatures(m_unit.medium().module())) {
        m_ui.toolButton_pin->setEnabled(m_pinPage && features->usesAccessCode());
        m_ui.checkBox_autoPin->setEnabled(features->usesAccessCode());
        // The model says whether its GSM access data may be changed: a modem that is not a
        // simulator's, or a model that keeps them in the database only (the OQT-R26Kx).
        m_ui.toolButton_gsm->setEnabled(m_gsmPage && features->gsmSettingsAvailable());
        m_ui.toolButton_wifi->setEnabled(m_wifiPage && features->hasWiFiModule());
    }
    showUnit();
}

void Vtl15CdbEdit::showUnit()
{
    m_ui.label_type->setText(m_unit.medium().module());
    m_ui.label_serial->setText(m_unit.medium().serial());
    m_ui.dateEdit->setDate(m_unit.calibration().toQDateTime().date());
    m_ui.checkBox_remind->setChecked(m_unit.remind());
    m_ui.lineEdit_note->setText(m_unit.notes());
    m_ui.checkBox_autoPin->setChecked(m_unit.autopin());
}

// Carries medium, code, SIM state and additional info over from the old unit, as the form has no
// input for them; any of them left out here would be lost on OK. The calibration is rebuilt from
// the date alone, without a time of day.
void Vtl15CdbEdit::readFields()
{
    m_unit = Vtl15CmgAnalyzerUnit(
        m_unit.medium(), m_unit.code(), Vtl15CmtDateTime::fromQDate(m_ui.dateEdit->date()),
        m_ui.checkBox_autoPin->isChecked(), m_unit.simactive(), m_ui.checkBox_remind->isChecked(),
        m_ui.lineEdit_note->text(), m_unit.additionalInfo());
    showUnit();
}

void Vtl15CdbEdit::slotOk(bool)
{
    readFields();
    Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->setDevice(m_row, m_unit);
    emit signalAccept();
}

void Vtl15CdbEdit::slotCancel(bool)
{
    emit signalReject();
}

void Vtl15CdbEdit::setSidePagesAvailable(bool pin, bool gsm, bool wifi)
{
    m_pinPage = pin;
    m_gsmPage = gsm;
    m_wifiPage = wifi;
    // Availability can switch a button off here but not on: that also depends on the model, which
    // setRow() checks. After false and then true the PIN button stays disabled until setRow()
    // meets a model that uses an access code.
    if (!pin)
        m_ui.toolButton_pin->setEnabled(false);
    if (!gsm)
        m_ui.toolButton_gsm->setEnabled(false);
    if (!wifi)
        m_ui.toolButton_wifi->setEnabled(false);
}

void Vtl15CdbEdit::setAccessCode(const QString& pin)
{
    // Reading the form first keeps edits not yet stored, such as a note just typed, because the
    // closing showUnit() overwrites the fields from m_unit. The automatic PIN must be cleared
    // after that, or the check box would set it again.
    readFields();
    m_unit.setCode(QVariant(pin));
    m_unit.setAutopin(false);
    showUnit();
}

void Vtl15CdbEdit::setAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    readFields();
    m_unit.setAdditionalInfo(info);
    showUnit();
}

void Vtl15CdbEdit::showEvent(QShowEvent* event)
{
    showUnit();
    Vtl15CwgWidget::showEvent(event);
}

void Vtl15CdbEdit::updateDateFormat()
{
    m_ui.dateEdit->setDisplayFormat(Vtl15CegDateTimeFormater::formatPattern(kDatePattern));
}

} // namespace Vtl15
