/*
 * Lists the excluded paths in a table and changes them through three editors in a stack, for
 * adding, editing and removing. Opening an editor disables the table and its buttons; accepting or
 * rejecting closes it and enables them again. An accepted change goes into config(), and the table
 * is then rebuilt from there, so the configuration decides what is shown and the table is only its
 * picture.
 */
#include "Vtl15CdfImportExclude.h"

#include "EditedConfigurationSource.h"
#include "Vtl15CdfDeviceAdd.h"
#include "Vtl15CdfDeviceEdit.h"
#include "Vtl15CdfDeviceRemove.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

Vtl15CdfImportExclude::Vtl15CdfImportExclude(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_ui.stackedWidget->hide();
    connect(m_ui.pushButton_1, &QPushButton::clicked, this, &Vtl15CdfImportExclude::slotAdd);
    connect(m_ui.pushButton_2, &QPushButton::clicked, this, &Vtl15CdfImportExclude::slotRemove);
    connect(m_ui.pushButton_3, &QPushButton::clicked, this, &Vtl15CdfImportExclude::slotEdit);
    connect(m_ui.tableWidget, &QTableWidget::itemSelectionChanged, this,
            &Vtl15CdfImportExclude::slotEntrySelected);
    connect(m_ui.deviceAdd, &Vtl15CdfDeviceAdd::signalAccept, this,
            &Vtl15CdfImportExclude::slotDeviceAdd);
    connect(m_ui.deviceRemove, &Vtl15CdfDeviceRemove::signalAccept, this,
            &Vtl15CdfImportExclude::slotDeviceRemove);
    connect(m_ui.deviceEdit, &Vtl15CdfDeviceEdit::signalAccept, this,
            &Vtl15CdfImportExclude::slotDeviceEdit);
    connect(m_ui.deviceAdd, &Vtl15CdfDeviceAdd::signalReject, this,
            &Vtl15CdfImportExclude::slotReject);
    connect(m_ui.deviceEdit, &Vtl15CdfDeviceEdit::signalReject, this,
            &Vtl15CdfImportExclude::slotReject);
    connect(m_ui.deviceRemove, &Vtl15CdfDeviceRemove::signalReject, this,
            &Vtl15CdfImportExclude::slotReject);
    // Sets the edit and remove buttons to match the table before the first selection signal
    // arrives.
    slotEntrySelected();
}

void Vtl15CdfImportExclude::retranslate()
{
    m_ui.retranslateUi(this);
}

QLineEdit* Vtl15CdfImportExclude::editorField(EditorPage page) const
{
    switch (page) {
    case EditorPage_Add: return m_ui.deviceAdd->pathField();
    case EditorPage_Edit: return m_ui.deviceEdit->pathField();
    case EditorPage_Remove: return m_ui.deviceRemove->pathField();
    }
    return nullptr;
}

QAbstractButton* Vtl15CdfImportExclude::editorAccept(EditorPage page) const
{
    switch (page) {
    case EditorPage_Add: return m_ui.deviceAdd->acceptButton();
    case EditorPage_Edit: return m_ui.deviceEdit->acceptButton();
    case EditorPage_Remove: return m_ui.deviceRemove->acceptButton();
    }
    return nullptr;
}

QAbstractButton* Vtl15CdfImportExclude::editorReject(EditorPage page) const
{
    switch (page) {
    case EditorPage_Add: return m_ui.deviceAdd->rejectButton();
    case EditorPage_Edit: return m_ui.deviceEdit->rejectButton();
    case EditorPage_Remove: return m_ui.deviceRemove->rejectButton();
    }
    return nullptr;
}

// Resolved at every call, so a source installed later is picked up: its working import
// configuration if it has one, otherwise the page's own, which lets the page work alone.
Vtl15CpiConfig& Vtl15CdfImportExclude::config()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    Vtl15CpiConfig* edited = source ? source->editedImportConfig() : nullptr;
    return edited ? *edited : m_ownConfig;
}

