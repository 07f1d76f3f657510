#pragma once

#include "Vtl15CpiRegistrationRecord.h"

#include "Vtl15CwgSelfSizedColumnsTableView.h"

#include <QtCore/QPointer>

class QItemSelection;

namespace Vtl15 {

class Vtl15CmgDataRetrievalItemSelectionModel;
class Vtl15CmstDataRetrievalQTableModel;

// The table of an analyzer's recordings on the data retrieval page: one row per recording,
// whole rows selected, one at a time. It keeps the selected recording and announces it on every
// change of the selection; a new model re-selects an equal recording. GUI thread.
class Vtl15CwgDataRetrievalTableView : public Vtl15CwgSelfSizedColumnsTableView
{
    Q_OBJECT

public:
    explicit Vtl15CwgDataRetrievalTableView(QWidget* parent = nullptr);
    ~Vtl15CwgDataRetrievalTableView() override;

    // Shows the model (null: none) with a selection model of its own; the previous selection
    // model of this view is deleted. The view does not own the model.
    void setModel(Vtl15CmstDataRetrievalQTableModel* model);

    // The recording at the row of the shown model; an empty record without one.
    Vtl15CpiRegistrationRecord registrationAt(int row) const;
    const Vtl15CpiRegistrationRecord& selectedRegistration() const { return m_selected; }

signals:
    void signalSelectionNameChanged(const Vtl15::Vtl15CpiRegistrationRecord& rSselected);

public slots:
    void selectionByColumnUpdater(const QItemSelection& rSelected,
                                  const QItemSelection& rDeselected);

private:
    Vtl15CpiRegistrationRecord m_selected;
    QPointer<Vtl15CmgDataRetrievalItemSelectionModel> m_selection;
};

} // namespace Vtl15
