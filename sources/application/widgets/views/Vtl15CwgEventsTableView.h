#pragma once

#include "Vtl15CwgSelfSizedColumnsTableView.h"

namespace Vtl15 {

// The table of an events page: the mark switches in column 0, rich-text cells in column 1 and
// the oscillogram pictures in the model's last column, which follows every new model. The
// delegates belong to the view. GUI thread.
class Vtl15CwgEventsTableView : public Vtl15CwgSelfSizedColumnsTableView
{
    Q_OBJECT

public:
    explicit Vtl15CwgEventsTableView(QWidget* parent = nullptr);
    ~Vtl15CwgEventsTableView() override;

    void setModel(QAbstractItemModel* model) override;

    // The column count of the model the oscillogram delegate was last installed for; -1 before.
    int waveformColumnCount() const { return m_waveformColumnCount; }

private:
    int m_waveformColumnCount = -1;
};

} // namespace Vtl15
