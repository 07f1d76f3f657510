#pragma once

#include "Vtl15CalInterharmonics.h"
#include "Vtl15CegrLiveInterharmonicsGraph2d.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15IwvLivemode.h"
#include "ui_Vtl15CwvInterharmonics.h"

#include <QtCore/QList>

class QAction;

namespace Vtl15 {

// The live view of the interharmonics tab: the bars of the selected wire's voltage and current
// interharmonics over the interharmonics table, with the scale menus. Reads and writes the live
// presentation only through its presenter. Its form is the Designer form
// Vtl15CwvInterharmonics.ui; the scale menus are added in code. GUI thread.
class Vtl15CwvInterharmonics : public Vtl15IwvLivemode
{
    Q_OBJECT

public:
    explicit Vtl15CwvInterharmonics(QWidget* parent = nullptr);
    ~Vtl15CwvInterharmonics() override;

    void updateTexts() override { }
    void updateAppearance() override;
    void updateValues() override;
    // Redraws appearance and values, only while visible.
    void updateAll() override;
    void retranslate() override;

    Vtl15CwgpCompositePlot* plot() const { return m_ui.plot; }
    Vtl15CwpTableInterharmonics* tables() const { return m_ui.tables; }
    const QList<Vtl15CmgValueTypeWithUnit>& series() const { return m_series; }
    // The voltage and current interharmonics of the current wire.
    QList<Vtl15CmgValueTypeWithUnit> seriesList() const;

public slots:
    void slotSetColor(QColor color, uint uiIndex);
    void slotSetVisibility(bool bVisibility, uint uiIndex);
    void updateGraphs();
    void slotScaleVoltageToNominal();
    void slotScaleVoltageAuto();
    void slotScaleCurrentToNominal();
    void slotScaleCurrentAuto();

private:
    Ui_Vtl15CwvInterharmonics m_ui{};
    Vtl15CalInterharmonics m_presenter;
    QAction* m_voltageMenu = nullptr;
    QAction* m_currentMenu = nullptr;
    QAction* m_voltageNominal = nullptr;
    QAction* m_voltageAutomatic = nullptr;
    QAction* m_currentNominal = nullptr;
    QAction* m_currentAutomatic = nullptr;
    QList<Vtl15CmgValueTypeWithUnit> m_series;
    Vtl15CegrLiveInterharmonicsGraph2d m_graph;
};

} // namespace Vtl15
