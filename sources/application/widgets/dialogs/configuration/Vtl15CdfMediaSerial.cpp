/*
 * Edits which ports and line settings the serial search tries, with one check box per value. Four
 * tables pair the fixed values with their boxes and serve both directions: tickFrom goes from
 * stored list to boxes, updatedList from a changed box to the stored list. Port boxes are made at
 * run time by slotRescanPorts and are matched by their text instead. The slots find the changed
 * box through sender(), so they act only when a box's signal calls them. refresh blocks those
 * signals, which keeps loading apart from storing.
 */
#include "Vtl15CdfMediaSerial.h"

#include "VersionTexts.h"
#include "Vtl15CesSerialEnumerator.h"
#include "Vtl15Cpd.h"
#include "Vtl15CpdSerial.h"

#include <QtWidgets/QCheckBox>

namespace Vtl15 {

namespace {

constexpr int kBoxWeight = 50;

// One rule for the four value lists: the sender's value leaves the list and, when its box is
// ticked, comes back once at the end. A box without a table row writes the list back unchanged.
template <typename Value>
QList<Value> updatedList(QList<Value> list, const Vtl15CmgMap<Value, QCheckBox*>& table,
                         QCheckBox* box)
{
    const QList<QCheckBox*> boxes = table.values();
    // This test has to come before key(): its fallback Value(0) equals NoParity or NoFlowControl
    // in two of the tables, so an unknown box would otherwise edit a real value.
    if (!boxes.contains(box))
        return list;
    const Value value = table.key(box, Value(0));
    // With the list 9600, 19200, 4800, ticking 9600 gives 19200, 4800, 9600, and unticking it
    // gives 19200, 4800. Removing first also means that a value cannot be listed twice.
    list.removeAll(value);
    if (box->isChecked())
        list.append(value);
    return list;
}

// Only membership counts here, not order. A listed value without a table row ticks no box, yet it
// stays in the list, since updatedList removes nothing but the sender's own value.
template <typename Value>
void tickFrom(const Vtl15CmgMap<Value, QCheckBox*>& table, const QList<Value>& list)
{
    for (auto row = table.cbegin(); row != table.cend(); ++row)
        row.value()->setChecked(list.contains(row.key()));
}

} // namespace

Vtl15CdfMediaSerial::Vtl15CdfMediaSerial(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // A box needs a row in these tables to be ticked by refresh and to store its value.
    m_baudBoxes << qMakePair(QSerialPort::Baud2400, m_ui.cb_2400)
                << qMakePair(QSerialPort::Baud4800, m_ui.cb_4800)
                << qMakePair(QSerialPort::Baud9600, m_ui.cb_9600)
                << qMakePair(QSerialPort::Baud19200, m_ui.cb_19200)
                << qMakePair(QSerialPort::Baud38400, m_ui.cb_38400)
                << qMakePair(QSerialPort::Baud57600, m_ui.cb_57600)
                << qMakePair(QSerialPort::Baud115200, m_ui.cb_115200);
    m_parityBoxes << qMakePair(QSerialPort::EvenParity, m_ui.cb_even)
                  << qMakePair(QSerialPort::OddParity, m_ui.cb_odd)
                  << qMakePair(QSerialPort::NoParity, m_ui.cb_none);
    m_flowBoxes << qMakePair(QSerialPort::NoFlowControl, m_ui.cb_off)
                << qMakePair(QSerialPort::HardwareControl, m_ui.cb_hardware);
    m_stopBoxes << qMakePair(QSerialPort::OneStop, m_ui.cb_stop1)
                << qMakePair(QSerialPort::TwoStop, m_ui.cb_stop2);

    connect(m_ui.tb_rescan, &QToolButton::clicked, this, &Vtl15CdfMediaSerial::slotRescanPorts);
    const QList<QPair<QWidget*, void (Vtl15CdfMediaSerial::*)()>> valueAreas = {
        {m_ui.sa_baud, &Vtl15CdfMediaSerial::slotBaudActivationChanged},
        {m_ui.gb_parity, &Vtl15CdfMediaSerial::slotParityActivationChanged},
        {m_ui.gb_flow, &Vtl15CdfMediaSerial::slotFlowActivationChanged},
        {m_ui.gb_stops, &Vtl15CdfMediaSerial::slotStopsActivationChanged}};
    // All boxes of an area share one slot, which picks the value by looking the sender up in its
    // table. A box found here without a table row is connected too, but changes nothing.
    for (const auto& area : valueAreas) {
        const QList<QCheckBox*> boxes = area.first->findChildren<QCheckBox*>();
        for (QCheckBox* valueBox : boxes)
            connect(valueBox, &QCheckBox::stateChanged, this, area.second);
    }
    connect(m_ui.checkBox_11, &QCheckBox::toggled, this, &Vtl15CdfMediaSerial::slotTryOtherChanged);
    connect(m_ui.pushButton, &QPushButton::clicked, this,
            &Vtl15CdfMediaSerial::slotAbandonSettings);
    m_ui.pushButton->setEnabled(false);
    // The configuration file's line-setting texts stop at 115200 baud: the faster boxes have no
    // row in the value table and would store nothing, so they cannot be ticked.
    const QList<QCheckBox*> rateBoxes = m_ui.sa_baud->findChildren<QCheckBox*>();
    for (QCheckBox* rateBox : rateBoxes)
        rateBox->setEnabled(m_baudBoxes.values().contains(rateBox));
}

Vtl15CdfMediaSerial::~Vtl15CdfMediaSerial() = default;

void Vtl15CdfMediaSerial::retranslate()
{
    m_ui.retranslateUi(this);
}

// Returns null when there is no media working copy; each caller tests for that before using the
// result.
Vtl15CpdSerial* Vtl15CdfMediaSerial::editedSerial()
{
    Vtl15Cpd* media = editedMedia();
    return media ? &media->serial() : nullptr;
}

// Replaces the port boxes with one box per port found now, then ticks them from the working copy.
// Nothing is stored by this: a stored port that the scan does not find merely has no box and stays
// in the list.
void Vtl15CdfMediaSerial::slotRescanPorts()
{
    const QStringList names = Vtl15CesSerialEnumerator::ports();
    const QList<QCheckBox*> old = m_ui.scrollAreaWidgetContents->findChildren<QCheckBox*>();
    // Deleted at once rather than with deleteLater, so that the findChildren calls in refresh no
    // longer meet the old boxes. Qt takes a deleted widget out of its layout by itself.
    for (QCheckBox* box : old)
        delete box;
    // removeItem does not delete the spacer, so the same object can be added again below the new
    // boxes.
    m_ui.verticalLayout_4->removeItem(m_ui.verticalSpacer);
    for (const QString& name : names) {
        auto* box = new QCheckBox(name, m_ui.scrollAreaWidgetContents);
        connect(box, &QCheckBox::stateChanged, this,
                &Vtl15CdfMediaSerial::slotPortActivationChanged);
        m_ui.verticalLayout_4->addWidget(box);
        QFont font = box->font();
        font.setWeight(kBoxWeight);
        box->setFont(font);
    }
    m_ui.verticalLayout_4->addItem(m_ui.verticalSpacer);
    refresh();
}

void Vtl15CdfMediaSerial::slotPortActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!serial || !box)
        return;
    // Unlike the line settings, a port that is already listed keeps its place: removeDuplicates
    // keeps the first occurrence. Ticking COM3 with COM3, COM1 stored leaves COM3, COM1, while a
    // new COM5 goes to the end.
    QStringList ports = serial->ports();
    if (box->isChecked()) {
        ports.append(box->text());
        ports.removeDuplicates();
    } else {
        ports.removeAll(box->text());
    }
    serial->setPorts(ports);
}

