#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfNormDefault.h"

class QModelIndex;

namespace Vtl15 {

class Vtl15CwgBoolean;

// The option page that chooses the program's default norm among the built-in norms of the norm
// tracker's table: one switch per row marks the default (exactly one after any user action;
// switching the marked row off marks row 0), and a click on a row's "RESTORE" cell gives a
// modified norm its built-in values back. The choice is the norm's file name, written into the
// default norm group of the configuration window's working copy, found anew each time
// (editedConfiguration); without one the switches only move. GUI thread.
class Vtl15CdfNormDefault : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kRestoreColumn = 2;

    explicit Vtl15CdfNormDefault(QWidget* parent = nullptr);
    ~Vtl15CdfNormDefault() override = default;

    void retranslate() override;
    // The working copy's default norm into the switches (their signals blocked).
    virtual void refresh();

    QTableView* tableView() const { return m_ui.tableView; }
    // The switch of a row; null when the row has none.
    Vtl15CwgBoolean* rowSwitch(int row) const;

public slots:
    void slotDefaultChanged(Vtl15::Vtl15CwgBoolean* pWidget);
    void slotTableClicked(const QModelIndex& rModelIndex);

private:
    int rowOfToggle(const Vtl15CwgBoolean* selector) const;
    QString fileOfRow(int row) const;
    void markRow(int row);

    Ui_Vtl15CdfNormDefault m_ui{};
};

} // namespace Vtl15
