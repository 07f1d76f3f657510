#include "Vtl15CdaSelectedEvents.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CwgEventsTableView.h"

namespace Vtl15 {

namespace {

// The model's text in the plot marker cell of an event that has a plot.
const QString kPlotMarker = QStringLiteral("X");

} // namespace

Vtl15CdaSelectedEvents::Vtl15CdaSelectedEvents(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    m_ui.setupUi(this);
    // The base styled the dialog before it had its name, by which the styler finds its sheet.
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    connect(m_ui.tableView, SIGNAL(clicked(QModelIndex)), this,
            SLOT(slotTableClicked(QModelIndex)));
}

Vtl15CdaSelectedEvents::Vtl15CdaSelectedEvents(
    QWidget* parent, const QSharedPointer<Vtl15CmstEventsQTableModel>& model)
    : Vtl15CdaSelectedEvents(parent)
{
    setEventsModel(model);
}

Vtl15CdaSelectedEvents::~Vtl15CdaSelectedEvents()
{
    // The view lets go of the model before this dialog releases its share.
    m_ui.tableView->setModel(nullptr);
}

void Vtl15CdaSelectedEvents::setEventsModel(const QSharedPointer<Vtl15CmstEventsQTableModel>& model)
{
    m_ui.tableView->setModel(model.data());
    m_eventsModel = model;
    m_ui.tableView->setColumnHidden(0, true);
}

void Vtl15CdaSelectedEvents::slotTableClicked(QModelIndex rIndex)
{
    if (!m_eventsModel || !rIndex.isValid() || rIndex.model() != m_eventsModel.data())
        return;
    const int columns = m_eventsModel->columnCount();
    const int markerColumn = columns > 0 ? columns - 1 : 0;
    if (rIndex.column() != markerColumn)
        return;
    if (rIndex.data(Qt::DisplayRole) != QVariant(kPlotMarker))
        return;
    emit signalOpenPlotEvent(m_eventsModel->eventAt(rIndex.row()));
    close();
}

} // namespace Vtl15
