#include "Vtl15CdfMediaTcpIpOverGprs.h"

#include "VersionTexts.h"
#include "Vtl15Cpd.h"
#include "Vtl15CpdGprsItem.h"
#include "Vtl15CwgBoolean.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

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
constexpr int kStackMinimumWidthPx = 100;
constexpr int kTableVerticalSpacingPx = 9;
constexpr int kButtonMinimumHeightPx = 32;
constexpr int kButtonIconPx = 24;

const char kIconFolder[] = ":/pixmaps/dialogs/configuration/generals/";

QPushButton* addButton(QWidget* parent, QGridLayout* layout, const char* name, const char* icon,
                       int column)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(kButtonMinimumHeightPx);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setIcon(QIcon(QString::fromLatin1(kIconFolder) + QString::fromLatin1(icon)));
    button->setIconSize(QSize(kButtonIconPx, kButtonIconPx));
    layout->addWidget(button, 0, column);
    return button;
}

} // namespace

Vtl15CdfMediaTcpIpOverGprs::Vtl15CdfMediaTcpIpOverGprs(QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_add(this)
    , m_edit(this)
    , m_remove(this)
{
    buildForm();
    connect(m_addButton, &QPushButton::clicked, this, &Vtl15CdfMediaTcpIpOverGprs::slotAdd);
    connect(m_editButton, &QPushButton::clicked, this, &Vtl15CdfMediaTcpIpOverGprs::slotEdit);
    connect(m_removeButton, &QPushButton::clicked, this, &Vtl15CdfMediaTcpIpOverGprs::slotRemove);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &Vtl15CdfMediaTcpIpOverGprs::slotEntrySelected);
    m_table->setAlternatingRowColors(true);
    m_table->setColumnWidth(kAddressColumn, kAddressWidthPx);
    m_table->setColumnWidth(kPortColumn, kPortWidthPx);
    m_table->setColumnWidth(kNameColumn, kNameWidthPx);
    slotEntrySelected();
}

void Vtl15CdfMediaTcpIpOverGprs::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdfMediaTcpIpOverGprs"));
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto* stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    stack->setMinimumWidth(kStackMinimumWidthPx);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto* column = new QVBoxLayout(page);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(page);
    m_group->setObjectName(QStringLiteral("groupBox"));
    auto* inner = new QGridLayout(m_group);
    inner->setObjectName(QStringLiteral("gridLayout_2"));
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setHorizontalSpacing(0);
    inner->setVerticalSpacing(kTableVerticalSpacingPx);
    m_table = new QTableWidget(m_group);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(kColumnCount);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    inner->addWidget(m_table, 0, 0, 3, 3);
    auto* line = new QFrame(m_group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    inner->addWidget(line, 4, 0, 1, 3);
    auto* frame = new QFrame(m_group);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* buttons = new QGridLayout(frame);
    buttons->setObjectName(QStringLiteral("gridLayout_3"));
    buttons->setContentsMargins(0, 0, 0, 0);
    m_addButton =
        addButton(frame, buttons, "pushButton_1", "icon_configure_tcpip_add_adress.png", 0);
    m_editButton =
        addButton(frame, buttons, "pushButton_3", "icon_configure_tcpip_edit_adress.png", 1);
    m_removeButton =
        addButton(frame, buttons, "pushButton_2", "icon_configure_tcpip_remove_adress.png", 2);
    inner->addWidget(frame, 5, 0, 1, 3);
    column->addWidget(m_group);
    stack->addWidget(page);
    grid->addWidget(stack, 0, 0);
    retranslate();
}

void Vtl15CdfMediaTcpIpOverGprs::retranslate()
{
    setWindowTitle(tr("Form"));
    m_group->setTitle(tr("Defined TCP/IP addresses:"));
    m_table->setHorizontalHeaderLabels(
        {tr("IP Address:"), tr("Port:"), tr("Object Name:"), tr("Scan Status:")});
    m_addButton->setText(tr("Add"));
    m_editButton->setText(tr("Edit"));
    m_removeButton->setText(tr("Remove"));
    m_add.retranslate();
    m_edit.retranslate();
    m_remove.retranslate();
}

