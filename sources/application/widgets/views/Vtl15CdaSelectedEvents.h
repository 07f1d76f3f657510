#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdaSelectedEvents.h"

#include <QtCore/QModelIndex>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmstEventsQTableModel;

// The list of selected events of an analysis: a table of the events model whose plot marker
// opens that event's plot through the owner and closes the list. The model is shared with the
// owner. Its form is the Designer form Vtl15CdaSelectedEvents.ui. GUI thread.
class Vtl15CdaSelectedEvents : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdaSelectedEvents(QWidget* parent = nullptr);
    // The same, showing the model at once.
    Vtl15CdaSelectedEvents(QWidget* parent,
                           const QSharedPointer<Vtl15CmstEventsQTableModel>& model);
    ~Vtl15CdaSelectedEvents() override;

    // Replaces the model shown (the previous share is released) and hides its mark column 0.
    void setEventsModel(const QSharedPointer<Vtl15CmstEventsQTableModel>& model);
    const QSharedPointer<Vtl15CmstEventsQTableModel>& eventsModel() const { return m_eventsModel; }

    Vtl15CwgEventsTableView* tableView() const { return m_ui.tableView; }

    // The title is translated once by the form.
    void retranslate() override { }

signals:
    void signalOpenPlotEvent(Vtl15::Vtl15CmstSingleEvent event);

public slots:
    // A click on an "X" in the model's last column asks for the row's event plot and closes
    // the list; any other click does nothing.
    void slotTableClicked(QModelIndex rIndex);

private:
    QSharedPointer<Vtl15CmstEventsQTableModel> m_eventsModel;
    ::Ui_Vtl15CdaSelectedEvents m_ui{};
};

} // namespace Vtl15
