#include "Vtl15CdbEdit.h"

#include "AnalyzerModelParts.h"
#include "DatabasePageForms.h"
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtGui/QKeySequence>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kBaseWidthPx = 500;
constexpr int kDatePattern = 14;

} // namespace

Vtl15CdbEdit::Vtl15CdbEdit(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdbEdit"));
    resize(kBaseWidthPx, height());
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    const char* labelNames[] = {"label", "label_2", "label_3", "label_4"};
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = new QLabel(m_group);
        m_labels[i]->setObjectName(QLatin1String(labelNames[i]));
        grid->addWidget(m_labels[i], i, 0);
    }
    m_type = new QLabel(QStringLiteral("#TEXT#"), m_group);
    m_type->setObjectName(QStringLiteral("label_type"));
    grid->addWidget(m_type, 0, 1);
    m_serial = new QLabel(QStringLiteral("#TEXT#"), m_group);
    m_serial->setObjectName(QStringLiteral("label_serial"));
    grid->addWidget(m_serial, 1, 1);
    m_date = new QDateEdit(m_group);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setCalendarPopup(true);
    grid->addWidget(m_date, 2, 1);
    m_remind = new QCheckBox(m_group);
    m_remind->setObjectName(QStringLiteral("checkBox_remind"));
    grid->addWidget(m_remind, 2, 2);
    m_note = new QLineEdit(m_group);
    m_note->setObjectName(QStringLiteral("lineEdit_note"));
    grid->addWidget(m_note, 3, 1, 1, 2);
    m_autoPin = new QCheckBox(m_group);
    m_autoPin->setObjectName(QStringLiteral("checkBox_autoPin"));
    grid->addWidget(m_autoPin, 4, 1);

    const ChangeRow changes = changeRow(m_group);
    m_pin = changes.pin;
    m_gsm = changes.gsm;
    m_wifi = changes.wifi;
    grid->addLayout(changes.layout, 5, 0, 1, 3);

    const ConfirmRow buttons =
        confirmRow(this, QStringLiteral("horizontalLayout_2"), QStringLiteral("toolButton_Ok"),
                   QStringLiteral("toolButton_Cancel"), kWideButtonPx);
    m_ok = buttons.confirm;
    m_cancel = buttons.cancel;
    outer->addLayout(buttons.layout, 1, 0);
    retranslate();

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdbEdit::slotOk);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbEdit::slotCancel);
    connect(m_pin, &QToolButton::clicked, this, &Vtl15CdbEdit::signalChangePin);
    connect(m_gsm, &QToolButton::clicked, this, &Vtl15CdbEdit::signalChangeGsm);
    connect(m_wifi, &QToolButton::clicked, this, &Vtl15CdbEdit::signalChangeWiFi);
    m_ok->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    updateDateFormat();
}

void Vtl15CdbEdit::retranslate()
{
    setWindowTitle(tr("Analyzer database"));
    m_group->setTitle(tr("Edit analyzer description:"));
    m_labels[0]->setText(tr("Analyzer type:"));
    m_labels[1]->setText(tr("Serial number:"));
    m_labels[2]->setText(tr("Date of calibration:"));
    m_labels[3]->setText(tr("Description:"));
    m_remind->setText(tr("Expiration reminder"));
    m_autoPin->setText(tr("AutoPIN"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    m_pin->setText(tr("Change PIN code"));
    m_gsm->setText(tr("Change GSM settings"));
    m_wifi->setText(tr("Change WiFi settings"));
    updateDateFormat();
}

void Vtl15CdbEdit::setRow(int row)
{
    m_row = row;
    m_unit = Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->device(row);
    // Without an installed model the buttons keep their states.
    if (const Vtl15ImgAnalyzerFeatures* features = modelFeatures(m_unit.medium().module())) {
        m_pin->setEnabled(m_pinPage && features->usesAccessCode());
        m_autoPin->setEnabled(features->usesAccessCode());
        m_gsm->setEnabled(m_gsmPage && features->hasGsmModem() && !features->isSimulator());
        m_wifi->setEnabled(m_wifiPage && features->hasWiFiModule());
    }
    showUnit();
}

void Vtl15CdbEdit::showUnit()
{
    m_type->setText(m_unit.medium().module());
    m_serial->setText(m_unit.medium().serial());
    m_date->setDate(m_unit.calibration().toQDateTime().date());
    m_remind->setChecked(m_unit.remind());
    m_note->setText(m_unit.notes());
    m_autoPin->setChecked(m_unit.autopin());
}

void Vtl15CdbEdit::readFields()
{
    m_unit = Vtl15CmgAnalyzerUnit(m_unit.medium(), m_unit.code(),
                                  Vtl15CmtDateTime::fromQDate(m_date->date()),
                                  m_autoPin->isChecked(), m_unit.simactive(), m_remind->isChecked(),
                                  m_note->text(), m_unit.additionalInfo());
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
    if (!pin)
        m_pin->setEnabled(false);
    if (!gsm)
        m_gsm->setEnabled(false);
    if (!wifi)
        m_wifi->setEnabled(false);
}

void Vtl15CdbEdit::setAccessCode(const QString& pin)
{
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
    if (m_date)
        m_date->setDisplayFormat(Vtl15CegDateTimeFormater::formatPattern(kDatePattern));
}

} // namespace Vtl15
