/*
 * Holds a copy of the media presenter's model and shows its pages in a stack that follows the
 * clicked tree row. The first show builds the form and loads the copy; later shows only set the
 * focus, so edits in the copy outlive hiding the page.
 */
#include "Vtl15CdfMedia.h"

#include "TreeWidth.h"
#include "Vtl15CagPresenterMedia.h"

#include <QtCore/QModelIndex>

namespace Vtl15 {

namespace {

// The tree's rows, each the stack page of the same index: the active media, the serial link and
// the address list the GPRS scan uses.
constexpr int kPageCount = 3;

} // namespace

Vtl15CdfMedia::Vtl15CdfMedia(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfMedia::buildForm()
{
    m_ui.setupUi(this);
    tipEveryEntry(m_ui.treeWidget);
    QTreeWidget* tree = m_ui.treeWidget;
    // itemAt gives null when nothing is drawn at the viewport's top left corner; the first
    // top-level item is taken then.
    tree->setCurrentItem(tree->itemAt(0, 0) ? tree->itemAt(0, 0) : tree->topLevelItem(0));
    tree->show();
    connect(tree, &QTreeWidget::clicked, this, &Vtl15CdfMedia::slotItemClicked);
    // The copy has to be loaded before refresh, because the pages fill themselves from it.
    m_media = *Vtl15CagPresenterMedia::instance()->media();
    refresh();
}

void Vtl15CdfMedia::retranslate()
{
    if (!hasChildObjects())
        return;
    m_ui.retranslateUi(this);
    tipEveryEntry(m_ui.treeWidget);
}

void Vtl15CdfMedia::refresh()
{
    if (!hasChildObjects())
        return;
    m_ui.mediaSerial->refresh();
    m_ui.mediaTcpIpOverGprs->refresh();
    m_ui.mediaActive->refresh();
}

void Vtl15CdfMedia::reloadFromPresenter()
{
    m_media = *Vtl15CagPresenterMedia::instance()->media();
    refresh();
}

void Vtl15CdfMedia::slotItemClicked(const QModelIndex& index)
{
    const int row = index.row();
    // A row outside 0 to 2 leaves the shown page as it is.
    if (row >= 0 && row < kPageCount)
        m_ui.stack->setCurrentIndex(row);
}

void Vtl15CdfMedia::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects())
        buildForm();
    m_ui.stack->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
