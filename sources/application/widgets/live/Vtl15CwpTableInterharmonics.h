#pragma once

#include "Vtl15CmlInterharmonics.h"
#include "Vtl15CmlInterharmonicsTid.h"
#include "Vtl15Iwp.h"

class QTableView;

namespace Vtl15 {

class Vtl15CwtFreezeTableWidget;

// The live interharmonics tables of the shown wire: the TID table beside the interharmonics
// table, whose unit column stays in place while the groups scroll. Both models read the
// live-mode presentation themselves; the table only binds them. GUI thread.
class Vtl15CwpTableInterharmonics : public Vtl15Iwp
{
    Q_OBJECT

public:
    static constexpr int kFrozenColumns = 1;

    explicit Vtl15CwpTableInterharmonics(QWidget* parent = nullptr);
    ~Vtl15CwpTableInterharmonics() override;

    void retranslate() override;

    QTableView* factorTable() const { return m_factorTable; }
    Vtl15CwtFreezeTableWidget* interharmonicsTable() const { return m_interharmonicsTable; }
    Vtl15CmlInterharmonicsTid* tidModel() { return &m_tidModel; }
    Vtl15CmlInterharmonics* interharmonicsModel() { return &m_interharmonicsModel; }

private:
    void setupForm();
    void initializeModels();

    QTableView* m_factorTable = nullptr;
    Vtl15CwtFreezeTableWidget* m_interharmonicsTable = nullptr;
    Vtl15CmlInterharmonicsTid m_tidModel;
    Vtl15CmlInterharmonics m_interharmonicsModel;
};

} // namespace Vtl15
