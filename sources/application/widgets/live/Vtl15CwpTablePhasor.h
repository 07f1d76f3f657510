#pragma once

#include "Vtl15Iwp.h"
#include "ui_Vtl15CwpTablePhasor.h"

#include <QtGui/QPixmap>

class QAbstractItemModel;

namespace Vtl15 {

class Vtl15CmlPhasorAsymmetryTable;
class Vtl15CmlPhasorTable;
class Vtl15CmlProxyPhasorAsymmetryTable;
class Vtl15CmlProxyPhasorTable;

// The live phasor tables: the phase-to-phase values (shown only for mains systems without a
// neutral conductor), the phase values and the unbalance. The live phasor view writes finished
// texts into them; the table forwards them to both phasor models and keeps the visibility and
// colour of the phasor types (0 voltage, 1 current, 2 the angle between them, 3 the load type)
// in the models and their filters. Its form is the Designer form Vtl15CwpTablePhasor.ui; the
// row headers that show the models' pictures are set in code. GUI thread.
class Vtl15CwpTablePhasor : public Vtl15Iwp
{
    Q_OBJECT

public:
    explicit Vtl15CwpTablePhasor(QWidget* parent = nullptr);
    ~Vtl15CwpTablePhasor() override;

    // Type 3 also colours the unbalance table; other types than 0 ... 3 change nothing.
    void setTypeColor(const QColor& color, uint type);
    void setTypeVisibility(bool visible, uint type);
    // Mains codes 1, 2, 3, 8 and 10 (with a neutral) hide the phase-to-phase table, the other
    // codes up to 12 show it; 0 and codes above 12 keep what is shown.
    void setMainsType(uchar mainsType);
    // position: the wire flag (L1, L2, L3) the models map to their column. Both phasor tables.
    void setCellText(int row, int position, const QString& text);
    void setUnitText(int row, const QString& text);
    void setTypeRowPicture(int position, const QPixmap& picture);
    void setTypeRowUnitText(const QString& text);
    // The unbalance model takes column 1 of rows 0 and 1 only.
    void setUnbalanceCellText(int column, int row, const QString& text);
    void setUnbalanceUnitText(int row, const QString& text);
    void retranslate() override;

    QTableView* phaseToPhaseView() const { return m_ui.tableView_PhaseToPhase; }
    QTableView* phaseView() const { return m_ui.tableView_Phase; }
    QTableView* asymmetryView() const { return m_ui.tableView_Asymmetry; }
    Vtl15CmlPhasorTable* phaseToPhaseModel() const { return m_phaseToPhaseModel; }
    Vtl15CmlPhasorTable* phaseModel() const { return m_phaseModel; }
    Vtl15CmlPhasorAsymmetryTable* asymmetryModel() const { return m_asymmetryModel; }
    Vtl15CmlProxyPhasorTable* phaseToPhaseProxy() const { return m_phaseToPhaseProxy; }
    Vtl15CmlProxyPhasorTable* phaseProxy() const { return m_phaseProxy; }

private:
    void initialize();
    void bindView(QTableView* view, QAbstractItemModel* proxy);
    // The views show what the models hold; the models announce no cell changes.
    void repaintViews();

    Ui_Vtl15CwpTablePhasor m_ui{};
    Vtl15CmlPhasorTable* m_phaseToPhaseModel = nullptr;
    Vtl15CmlProxyPhasorTable* m_phaseToPhaseProxy = nullptr;
    Vtl15CmlPhasorTable* m_phaseModel = nullptr;
    Vtl15CmlProxyPhasorTable* m_phaseProxy = nullptr;
    Vtl15CmlPhasorAsymmetryTable* m_asymmetryModel = nullptr;
    Vtl15CmlProxyPhasorAsymmetryTable* m_asymmetryProxy = nullptr;
};

} // namespace Vtl15
