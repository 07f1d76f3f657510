#pragma once

#include "Vtl15CpiRegistrationRecord.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgDataRetrievalTableModel.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmstDataRetrievalQTableModel;

// The recordings table of the R57-family data retrieval page (a widget, not an item model): it
// shows a recordings model, one recording selectable at a time, and announces the selected one. It
// holds the model it shows until the next one replaces it. Its form is the Designer form
// Vtl15CwgDataRetrievalTableModel.ui. GUI thread.
class Vtl15CwgDataRetrievalTableModel : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgDataRetrievalTableModel(QWidget* parent = nullptr);
    ~Vtl15CwgDataRetrievalTableModel() override;

    // Shows the model in place of the previous one, which is released after the table let it go.
    void setModel(const QSharedPointer<Vtl15CmstDataRetrievalQTableModel>& model);

    Vtl15CwgDataRetrievalTableView* tableView() const { return m_ui.tableView; }

    void retranslate() override;

signals:
    void signalSelectionNameChanged(const Vtl15::Vtl15CpiRegistrationRecord& rSselected);

private:
    Ui_Vtl15CwgDataRetrievalTableModel m_ui{};
    QSharedPointer<Vtl15CmstDataRetrievalQTableModel> m_model;
};

} // namespace Vtl15
