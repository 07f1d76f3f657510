#pragma once

#include "Vtl15CwgTableWidget.h"

class QButtonGroup;
class QTableWidget;

namespace Vtl15 {

class Vtl15Cpl;
class Vtl15CwgBoolean;
class Vtl15CwgColorSelector;

// The shared cell handling of the live-mode option pages of the measurements, phasor, harmonics
// and interharmonics views, whose forms are their own Designer files: a "Visibility" table of
// on/off switches, a "Colors" table of colour buttons (its last rows may hold one button spanning
// every column) and, for the per-wire spectrum views, an "Activity" table of one exclusive switch
// per wire. Every cell writes at once into the live-mode page's working copy, which the page
// finds anew each time (editedLiveMode); without one the cells store nothing and a refresh leaves
// them as they are. A cell is known only by its row and column in its table. GUI thread.
class Vtl15CdfLiveViewPage : public Vtl15CwgTableWidget
{
    Q_OBJECT

public:
    // The bound values of the working copy into the switches and buttons.
    virtual void refresh() = 0;

    QTableWidget* visibilityTable() const { return m_tableVisibility; }
    QTableWidget* colorTable() const { return m_tableColor; }
    // Null on the pages without an activity table.
    QTableWidget* activityTable() const { return m_tableActivity; }

    Vtl15CwgBoolean* visibilityCell(int row, int column) const;
    Vtl15CwgColorSelector* colorCell(int row, int column) const;
    Vtl15CwgBoolean* activityCell(int column) const;

public slots:
    void slotColorChanged();
    void slotVisibilityChanged(Vtl15::Vtl15CwgBoolean* pSelector);
    void slotActivityChanged(Vtl15::Vtl15CwgBoolean* pSelector);

protected:
    // How a page's form tables take their cells.
    struct Cells
    {
        // The last rows of the colour table that hold one button spanning all columns.
        int spanningColorRows;
        int columnWidthPx;
        // Row labels drawn as rich text, in the bold header font.
        bool richRowLabels;
    };

    explicit Vtl15CdfLiveViewPage(QWidget* parent);

    // Puts the switches and buttons into the tables of the page's form, which give the rows and
    // columns (activity null on a page without one), and connects them.
    void setupCells(QTableWidget* visibility, QTableWidget* color, QTableWidget* activity,
                    const Cells& cells);

    void showEvent(QShowEvent* event) override;

    // The working copy of the open configuration window's live-mode page, or null.
    static Vtl15Cpl* workingCopy();
    // Sets the activity switches from states (one per column), whatever the exclusive group
    // would allow: a model with no active wire shows none.
    void showActivity(const QList<bool>& states);

    // Store one cell's new value in the working copy. The column of a spanning button is 0.
    virtual void storeColor(Vtl15Cpl& liveMode, int column, int row, const QColor& color) = 0;
    virtual void storeVisibility(Vtl15Cpl& liveMode, int column, int row, bool visible) = 0;
    virtual void storeActivity(Vtl15Cpl& liveMode, int column, bool active);

private:
    // The (column, row) of widget as a cell widget of any table within the given rows.
    bool cellPosition(const QWidget* widget, int rows, int& column, int& row) const;

    int m_columnCount = 0;
    QTableWidget* m_tableVisibility = nullptr;
    QTableWidget* m_tableColor = nullptr;
    QTableWidget* m_tableActivity = nullptr;
    QButtonGroup* m_activityGroup = nullptr;
};

// A live view page whose form is the Designer form Form (Ui_ and the page's class name): the page
// sets it up on itself when built and retranslates it on every language change, its texts in the
// page's own context. The page then gives its tables to setupCells.
template <typename Form>
class Vtl15CdfLiveViewForm : public Vtl15CdfLiveViewPage
{
public:
    void retranslate() override { m_ui.retranslateUi(this); }

protected:
    explicit Vtl15CdfLiveViewForm(QWidget* parent)
        : Vtl15CdfLiveViewPage(parent)
    {
        m_ui.setupUi(this);
    }

    Form m_ui{};
};

} // namespace Vtl15