Vtl15CpdGprs& Vtl15CdfMediaTcpIpOverGprs::list()
{
    Vtl15Cpd* media = editedMedia();
    return media ? media->gprs() : m_privateList;
}

int Vtl15CdfMediaTcpIpOverGprs::currentEntry() const
{
    const int row = m_table->currentRow();
    return row >= 0 && m_table->item(row, kAddressColumn) ? row : -1;
}

void Vtl15CdfMediaTcpIpOverGprs::refresh()
{
    const Vtl15CpdGprs& entries = list();
    m_table->setUpdatesEnabled(false);
    m_table->setColumnCount(kColumnCount);
    m_table->setRowCount(entries.count());
    for (int row = 0; row < entries.count(); ++row) {
        const Vtl15CpdGprsItem entry = entries.item(row);
        for (int column = 0; column < kColumnCount; ++column) {
            if (!m_table->item(row, column))
                m_table->setItem(row, column, new QTableWidgetItem);
        }
        m_table->item(row, kAddressColumn)->setText(entry.ipAddress());
        m_table->item(row, kPortColumn)->setText(QStringLiteral("%1").arg(entry.port()));
        m_table->item(row, kNameColumn)->setText(entry.name());
        auto* active = qobject_cast<Vtl15CwgBoolean*>(m_table->cellWidget(row, kActiveColumn));
        if (!active) {
            active = new Vtl15CwgBoolean;
            m_table->setCellWidget(row, kActiveColumn, active);
            connect(active, &Vtl15CwgBoolean::toggled, this,
                    &Vtl15CdfMediaTcpIpOverGprs::slotActivityChanged);
        }
        // Setting the switch from the list must not write the rows back half-filled.
        const bool wasBlocked = active->blockSignals(true);
        active->setChecked(entry.isActive());
        active->blockSignals(wasBlocked);
    }
    m_table->setUpdatesEnabled(true);
    slotEntrySelected();
}

void Vtl15CdfMediaTcpIpOverGprs::slotEntrySelected()
{
    const bool selected = m_table->currentRow() >= 0;
    m_editButton->setEnabled(selected);
    m_removeButton->setEnabled(selected);
}

void Vtl15CdfMediaTcpIpOverGprs::slotActivityChanged()
{
    Vtl15CpdGprs& entries = list();
    for (int row = 0; row < entries.count() && row < m_table->rowCount(); ++row) {
        auto* active = qobject_cast<Vtl15CwgBoolean*>(m_table->cellWidget(row, kActiveColumn));
        if (active)
            entries.setItemActive(row, active->isChecked());
    }
}

void Vtl15CdfMediaTcpIpOverGprs::slotAdd()
{
    if (m_add.exec() != QDialog::Accepted)
        return;
    list().append(Vtl15CpdGprsItem(m_add.ipAddress(), qint32(m_add.port()), m_add.name(), true));
    refresh();
}

void Vtl15CdfMediaTcpIpOverGprs::slotEdit()
{
    const int row = currentEntry();
    if (row >= 0) {
        const Vtl15CpdGprsItem entry = list().item(row);
        m_edit.setIpAddress(entry.ipAddress());
        m_edit.setPort(quint32(entry.port()));
        m_edit.setName(entry.name());
    }
    if (m_edit.exec() != QDialog::Accepted)
        return;
    const Vtl15CpdGprsItem old = list().item(m_table->currentRow());
    list().replace(
        m_table->currentRow(),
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
    row = currentEntry();
    if (row >= 0)
        list().removeAt(row);
    refresh();
}

void Vtl15CdfMediaTcpIpOverGprs::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    refresh();
}

} // namespace Vtl15
