#pragma once

#include "Vtl15CmlInterharmonics.h"
#include "Vtl15CmlInterharmonicsTid.h"
#include "Vtl15Iwp.h"
#include "ui_Vtl15CwpTableInterharmonics.h"

namespace Vtl15 {

// The live interharmonics tables of the shown wire: the TID table beside the interharmonics
// table, whose unit column stays in place while the groups scroll. Both models read the
// live-mode presentation themselves; the table only binds them. Its form is the Designer form
// Vtl15CwpTableInterharmonics.ui. GUI thread.
class Vtl15CwpTableInterharmonics : public Vtl15Iwp
{
    Q_OBJECT

public:
    static constexpr int kFrozenColumns = 1;

    explicit Vtl15CwpTableInterharmonics(QWidget* parent = nullptr);
    ~Vtl15CwpTableInterharmonics() override;

    void retranslate() override;
    // Shows the presentation's new values: the orders they bring and the cells.
    void showValues();

    QTableView* factorTable() const { return m_ui.table_factor; }
    Vtl15CwtFreezeTableWidget* interharmonicsTable() const { return m_ui.table_interharmonics; }
    Vtl15CmlInterharmonicsTid* tidModel() { return &m_tidModel; }
    Vtl15CmlInterharmonics* interharmonicsModel() { return &m_interharmonicsModel; }

private:
    void initializeModels();

    Ui_Vtl15CwpTableInterharmonics m_ui{};
    Vtl15CmlInterharmonicsTid m_tidModel;
    Vtl15CmlInterharmonics m_interharmonicsModel;
};

} // namespace Vtl15
