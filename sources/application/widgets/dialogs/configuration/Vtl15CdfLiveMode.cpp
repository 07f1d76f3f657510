#include "Vtl15CdfLiveMode.h"

#include "TreeWidth.h"
#include "UserFiles.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CdfHarmonics.h"
#include "Vtl15CdfInterharmonics.h"
#include "Vtl15CdfMeasurements.h"
#include "Vtl15CdfPhasor.h"
#include "Vtl15CdfTimeplot.h"
#include "Vtl15CdfWaveforms.h"
#include "Vtl15CsxmApplication.h"
#include "Vtl15CsxplLiveMode.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QHeaderView>

namespace Vtl15 {

Vtl15CdfLiveMode::Vtl15CdfLiveMode(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfLiveMode::buildForm()
{
    m_ui.setupUi(this);
    tipEveryEntry(m_ui.treeWidget);

    readWorkingCopy();
    m_ui.treeWidget->setCurrentItem(m_ui.treeWidget->itemAt(0, 0)
                                        ? m_ui.treeWidget->itemAt(0, 0)
                                        : m_ui.treeWidget->topLevelItem(0));
    m_ui.treeWidget->show();
    m_ui.stacked->setCurrentIndex(0);
    // Only a click changes the view page; moving the current item with the keys does not.
    connect(m_ui.treeWidget, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { slotItemActivated(item); });
}

void Vtl15CdfLiveMode::retranslate()
{
    if (!hasChildObjects())
        return;
    m_ui.retranslateUi(this);
    tipEveryEntry(m_ui.treeWidget);
}

void Vtl15CdfLiveMode::refresh()
{
    if (!hasChildObjects())
        return;
    m_ui.waveforms->refresh();
    m_ui.timeplot->refresh();
    m_ui.measurements->refresh();
    m_ui.phasor->refresh();
    m_ui.harmonics->refresh();
    m_ui.interharmonics->refresh();
}

void Vtl15CdfLiveMode::reload()
{
    readWorkingCopy();
    refresh();
}

void Vtl15CdfLiveMode::readWorkingCopy()
{
    if (m_copySource) {
        m_copySource(m_liveMode);
        return;
    }
    QByteArray text;
    // A missing or unreadable file leaves the text empty; the read below then keeps the copy.
    readFile(text, userConfigurationFile(Vtl15CagConfigurationTracker::userName()));
    if (text.isEmpty())
        return;
    Vtl15CsxplLiveMode codec(&m_liveMode, nullptr);
    Vtl15CsxmApplication::readGroup(text, codec);
}

QWidget* Vtl15CdfLiveMode::viewPage(int index) const
{
    return m_ui.stacked ? m_ui.stacked->widget(index) : nullptr;
}

void Vtl15CdfLiveMode::slotItemActivated(QTreeWidgetItem* item)
{
    if (!item || !hasChildObjects())
        return;
    // A pending sort would move the items under the index looked up below.
    if (m_ui.treeWidget->isSortingEnabled())
        m_ui.treeWidget->sortItems(m_ui.treeWidget->sortColumn(),
                                   m_ui.treeWidget->header()->sortIndicatorOrder());
    // The tree's rows are in the order of the stack's view pages.
    const int index = m_ui.treeWidget->indexOfTopLevelItem(item);
    if (index >= 0 && index < m_ui.stacked->count())
        m_ui.stacked->setCurrentIndex(index);
}

void Vtl15CdfLiveMode::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects()) {
        buildForm();
        reload();
    }
    m_ui.waveforms->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
