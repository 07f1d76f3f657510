#pragma once

#include "Vtl15Iwp.h"
#include "ui_Vtl15CwpTableMeasurements.h"

#include <QtCore/QSet>

namespace Vtl15 {

class Vtl15CmlMeasurementTable;
class Vtl15CmlProxyMeasurementTable;

// The live measurements table: the table model with its row filter bound to a table view; the
// live measurements view writes finished texts into its cells. The row labels are drawn as rich
// text (their subscripts), the columns follow their texts until the user sizes one by hand.
// Above the table a strip shows and recolours the seven measurement groups; with every group
// hidden an empty page takes the table's place. Its form is the Designer form
// Vtl15CwpTableMeasurements.ui; the rich-text row header is set in code. GUI thread.
class Vtl15CwpTableMeasurements : public Vtl15Iwp
{
    Q_OBJECT

public:
    explicit Vtl15CwpTableMeasurements(QWidget* parent = nullptr);
    ~Vtl15CwpTableMeasurements() override = default;

    // Column 0-7 of the eight wire columns (after the unit column).
    void setCellText(int row, int column, const QString& text);
    void setUnitText(int row, const QString& text);
    void setReactivePowerMethod(int method);
    void setThdMode(int mode);
    void setEnergyMode(int mode);
    // Stored for the next filtering.
    void setTidAvailable(bool available);
    void setKFactorAvailable(bool available);
    void setFourQuadrantMode(bool fourQuadrant);
    // Group 0-6; refused with the warning "invalid index:". Announced as signalVisibility.
    void setGroupVisibility(bool visible, uint index);
    void setGroupColor(const QColor& color, uint index);
    // Gives every column the user has not sized by hand the width of its widest shown text. The
    // model announces no changes of its own, so the view calls this after each round of writes.
    void fitColumnsToContents();

    // The translated name of group 0-6; empty, with a debug message, for another index.
    QString groupName(uint index) const;
    // index + 1, the group as the model and its filter number it; 0 outside 0-6.
    static uint groupType(uint index);

    QTableView* tableView() const { return m_ui.tableView; }
    QStackedWidget* stackedWidget() const { return m_ui.stackedWidget; }
    Vtl15CwgrVisibilityAndColorModifier* modifier() const { return m_ui.modifier; }
    Vtl15CmlMeasurementTable* model() const { return m_model; }
    Vtl15CmlProxyMeasurementTable* proxy() const { return m_proxy; }

    void retranslate() override;

private:
    Ui_Vtl15CwpTableMeasurements m_ui{};
    Vtl15CmlMeasurementTable* m_model = nullptr;
    Vtl15CmlProxyMeasurementTable* m_proxy = nullptr;
    // Columns whose width the user chose; a double click on a column's edge gives it back.
    QSet<int> m_userSizedColumns;
    bool m_fittingColumns = false;
};

} // namespace Vtl15
