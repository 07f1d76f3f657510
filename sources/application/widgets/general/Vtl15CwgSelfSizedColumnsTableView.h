#pragma once

#include <QtWidgets/QTableView>

#include <memory>

namespace Vtl15 {

class Vtl15CwgColumnsWidthProvider;

// The table view of the analysis tables: at the start of every paint event its columns take the
// widths a column-width provider computed for the cells in view. A fresh provider comes with
// every model that is set. GUI thread.
class Vtl15CwgSelfSizedColumnsTableView : public QTableView
{
    Q_OBJECT

public:
    // policy: the provider's cell-width policy (Vtl15CwgColumnsWidthProvider::kPolicy...).
    explicit Vtl15CwgSelfSizedColumnsTableView(int policy, QWidget* parent = nullptr);
    ~Vtl15CwgSelfSizedColumnsTableView() override;

    void setModel(QAbstractItemModel* model) override;
    // A column the header reports as fixed is measured by the view's size hints instead; only
    // for a column of the model already set.
    void setColumnSizedToContents(int column);

    bool hasWidthProvider() const { return m_provider != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // After a language change the columns are measured again with their new titles.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Vtl15CwgColumnsWidthProvider> m_provider;
    int m_policy = 0;
};

} // namespace Vtl15
