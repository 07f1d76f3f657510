#pragma once

#include "Vtl15CmlHarmonics.h"
#include "Vtl15CmlHarmonicsThd.h"
#include "Vtl15Iwp.h"
#include "ui_Vtl15CwpTableHarmonics.h"

namespace Vtl15 {

class Vtl15CwgHtmlHeaderView;

// The live harmonics tables of the shown wire: the THD table beside the harmonics table, whose
// first columns (unit, DC and the fundamental) stay in place while the orders scroll. Both
// models read the live-mode presentation themselves; the table only binds them. Its form is the
// Designer form Vtl15CwpTableHarmonics.ui; the row header that shows the orders is set in code.
// GUI thread.
class Vtl15CwpTableHarmonics : public Vtl15Iwp
{
    Q_OBJECT

public:
    static constexpr int kHeldFrozenColumns = 3;
    static constexpr int kFrozenColumns = 1;

    explicit Vtl15CwpTableHarmonics(QWidget* parent = nullptr);
    ~Vtl15CwpTableHarmonics() override;

    // Three frozen columns when held, else one.
    void holdFirstHarmonic(bool hold);
    void retranslate() override;
    // Shows the presentation's new values: the orders they bring and the cells.
    void showValues();

    QTableView* factorTable() const { return m_ui.table_factor; }
    Vtl15CwtFreezeTableWidget* harmonicsTable() const { return m_ui.table_harmonics; }
    Vtl15CmlHarmonicsThd* thdModel() { return &m_thdModel; }
    Vtl15CmlHarmonics* harmonicsModel() { return &m_harmonicsModel; }
    Vtl15CwgHtmlHeaderView* headerView() const { return m_headerView; }

private:
    void initializeModels();

    Ui_Vtl15CwpTableHarmonics m_ui{};
    Vtl15CmlHarmonicsThd m_thdModel;
    Vtl15CmlHarmonics m_harmonicsModel;
    // Owned by the freeze table once it is its vertical header.
    Vtl15CwgHtmlHeaderView* m_headerView = nullptr;
};

} // namespace Vtl15
