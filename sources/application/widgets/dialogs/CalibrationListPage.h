#pragma once

#include "Vtl15CwgWidget.h"

class QTableWidget;
class QTextBrowser;
class QToolButton;

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// What the two lists of the calibration reminder share: a table of the registered analyzers
// that belong on the page (model, serial number, calibration and expiry date, a reminder toggle
// per row), rebuilt at every showing, and a Confirm button. Each list's form is its own Designer
// form, which gives the page's picture and button width. A toggle changes the analyzer's
// reminder flag in the registered list at once (marked modified; the dialog writes the file).
// GUI thread.
class CalibrationListPage : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // The item role of column 0 that holds the analyzer's index in the registered list.
    static constexpr int kDeviceIndexRole = Qt::UserRole + 1;

    void refresh();
    void addRow(const Vtl15CmgAnalyzerUnit& unit, int index);
    // The registered index of the row whose toggle is the widget; -1 for none.
    int deviceIndexOf(QWidget* toggle) const;
    QTableWidget* table() const { return m_table; }

signals:
    void signalConfirm();

public slots:
    void slotRecallChanged();

protected:
    explicit CalibrationListPage(QWidget* parent);
    // Takes the widgets of the list's form once it is set up: the heading box (given the heading
    // template), the table and the Confirm button.
    void takeForm(QTextBrowser* heading, QTableWidget* table, QToolButton* confirm);
    // The analyzer at the registered index is listed on this page.
    virtual bool belongsHere(int index) const = 0;
    // The heading put into the template, after the form's texts: Confirm gets its Return key
    // back, which its text took.
    void setHeading(const QString& heading);
    void showEvent(QShowEvent* event) override;
    // Shares the table's width out again whenever its viewport changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The four text columns take 140 pixels each where the viewport has the room, less where it
    // has not, and the reminder column the rest: the columns never need a horizontal scroll bar.
    void fitColumns();

    QString m_template;
    QTextBrowser* m_heading = nullptr;
    QTableWidget* m_table = nullptr;
    QToolButton* m_confirm = nullptr;
};

} // namespace Vtl15
