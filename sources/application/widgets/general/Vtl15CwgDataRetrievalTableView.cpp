#include "Vtl15CwgDataRetrievalTableView.h"

#include "DataRetrievalTables.h"
#include "Vtl15CmgDataRetrievalItemSelectionModel.h"
#include "Vtl15CmstDataRetrievalQTableModel.h"
#include "Vtl15CwgColumnsWidthProvider.h"

#include <QtCore/QItemSelection>
#include <QtCore/QMetaType>

namespace Vtl15 {

namespace {

// The columns a selected row spans.
constexpr int kLastSelectedColumn = 3;

} // namespace

Vtl15CwgDataRetrievalTableView::Vtl15CwgDataRetrievalTableView(QWidget* parent)
    : Vtl15CwgSelfSizedColumnsTableView(Vtl15CwgColumnsWidthProvider::kPolicySizeHint, parent)
{
    // Queued connections and signal spies carry the record by its registered type.
    static const int registered =
        qRegisterMetaType<Vtl15CpiRegistrationRecord>("Vtl15::Vtl15CpiRegistrationRecord");
    Q_UNUSED(registered)
    setupDataRetrievalTableLook(this);
}

Vtl15CwgDataRetrievalTableView::~Vtl15CwgDataRetrievalTableView() = default;

void Vtl15CwgDataRetrievalTableView::setModel(Vtl15CmstDataRetrievalQTableModel* model)
{
    QPointer<Vtl15CmgDataRetrievalItemSelectionModel> previous = m_selection;
    Vtl15CwgSelfSizedColumnsTableView::setModel(model);
    // Qt's own selection model of the new model is replaced below; the one of this view that
    // served the previous model goes with it (it has no other user).
    delete previous.data();
    if (!model)
        return;
    m_selection = new Vtl15CmgDataRetrievalItemSelectionModel(model, this);
    connect(m_selection.data(), &QItemSelectionModel::selectionChanged, this,
            &Vtl15CwgDataRetrievalTableView::selectionByColumnUpdater);
    const int row = model->registrations().indexOf(m_selected);
    // An invalid row gives an empty selection: nothing is selected and nothing announced.
    const QItemSelection selection(model->index(row, 0), model->index(row, kLastSelectedColumn));
    m_selection->select(selection, QItemSelectionModel::Select);
    QItemSelectionModel* qtOwn = selectionModel();
    setSelectionModel(m_selection);
    if (qtOwn && qtOwn != m_selection && qtOwn->parent() == this)
        qtOwn->deleteLater();
}

Vtl15CpiRegistrationRecord Vtl15CwgDataRetrievalTableView::registrationAt(int row) const
{
    const auto* recordings = qobject_cast<const Vtl15CmstDataRetrievalQTableModel*>(model());
    if (!recordings)
        return Vtl15CpiRegistrationRecord();
    return recordings->registrations().value(row);
}

void Vtl15CwgDataRetrievalTableView::selectionByColumnUpdater(const QItemSelection& rSelected,
                                                              const QItemSelection& rDeselected)
{
    Q_UNUSED(rDeselected)
    m_selected = rSelected.isEmpty() ? Vtl15CpiRegistrationRecord()
                                     : registrationAt(rSelected.first().topLeft().row());
    emit signalSelectionNameChanged(m_selected);
}

} // namespace Vtl15
