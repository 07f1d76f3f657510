/*
 * Shows the GPRS address list as a table and edits it through three modal dialogs and a switch in
 * each row. Table row r stands for list entry r, and every slot relies on that match. Adding,
 * editing and removing change the list first and then call refresh to rebuild the rows, while a
 * switch is written straight to the list. All access goes through list(), which picks the working
 * copy or the private list at each call.
 */
#include "Vtl15CdfMediaTcpIpOverGprs.h"

#include "HeaderTitleWidth.h"
#include "VersionTexts.h"
#include "Vtl15Cpd.h"
#include "Vtl15CpdGprsItem.h"
#include "Vtl15CwgBoolean.h"

#include <QtWidgets/QHeaderView>

namespace Vtl15 {

namespace {

constexpr int kColumnCount = 4;
constexpr int kAddressColumn = 0;
constexpr int kPortColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kActiveColumn = 3;
constexpr int kAddressWidthPx = 150;
constexpr int kPortWidthPx = 50;
constexpr int kNameWidthPx = 200;

} // namespace

Vtl15CdfMediaTcpIpOverGprs::Vtl15CdfMediaTcpIpOverGprs(QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_add(this)
    , m_edit(this)
    , m_remove(this)
{
    m_ui.setupUi(this);
    connect(m_ui.pushButton_1, &QPushButton::clicked, this, &Vtl15CdfMediaTcpIpOverGprs::slotAdd);
    connect(m_ui.pushButton_3, &QPushButton::clicked, this, &Vtl15CdfMediaTcpIpOverGprs::slotEdit);
    connect(m_ui.pushButton_2, &QPushButton::clicked, this,
            &Vtl15CdfMediaTcpIpOverGprs::slotRemove);
    connect(m_ui.tableWidget, &QTableWidget::itemSelectionChanged, this,
            &Vtl15CdfMediaTcpIpOverGprs::slotEntrySelected);
    const QHeaderView* header = m_ui.tableWidget->horizontalHeader();
    // The first three columns get a width here; the switch column keeps the one it has.
    m_ui.tableWidget->setColumnWidth(kAddressColumn,
                                     headerTitleWidth(header, kAddressColumn, kAddressWidthPx));
    m_ui.tableWidget->setColumnWidth(kPortColumn,
                                     headerTitleWidth(header, kPortColumn, kPortWidthPx));
    m_ui.tableWidget->setColumnWidth(kNameColumn,
                                     headerTitleWidth(header, kNameColumn, kNameWidthPx));
    // No selection signal has come yet, so the edit and remove buttons get their first state here.
    slotEntrySelected();
}

void Vtl15CdfMediaTcpIpOverGprs::retranslate()
{
    m_ui.retranslateUi(this);
    m_add.retranslate();
    m_edit.retranslate();
    m_remove.retranslate();
}

// The choice is made anew at each call, so a returned reference should not be kept. Entries put in
// the private list are not carried over when a working copy appears later.
Vtl15CpdGprs& Vtl15CdfMediaTcpIpOverGprs::list()
{
    Vtl15Cpd* media = editedMedia();
    return media ? media->gprs() : m_privateList;
}

int Vtl15CdfMediaTcpIpOverGprs::currentEntry() const
{
    const int row = m_ui.tableWidget->currentRow();
    // A current row without an address item counts as no entry.
    return row >= 0 && m_ui.tableWidget->item(row, kAddressColumn) ? row : -1;
}

void Vtl15CdfMediaTcpIpOverGprs::refresh()
{
    const Vtl15CpdGprs& entries = list();
    m_ui.tableWidget->setUpdatesEnabled(false);
    m_ui.tableWidget->setColumnCount(kColumnCount);
    // Shrinking drops the surplus rows with their items and switches; the remaining rows are
    // reused and just get new contents.
    m_ui.tableWidget->setRowCount(entries.count());
    for (int row = 0; row < entries.count(); ++row) {
        const Vtl15CpdGprsItem entry = entries.item(row);
        for (int column = 0; column < kColumnCount; ++column) {
            if (!m_ui.tableWidget->item(row, column))
                m_ui.tableWidget->setItem(row, column, new QTableWidgetItem);
        }
        m_ui.tableWidget->item(row, kAddressColumn)->setText(entry.ipAddress());
        m_ui.tableWidget->item(row, kPortColumn)->setText(QStringLiteral("%1").arg(entry.port()));
        m_ui.tableWidget->item(row, kNameColumn)->setText(entry.name());
        auto* active =
            qobject_cast<Vtl15CwgBoolean*>(m_ui.tableWidget->cellWidget(row, kActiveColumn));
        // A switch is created and connected once per row. Connecting on every refresh would call
        // slotActivityChanged several times for one toggle.
        if (!active) {
            active = new Vtl15CwgBoolean;
            m_ui.tableWidget->setCellWidget(row, kActiveColumn, active);
            connect(active, &Vtl15CwgBoolean::toggled, this,
                    &Vtl15CdfMediaTcpIpOverGprs::slotActivityChanged);
        }
        // Setting the switch from the list must not write the rows back half-filled.
        const bool wasBlocked = active->blockSignals(true);
        active->setChecked(entry.isActive());
        active->blockSignals(wasBlocked);
    }
    m_ui.tableWidget->setUpdatesEnabled(true);
    slotEntrySelected();
}

void Vtl15CdfMediaTcpIpOverGprs::slotEntrySelected()
{
    const bool selected = m_ui.tableWidget->currentRow() >= 0;
    m_ui.pushButton_3->setEnabled(selected);
    m_ui.pushButton_2->setEnabled(selected);
}

// Copies the state of every switch, not just the toggled one, so the row order must match the
// list. The loop stops at the shorter of the two: with 3 entries and 2 rows, entries 0 and 1 are
// written.
void Vtl15CdfMediaTcpIpOverGprs::slotActivityChanged()
{
    Vtl15CpdGprs& entries = list();
    for (int row = 0; row < entries.count() && row < m_ui.tableWidget->rowCount(); ++row) {
        auto* active =
            qobject_cast<Vtl15CwgBoolean*>(m_ui.tableWidget->cellWidget(row, kActiveColumn));
        if (active)
            entries.setItemActive(row, active->isChecked());
    }
}

void Vtl15CdfMediaTcpIpOverGprs::slotAdd()
{
    if (m_add.exec() != QDialog::Accepted)
        return;
    // A new entry goes to the end of the list and starts active.
    list().append(Vtl15CpdGprsItem(m_add.ipAddress(), qint32(m_add.port()), m_add.name(), true));
    refresh();
}

void Vtl15CdfMediaTcpIpOverGprs::slotEdit()
{
    const int row = currentEntry();
    if (row >= 0) {
        const Vtl15CpdGprsItem entry = list().item(row);
        // The dialog is reused, so its fields are overwritten with the selected entry before it
        // opens.
        m_edit.setIpAddress(entry.ipAddress());
        m_edit.setPort(quint32(entry.port()));
        m_edit.setName(entry.name());
    }
    if (m_edit.exec() != QDialog::Accepted)
        return;
    const Vtl15CpdGprsItem old = list().item(m_ui.tableWidget->currentRow());
    // The dialog supplies address, port and name; the activity flag is carried over from the old
    // entry, so editing does not switch an address on or off.
    list().replace(
        m_ui.tableWidget->currentRow(),
        Vtl15CpdGprsItem(m_edit.ipAddress(), qint32(m_edit.port()), m_edit.name(), old.isActive()));
    refresh();
}

void Vtl15CdfMediaTcpIpOverGprs::slotRemove()
{
    int row = currentEntry();
    if (row >= 0) {
        const Vtl15CpdGprsItem entry = list().item(row);
        m_remove.setIpAddress(entry.ipAddress());
        m_remove.setPort(quint32(entry.port()));
        m_remove.setName(entry.name());
    }
    if (m_remove.exec() != QDialog::Accepted)
        return;
    // The row is looked up again because exec runs an event loop, during which the table can
    // change. Without a current entry nothing is removed.
    row = currentEntry();
    if (row >= 0)
        list().removeAt(row);
    refresh();
}

void Vtl15CdfMediaTcpIpOverGprs::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    // Refilling on each show brings in changes made to the list while the page was hidden.
    refresh();
}

} // namespace Vtl15
