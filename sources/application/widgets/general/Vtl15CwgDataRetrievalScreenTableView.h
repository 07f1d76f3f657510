#pragma once

#include "Vtl15CwgSelfSizedColumnsTableView.h"

namespace Vtl15 {

class Vtl15CmstDataRetrievalScreenQTableModel;

// The table of an analyzer's screenshots on the data retrieval page: a check mark (drawn by the
// check-box delegate) and the name per row; a click on a row's mark passes to the model, which
// toggles it. GUI thread.
class Vtl15CwgDataRetrievalScreenTableView : public Vtl15CwgSelfSizedColumnsTableView
{
    Q_OBJECT

public:
    explicit Vtl15CwgDataRetrievalScreenTableView(QWidget* parent = nullptr);
    ~Vtl15CwgDataRetrievalScreenTableView() override;

    // Shows the model (null: none); clicks go to its slotChangeSelected. The view does not own
    // the model.
    void setModel(Vtl15CmstDataRetrievalScreenQTableModel* model);
};

} // namespace Vtl15
