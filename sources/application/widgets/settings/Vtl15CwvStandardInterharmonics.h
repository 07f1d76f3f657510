#pragma once

#include "Vtl15Iwv50160HarmonicsInterharmonics.h"
#include "ui_Vtl15CwvStandardInterharmonics.h"

namespace Vtl15 {

// The norm page of the interharmonic voltage limits, one limit in percent per order 2 to 40,
// edited in the table and in the bar graph. Only norms of the GOST kind hold these limits; for
// any other norm the page neither shows nor stores them. GUI thread.
class Vtl15CwvStandardInterharmonics : public Vtl15Iwv50160HarmonicsInterharmonics
{
    Q_OBJECT

public:
    static constexpr int kFirstOrder = 2;
    static constexpr int kLastOrder = 40;
    // The limit table's columns, one per order.
    static constexpr int kColumns = kLastOrder - kFirstOrder + 1;

    explicit Vtl15CwvStandardInterharmonics(QWidget* parent = nullptr);
    ~Vtl15CwvStandardInterharmonics() override;

    void retranslate() override;
    void store() override;
    void setEditable(bool editable) override;
    void load(const Norm& norm) override;

    const Ui_Vtl15CwvStandardInterharmonics& form() const { return ui; }
    Vtl15CwhXyBarSettingsHarmonics* graph() const { return m_graph; }
    Vtl15CwdSpinBoxDelegate* delegate() const { return m_delegate; }

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void slotChanged();
    void slotTableSelect();
    void slotGraphSelect(int column);
    void slotGraphChanged(int column, float value);

private:
    Ui_Vtl15CwvStandardInterharmonics ui{};
    Vtl15CwhXyBarSettingsHarmonics* m_graph = nullptr;
    Vtl15CwdSpinBoxDelegate* m_delegate = nullptr;
};

} // namespace Vtl15
