#pragma once

#include "Vtl15CwgTableWidget.h"
#include "Vtl15Wire.h"
#include "ui_Vtl15CdfWireCurves.h"

namespace Vtl15 {

class Vtl15CplCurvesUser;
class Vtl15Cpl;
class Vtl15CwgBoolean;

// The common form and logic of the two live curve option pages (time plot and waveforms): per
// wire column L1, L2, L3, N a voltage and a current visibility switch and colour button, and one
// background and one grid colour. Every cell writes at once into the wire user settings of the
// live-mode page's working copy, which it finds anew each time (editedLiveMode); without one the
// cells store nothing and a refresh leaves them as they are. The background and grid are those
// of the L1 wire, which the live views draw with. GUI thread.
class Vtl15CdfWireCurves : public Vtl15CwgTableWidget
{
    Q_OBJECT

public:
    static constexpr int kWireCount = 4;
    static constexpr int kColorRowCount = 4;

    // The texts of a page's form, translated in the context of its class name; the page class
    // marks them in that context so that each page has its own entries.
    struct Texts
    {
        const char* context;
        const char* title;
        const char* visibility;
        const char* colors;
        // The wire columns L1, L2, L3, N.
        const char* columns[kWireCount];
        // Voltage, current, background, grid.
        const char* rows[kColorRowCount];
    };

    ~Vtl15CdfWireCurves() override = default;

    void retranslate() override;
    // The bound values of the working copy into the switches and buttons.
    virtual void refresh();

    QTableWidget* visibilityTable() const { return m_ui.tableVisibility; }
    QTableWidget* colorTable() const { return m_ui.tableColor; }
    // The wire of a table column (L1, L2, L3, N).
    static Wire columnWire(int column);

public slots:
    void slotColorChanged();
    void slotVisibilityChanged(Vtl15::Vtl15CwgBoolean* pSelector);

protected:
    // texts must outlive the page (a static table of the page class).
    Vtl15CdfWireCurves(const Texts& texts, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // The wire user settings of this page's view in a live-mode model.
    virtual Vtl15CplCurvesUser& wireUser(Vtl15Cpl& liveMode, Wire wire) const = 0;

private:
    // The (column, row) of widget as a cell widget of either table within columns x rows.
    bool cellPosition(const QWidget* widget, int columns, int rows, int& column, int& row) const;

    const Texts& m_texts;
    Ui_Vtl15CdfWireCurves m_ui{};
};

} // namespace Vtl15
