/*
 * Lists the registered devices that belongsHere accepts, with their calibration and expiry dates,
 * and writes a changed reminder toggle back to the device list. takeForm has to come first,
 * because the other methods work on the widgets it stores. Each show fits the columns and rebuilds
 * all rows. Every row carries its device's index, which leads from a clicked toggle to the device.
 */
#include "CalibrationListPage.h"

#include "CalibrationDates.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgBoolean.h"

#include <QtCore/QEvent>
#include <QtGui/QKeySequence>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kDateOnlyFormat = 4;
constexpr int kColumnWidthPx = 140;
constexpr int kToggleColumn = 4;

// The @TEXT1@ mark has to stay the same as the one setHeading replaces.
QString headingTemplate()
{
    return QStringLiteral(
        "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
        "<body style=\" font-family:'Sans'; font-size:8pt;\" bgcolor=\"#5c5d63\">"
        "<table border=\"0\" style=\" margin-left:5px; margin-right:5px;\" cellspacing=\"5\""
        " cellpadding=\"2\"><tr><td><p><span style=\" font-family:'Tahoma,Geneva,sans-serif';"
        " font-weight:600; color:#ffffff;\">@TEXT1@</span></p></td></tr></table></body></html>");
}

QString dateText(const Vtl15CmtDateTime& date)
{
    return Vtl15CegDateTimeFormater::format(date, kDateOnlyFormat);
}

} // namespace

CalibrationListPage::CalibrationListPage(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void CalibrationListPage::takeForm(QTextBrowser* heading, QTableWidget* table, QToolButton* confirm)
{
    m_heading = heading;
    m_table = table;
    m_confirm = confirm;
    m_heading->setHtml(headingTemplate());
    // Reads back the HTML as the browser writes it, with the mark still in it, as the source for
    // every later heading.
    m_template = m_heading->toHtml();
    connect(confirm, &QToolButton::clicked, this, &CalibrationListPage::signalConfirm);
    // The viewport is watched instead of the table, because it also changes width when a vertical
    // scroll bar appears or goes.
    m_table->viewport()->installEventFilter(this);
}

bool CalibrationListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return Vtl15CwgWidget::eventFilter(watched, event);
}

void CalibrationListPage::fitColumns()
{
    const int room = m_table->viewport()->width();
    // Five columns share the width, each at most 140 and never below the header's minimum. With a
    // minimum under 100, a room of 500 gives five columns of 100; a room of 1000 gives four of 140
    // and leaves 440 for the toggle column.
    const int each = qMax(m_table->horizontalHeader()->minimumSectionSize(),
                          qMin(kColumnWidthPx, room / (kToggleColumn + 1)));
    for (int column = 0; column < kToggleColumn; ++column)
        m_table->setColumnWidth(column, each);
    m_table->setColumnWidth(kToggleColumn, qMax(each, room - kToggleColumn * each));
}

void CalibrationListPage::setHeading(const QString& heading)
{
    // Works on a copy, since replace() changes its string in place and the mark would be gone
    // after the first heading.
    m_heading->setHtml(QString(m_template).replace(QLatin1String("@TEXT1@"), heading));
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_confirm->setShortcut(QKeySequence(Qt::Key_Return));
}

void CalibrationListPage::refresh()
{
    // Dropping the rows also deletes their items and toggles, so repeated calls leave no
    // duplicates.
    m_table->setRowCount(0);
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    for (int i = 0; i < devices->count(); ++i) {
        if (belongsHere(i))
            addRow(devices->device(i), i);
    }
}

void CalibrationListPage::addRow(const Vtl15CmgAnalyzerUnit& unit, int index)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto* model = new QTableWidgetItem(unit.medium().module());
    // Row and device index differ once a device is left out: if device 1 of 0, 1 and 2 does not
    // belong here, row 1 holds index 2. The index holds as long as the device list keeps its order
    // after the refresh.
    model->setData(kDeviceIndexRole, index);
    m_table->setItem(row, 0, model);
    m_table->setItem(row, 1, new QTableWidgetItem(unit.medium().serial()));
    m_table->setItem(row, 2, new QTableWidgetItem(dateText(unit.calibration())));
    const Vtl15CpcAnalyzerBase& periods =
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase();
    const Vtl15CmtDateTime calibration = unit.calibration();
    // Without a calibration date both date columns read "---".
    const QString expiry =
        dateText(calibration.isValid() ? Vtl15CmtDateTime::fromQDate(
                     calibrationDueDate(calibration.date(), periods.calibrationPeriod()))
                                       : calibration);
    m_table->setItem(row, 3, new QTableWidgetItem(expiry));
    m_table->setItem(row, kToggleColumn, new QTableWidgetItem());
    auto* toggle = new Vtl15CwgBoolean(m_table);
    toggle->setChecked(unit.remind());
    // clicked is not emitted by setChecked, so filling the row does not write to the device list.
    connect(toggle, &QAbstractButton::clicked, this, &CalibrationListPage::slotRecallChanged);
    m_table->setCellWidget(row, kToggleColumn, toggle);
}

// Searches the toggle column for the widget and returns the index stored in column 0, or -1 for
// null or a toggle that is not in the table.
int CalibrationListPage::deviceIndexOf(QWidget* toggle) const
{
    if (!toggle)
        return -1;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->cellWidget(row, kToggleColumn) == toggle)
            return m_table->item(row, 0)->data(kDeviceIndexRole).toInt();
    }
    return -1;
}

void CalibrationListPage::slotRecallChanged()
{
    // sender() is the clicked toggle. Outside a signal it is null, which gives index -1 and
    // changes nothing.
    auto* toggle = qobject_cast<Vtl15CwgBoolean*>(sender());
    const int index = deviceIndexOf(toggle);
    if (index < 0)
        return;
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    // The change is made on a local unit and reaches the list only through setDevice.
    Vtl15CmgAnalyzerUnit unit = devices->device(index);
    unit.setRemind(toggle->isChecked());
    devices->setDevice(index, unit);
}

void CalibrationListPage::showEvent(QShowEvent* event)
{
    fitColumns();
    // Picks up devices and dates that changed while the page was hidden.
    refresh();
    QWidget::showEvent(event);
}

} // namespace Vtl15