void Vtl15CdfImportExclude::refresh()
{
    const QStringList paths = config().excludedPaths();
    m_ui.tableWidget->setUpdatesEnabled(false);
    m_ui.tableWidget->setRowCount(paths.size());
    // The table takes ownership of each new item and deletes the one it replaces.
    for (int row = 0; row < paths.size(); ++row)
        m_ui.tableWidget->setItem(row, 0, new QTableWidgetItem(paths.at(row)));
    m_ui.tableWidget->setUpdatesEnabled(true);
    // A shorter list can leave no current row, so the buttons are checked again.
    slotEntrySelected();
}

void Vtl15CdfImportExclude::showEvent(QShowEvent* event)
{
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

void Vtl15CdfImportExclude::slotEntrySelected()
{
    const bool current = m_ui.tableWidget->currentRow() >= 0;
    // While an editor is open the table is disabled, and a selection change must not bring these
    // buttons back.
    m_ui.pushButton_2->setEnabled(current && m_ui.tableWidget->isEnabled());
    m_ui.pushButton_3->setEnabled(current && m_ui.tableWidget->isEnabled());
}

void Vtl15CdfImportExclude::setControlsEnabled(bool enabled)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.pushButton_1), static_cast<QWidget*>(m_ui.pushButton_2),
          static_cast<QWidget*>(m_ui.pushButton_3), static_cast<QWidget*>(m_ui.tableWidget)})
        widget->setEnabled(enabled);
    // The loop has also enabled edit and remove; without a current row slotEntrySelected()
    // disables them again. The table must be enabled by then, because that slot checks it.
    if (enabled)
        slotEntrySelected();
}

bool Vtl15CdfImportExclude::hasCurrentItem() const
{
    // A row can be current while its cell holds no item, and currentText() would then have nothing
    // to read.
    return m_ui.tableWidget->currentRow() >= 0
        && m_ui.tableWidget->item(m_ui.tableWidget->currentRow(), 0) != nullptr;
}

QString Vtl15CdfImportExclude::currentText() const
{
    return hasCurrentItem() ? m_ui.tableWidget->item(m_ui.tableWidget->currentRow(), 0)->text()
                            : QString();
}

void Vtl15CdfImportExclude::openEditor(EditorPage page)
{
    setControlsEnabled(false);
    // The enum value serves as the page index, so EditorPage must follow the order of the stack's
    // pages.
    m_ui.stackedWidget->setCurrentIndex(page);
    m_ui.stackedWidget->show();
}

void Vtl15CdfImportExclude::closeEditor()
{
    m_ui.stackedWidget->hide();
    setControlsEnabled(true);
}

void Vtl15CdfImportExclude::slotAdd()
{
    // The add editor keeps the text it had last time.
    openEditor(EditorPage_Add);
}

void Vtl15CdfImportExclude::slotEdit()
{
    openEditor(EditorPage_Edit);
    // Without a current entry the editor opens with the text it had, and slotDeviceEdit() then
    // stores nothing.
    if (hasCurrentItem())
        m_ui.deviceEdit->setDevice(currentText());
}

void Vtl15CdfImportExclude::slotRemove()
{
    openEditor(EditorPage_Remove);
    if (hasCurrentItem())
        m_ui.deviceRemove->setDevice(currentText());
}

void Vtl15CdfImportExclude::slotReject()
{
    closeEditor();
}

void Vtl15CdfImportExclude::slotDeviceAdd()
{
    // Closing only hides the editor, so its text can still be read below.
    closeEditor();
    // An empty path names no volume: nothing to exclude.
    const QString path = m_ui.deviceAdd->device();
    if (path.isEmpty())
        return;
    config().addExcludedPath(path);
    refresh();
}

void Vtl15CdfImportExclude::slotDeviceRemove()
{
    closeEditor();
    if (!hasCurrentItem())
        return;
    // The path comes from the table, not from the editor's field. The table was disabled while the
    // editor was open, so the user could not pick another row in the meantime.
    config().removeExcludedPath(currentText());
    refresh();
}

void Vtl15CdfImportExclude::slotDeviceEdit()
{
    closeEditor();
    if (!hasCurrentItem())
        return;
    const QString oldText = currentText();
    const QString newText = m_ui.deviceEdit->device();
    // An unchanged path needs no write and no rebuild of the table.
    if (newText == oldText)
        return;
    config().replaceExcludedPath(oldText, newText);
    refresh();
}

} // namespace Vtl15