void Vtl15CdfMediaSerial::slotBaudActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setBaudRates(updatedList(serial->baudRates(), m_baudBoxes, box));
}

void Vtl15CdfMediaSerial::slotParityActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setParities(updatedList(serial->parities(), m_parityBoxes, box));
}

void Vtl15CdfMediaSerial::slotFlowActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setFlowControls(updatedList(serial->flowControls(), m_flowBoxes, box));
}

void Vtl15CdfMediaSerial::slotStopsActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setStopBits(updatedList(serial->stopBits(), m_stopBoxes, box));
}

// The box has the opposite sense of the stored flag: ticked stores tryOthers as false, and refresh
// inverts it again when loading.
void Vtl15CdfMediaSerial::slotTryOtherChanged()
{
    if (Vtl15CpdSerial* serial = editedSerial())
        serial->setTryOthers(!m_ui.checkBox_11->isChecked());
}

void Vtl15CdfMediaSerial::slotAbandonSettings()
{
    // What abandoning the remembered per-port settings should do is not settled: the button is
    // disabled at construction, so it does not look as if it worked.
}

void Vtl15CdfMediaSerial::refresh()
{
    Vtl15CpdSerial* serial = editedSerial();
    if (!serial)
        return;
    // The boxes are set with their signals blocked: run through the slots, every value whose
    // box changes would move to the end of its list, and a refresh would reorder what the user
    // ticked (the search tries the values in list order).
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
    // findChildren searches the whole widget tree, so the port boxes are covered as well. The same
    // list is used to unblock at the end, so no box may be created or deleted in between.
    for (QCheckBox* box : boxes)
        box->blockSignals(true);
    const QStringList ports = serial->ports();
    // Port boxes are looked up afresh because every rescan replaces them.
    const QList<QCheckBox*> portBoxes = m_ui.scrollAreaWidgetContents->findChildren<QCheckBox*>();
    for (QCheckBox* box : portBoxes)
        box->setChecked(ports.contains(box->text(), Qt::CaseSensitive));
    tickFrom(m_baudBoxes, serial->baudRates());
    tickFrom(m_parityBoxes, serial->parities());
    tickFrom(m_flowBoxes, serial->flowControls());
    tickFrom(m_stopBoxes, serial->stopBits());
    m_ui.checkBox_11->setChecked(!serial->tryOthers());
    // Reached on every path that blocked the signals, as the only early return lies before the
    // blocking. A box left blocked would take ticks without storing them.
    for (QCheckBox* box : boxes)
        box->blockSignals(false);
}

void Vtl15CdfMediaSerial::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    // Each show scans again, so ports that came or went while the page was hidden are picked up.
    slotRescanPorts();
    refresh();
}

} // namespace Vtl15
