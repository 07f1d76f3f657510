#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgDataRetrievalScreenTableModel.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmstDataRetrievalScreenQTableModel;

// The screenshots table of the R57-family data retrieval page (a widget, not an item model): it
// shows a screenshots model whose rows carry a check mark each. It holds the model it shows until
// the next one replaces it. Its form is the Designer form Vtl15CwgDataRetrievalScreenTableModel.ui.
// GUI thread.
class Vtl15CwgDataRetrievalScreenTableModel : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgDataRetrievalScreenTableModel(QWidget* parent = nullptr);
    ~Vtl15CwgDataRetrievalScreenTableModel() override;

    // Shows the model in place of the previous one, which is released after the table let it go.
    void setModel(const QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel>& model);

    Vtl15CwgDataRetrievalScreenTableView* tableView() const { return m_ui.tableView; }

    void retranslate() override;

private:
    Ui_Vtl15CwgDataRetrievalScreenTableModel m_ui{};
    QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel> m_model;
};

} // namespace Vtl15
