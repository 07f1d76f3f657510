#pragma once

#include "Vtl15Iwv50160HarmonicsInterharmonics.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QTableWidget;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CwgCanvas;

// The form of the interharmonics norm page: the time-interval captions, the graph's canvas and
// the one-row limit table of the orders 2 to 40 (headers only; the page fills the cells).
struct Ui_Vtl15CwvStandardInterharmonics
{
    static constexpr int kColumns = 39;

    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupHarmonics = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_30 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_T2_1 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* label_6 = nullptr;
    Vtl15CwgCanvas* canvas = nullptr;
    QTableWidget* table = nullptr;
    QSpacerItem* verticalSpacer = nullptr;

    void setupUi(QWidget* host);
    void retranslateUi(QWidget* host);
};

// The norm page of the interharmonic voltage limits, one limit in percent per order 2 to 40,
// edited in the table and in the bar graph. Only norms of the GOST kind hold these limits; for
// any other norm the page neither shows nor stores them. GUI thread.
class Vtl15CwvStandardInterharmonics : public Vtl15Iwv50160HarmonicsInterharmonics
{
    Q_OBJECT

public:
    static constexpr int kFirstOrder = 2;
    static constexpr int kLastOrder = 40;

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
    Ui_Vtl15CwvStandardInterharmonics ui;
    Vtl15CwhXyBarSettingsHarmonics* m_graph = nullptr;
    Vtl15CwdSpinBoxDelegate* m_delegate = nullptr;
};

} // namespace Vtl15
