#pragma once

#include <QtWidgets/QTableView>

#include <memory>

namespace Vtl15 {

class Vtl15CwgColumnsWidthProvider;

// The table view of the analysis tables: at each paint its columns take the widths that its
// column-width provider computed for the cells in view. A new provider comes with every model.
// GUI thread.
class Vtl15CwgSelfSizedColumnsTableView : public QTableView
{
    Q_OBJECT

public:
    Vtl15CwgSelfSizedColumnsTableView(int policy, QWidget* parent = nullptr);
    ~Vtl15CwgSelfSizedColumnsTableView() override;

    void setModel(QAbstractItemModel* model) override;
    // Measures the column by the view's size hints while its header reports it as fixed; set
    // the model first (a later model forgets it).
    void setColumnSizedToContents(int column);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Vtl15CwgColumnsWidthProvider> m_provider;
    const int m_policy;
};

} // namespace Vtl15
