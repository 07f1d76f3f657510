#pragma once

#include "Vtl15CdfLiveViewPage.h"
#include "ui_Vtl15CdfInterharmonics.h"

namespace Vtl15 {

// The live-mode option page of the interharmonics view: per wire (L1, L2, L3, N) which wire's view
// is active and the visibility and colour of its voltage and current bars, and the background and
// grid colours (kept on the L1 wire), in the interharmonics user settings of the live-mode working
// copy. GUI thread.
class Vtl15CdfInterharmonics : public Vtl15CdfLiveViewForm<Ui_Vtl15CdfInterharmonics>
{
    Q_OBJECT

public:
    explicit Vtl15CdfInterharmonics(QWidget* parent = nullptr);

    void refresh() override;

protected:
    void storeColor(Vtl15Cpl& liveMode, int column, int row, const QColor& color) override;
    void storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible) override;
    void storeActivity(Vtl15Cpl& liveMode, int column, bool active) override;
};

} // namespace Vtl15
