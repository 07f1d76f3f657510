#include "Vtl15CdfImportExclude.h"

#include "EditedConfigurationSource.h"
#include "Vtl15CdfDeviceAdd.h"
#include "Vtl15CdfDeviceEdit.h"
#include "Vtl15CdfDeviceRemove.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

const char* const kIconFolder = ":/pixmaps/dialogs/configuration/generals/";
constexpr int kEditorMinimumHeight = 120;
constexpr int kButtonIconPx = 30;

// The stack's pages in order: object names of the page, of its layout and of the panel on it.
struct EditorRow
{
    const char* page;
    const char* layout;
    const char* editor;
};

const EditorRow kEditors[] = {
    {"page_1", "verticalLayout_2", "deviceAdd"},
    {"page_2", "verticalLayout_3", "deviceEdit"},
    {"page_3", "verticalLayout_4", "deviceRemove"},
};

// Puts the panel on a new page of the stack, named as the row says.
void addPanelPage(QStackedWidget* stack, QWidget* panel, const EditorRow& row)
{
    auto* holder = new QWidget(stack);
    holder->setObjectName(QLatin1String(row.page));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setObjectName(QLatin1String(row.layout));
    panel->setParent(holder);
    panel->setObjectName(QLatin1String(row.editor));
    panel->setMinimumHeight(kEditorMinimumHeight);
    holderLayout->addWidget(panel);
    stack->addWidget(holder);
}

QPushButton* button(QWidget* parent, const char* name, const char* iconFile)
{
    auto* push = new QPushButton(parent);
    push->setObjectName(QLatin1String(name));
    if (iconFile != nullptr) {
        push->setIcon(QIcon(QLatin1String(kIconFolder) + QLatin1String(iconFile)));
        push->setIconSize(QSize(kButtonIconPx, kButtonIconPx));
    }
    return push;
}

} // namespace

Vtl15CdfImportExclude::Vtl15CdfImportExclude(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    m_editors->hide();
    connect(m_add, &QPushButton::clicked, this, &Vtl15CdfImportExclude::slotAdd);
    connect(m_remove, &QPushButton::clicked, this, &Vtl15CdfImportExclude::slotRemove);
    connect(m_edit, &QPushButton::clicked, this, &Vtl15CdfImportExclude::slotEdit);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &Vtl15CdfImportExclude::slotEntrySelected);
    connect(m_addPanel, &Vtl15CdfDeviceAdd::signalAccept, this,
            &Vtl15CdfImportExclude::slotDeviceAdd);
    connect(m_removePanel, &Vtl15CdfDeviceRemove::signalAccept, this,
            &Vtl15CdfImportExclude::slotDeviceRemove);
    connect(m_editPanel, &Vtl15CdfDeviceEdit::signalAccept, this,
            &Vtl15CdfImportExclude::slotDeviceEdit);
    connect(m_addPanel, &Vtl15CdfDeviceAdd::signalReject, this, &Vtl15CdfImportExclude::slotReject);
    connect(m_editPanel, &Vtl15CdfDeviceEdit::signalReject, this,
            &Vtl15CdfImportExclude::slotReject);
    connect(m_removePanel, &Vtl15CdfDeviceRemove::signalReject, this,
            &Vtl15CdfImportExclude::slotReject);
    retranslate();
    slotEntrySelected();
}

void Vtl15CdfImportExclude::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdfImportExclude"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_table = new QTableWidget(group);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(1);
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem());
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    grid->addWidget(m_table, 0, 0, 3, 3);
    auto* line = new QFrame(group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 3, 0, 1, 3);
    m_add = button(group, "pushButton_1", "icon_settings_add_excluded_device.png");
    m_add->setFlat(false);
    grid->addWidget(m_add, 4, 0);
    m_edit = button(group, "pushButton_3", "icon_settings_edit_excluded_device.png");
    grid->addWidget(m_edit, 4, 1);
    m_remove = button(group, "pushButton_2", "icon_settings_remove_excluded_device.png");
    grid->addWidget(m_remove, 4, 2);
    layout->addWidget(group);

    m_editors = new QStackedWidget(this);
    m_editors->setObjectName(QStringLiteral("stackedWidget"));
    m_addPanel = new Vtl15CdfDeviceAdd;
    m_editPanel = new Vtl15CdfDeviceEdit;
    m_removePanel = new Vtl15CdfDeviceRemove;
    addPanelPage(m_editors, m_addPanel, kEditors[EditorPage_Add]);
    addPanelPage(m_editors, m_editPanel, kEditors[EditorPage_Edit]);
    addPanelPage(m_editors, m_removePanel, kEditors[EditorPage_Remove]);
    layout->addWidget(m_editors);
}

