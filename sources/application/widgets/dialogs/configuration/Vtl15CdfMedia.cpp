#include "Vtl15CdfMedia.h"

#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CdfActiveMedia.h"
#include "Vtl15CdfMediaSerial.h"
#include "Vtl15CdfMediaTcpIpOverGprs.h"

#include <QtCore/QModelIndex>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

constexpr int kFormWidthPx = 814;
constexpr int kFormHeightPx = 613;
constexpr int kTreeMaximumWidthPx = 220;
constexpr int kTreeIconPx = 24;
constexpr int kHeaderFontPoints = 11;
constexpr int kActivePage = 0;
constexpr int kSerialPage = 1;
constexpr int kGprsPage = 2;
constexpr int kPageCount = 3;

const char kHeaderIcon[] = ":/pixmaps/dialogs/configuration/generals/icon_connection_settings.png";
const char kRowIcon[] =
    ":/pixmaps/dialogs/configuration/generals/icon_tree_serial_port_settings.png";

QWidget* addStackPage(QStackedWidget* stack, const char* name, const char* layoutName)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QGridLayout(page);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    return page;
}

} // namespace

Vtl15CdfMedia::Vtl15CdfMedia(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfMedia::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdfMedia"));
    resize(kFormWidthPx, kFormHeightPx);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    QTreeWidgetItem* header = m_tree->headerItem();
    header->setIcon(0, QIcon(QString::fromLatin1(kHeaderIcon)));
    header->setFont(0, QFont(QStringLiteral("Liberation Sans"), kHeaderFontPoints));
    header->setTextAlignment(0, Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < kPageCount; ++row)
        (new QTreeWidgetItem(m_tree))->setIcon(0, QIcon(QString::fromLatin1(kRowIcon)));
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_tree->setMaximumWidth(kTreeMaximumWidthPx);
    m_tree->setIconSize(QSize(kTreeIconPx, kTreeIconPx));
    grid->addWidget(m_tree, 0, 0);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stack"));
    m_stack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    QWidget* active = addStackPage(m_stack, "page_active", "gridLayout_2");
    m_active = new Vtl15CdfActiveMedia(active);
    m_active->setObjectName(QStringLiteral("mediaActive"));
    active->layout()->addWidget(m_active);
    QWidget* serial = addStackPage(m_stack, "page_serial", "gridLayout_4");
    m_serial = new Vtl15CdfMediaSerial(serial);
    m_serial->setObjectName(QStringLiteral("mediaSerial"));
    serial->layout()->addWidget(m_serial);
    // The address list gets the third tree row, so that the user can reach the entries the
    // GPRS scan uses.
    QWidget* gprs = addStackPage(m_stack, "page_tcpip", "gridLayout_5");
    m_gprs = new Vtl15CdfMediaTcpIpOverGprs(gprs);
    m_gprs->setObjectName(QStringLiteral("mediaTcpIpOverGprs"));
    gprs->layout()->addWidget(m_gprs);
    m_stack->setCurrentIndex(kActivePage);
    grid->addWidget(m_stack, 0, 1);
    retranslate();

    m_tree->setCurrentItem(m_tree->itemAt(0, 0) ? m_tree->itemAt(0, 0) : m_tree->topLevelItem(0));
    m_tree->show();
    connect(m_tree, &QTreeWidget::clicked, this, &Vtl15CdfMedia::slotItemClicked);
    m_media = *Vtl15CagPresenterMedia::instance()->media();
    refresh();
}

void Vtl15CdfMedia::retranslate()
{
    if (!hasChildObjects())
        return;
    m_tree->headerItem()->setText(0, tr("Connection settings"));
    const bool sorting = m_tree->isSortingEnabled();
    m_tree->setSortingEnabled(false);
    m_tree->topLevelItem(kActivePage)->setText(0, tr("Active media"));
    m_tree->topLevelItem(kSerialPage)->setText(0, tr("Serial port settings"));
    m_tree->topLevelItem(kGprsPage)->setText(0, tr("TCP/IP over GSM"));
    m_tree->setSortingEnabled(sorting);
}

void Vtl15CdfMedia::refresh()
{
    if (!hasChildObjects())
        return;
    m_serial->refresh();
    m_gprs->refresh();
    m_active->refresh();
}

void Vtl15CdfMedia::reloadFromPresenter()
{
    m_media = *Vtl15CagPresenterMedia::instance()->media();
    refresh();
}

void Vtl15CdfMedia::slotItemClicked(const QModelIndex& index)
{
    const int row = index.row();
    if (row >= 0 && row < kPageCount)
        m_stack->setCurrentIndex(row);
}

void Vtl15CdfMedia::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects())
        buildForm();
    m_stack->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