void Vtl15CdfImportExclude::retranslate()
{
    if (m_table == nullptr)
        return;
    findChild<QGroupBox*>(QStringLiteral("groupBox"))->setTitle(tr("Exclude following devices:"));
    m_table->horizontalHeaderItem(0)->setText(tr("Device name"));
    m_add->setText(tr("Add"));
    m_edit->setText(tr("Edit"));
    m_remove->setText(tr("Remove"));
}

QLineEdit* Vtl15CdfImportExclude::editorField(EditorPage page) const
{
    switch (page) {
    case EditorPage_Add: return m_addPanel->pathField();
    case EditorPage_Edit: return m_editPanel->pathField();
    case EditorPage_Remove: return m_removePanel->pathField();
    }
    return nullptr;
}

QAbstractButton* Vtl15CdfImportExclude::editorAccept(EditorPage page) const
{
    switch (page) {
    case EditorPage_Add: return m_addPanel->acceptButton();
    case EditorPage_Edit: return m_editPanel->acceptButton();
    case EditorPage_Remove: return m_removePanel->acceptButton();
    }
    return nullptr;
}

QAbstractButton* Vtl15CdfImportExclude::editorReject(EditorPage page) const
{
    switch (page) {
    case EditorPage_Add: return m_addPanel->rejectButton();
    case EditorPage_Edit: return m_editPanel->rejectButton();
    case EditorPage_Remove: return m_removePanel->rejectButton();
    }
    return nullptr;
}

Vtl15CpiConfig& Vtl15CdfImportExclude::config()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    Vtl15CpiConfig* edited = source ? source->editedImportConfig() : nullptr;
    return edited ? *edited : m_ownConfig;
}

void Vtl15CdfImportExclude::refresh()
{
    const QStringList paths = config().excludedPaths();
    m_table->setUpdatesEnabled(false);
    m_table->setRowCount(paths.size());
    for (int row = 0; row < paths.size(); ++row)
        m_table->setItem(row, 0, new QTableWidgetItem(paths.at(row)));
    m_table->setUpdatesEnabled(true);
    slotEntrySelected();
}

void Vtl15CdfImportExclude::showEvent(QShowEvent* event)
{
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

void Vtl15CdfImportExclude::slotEntrySelected()
{
    const bool current = m_table->currentRow() >= 0;
    m_remove->setEnabled(current && m_table->isEnabled());
    m_edit->setEnabled(current && m_table->isEnabled());
}

void Vtl15CdfImportExclude::setControlsEnabled(bool enabled)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_remove),
                            static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_table)})
        widget->setEnabled(enabled);
    if (enabled)
        slotEntrySelected();
}

bool Vtl15CdfImportExclude::hasCurrentItem() const
{
    return m_table->currentRow() >= 0 && m_table->item(m_table->currentRow(), 0) != nullptr;
}

QString Vtl15CdfImportExclude::currentText() const
{
    return hasCurrentItem() ? m_table->item(m_table->currentRow(), 0)->text() : QString();
}

void Vtl15CdfImportExclude::openEditor(EditorPage page)
{
    setControlsEnabled(false);
    m_editors->setCurrentIndex(page);
    m_editors->show();
}

void Vtl15CdfImportExclude::closeEditor()
{
    m_editors->hide();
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
    if (hasCurrentItem())
        m_editPanel->setDevice(currentText());
}

void Vtl15CdfImportExclude::slotRemove()
{
    openEditor(EditorPage_Remove);
    if (hasCurrentItem())
        m_removePanel->setDevice(currentText());
}

void Vtl15CdfImportExclude::slotReject()
{
    closeEditor();
}

void Vtl15CdfImportExclude::slotDeviceAdd()
{
    closeEditor();
    // An empty path names no volume: nothing to exclude.
    const QString path = m_addPanel->device();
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
    config().removeExcludedPath(currentText());
    refresh();
}

void Vtl15CdfImportExclude::slotDeviceEdit()
{
    closeEditor();
    if (!hasCurrentItem())
        return;
    const QString oldText = currentText();
    const QString newText = m_editPanel->device();
    if (newText == oldText)
        return;
    config().replaceExcludedPath(oldText, newText);
    refresh();
}

} // namespace Vtl15
