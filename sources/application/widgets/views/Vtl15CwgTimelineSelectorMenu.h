#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgTimelineSelectorMenu.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSharedPointer>

class QTreeWidgetItem;

namespace Vtl15 {

class Vtl15CmaHistoryProjectionTimeLine;
class Vtl15CwgTimelineSelectorItem;

// The list of the four measurement configurations of a recording on the time-line selector:
// per point that has recordings an entry "Configuration No. <n>" with its recording periods,
// from which the user picks the begin and the end of the range to analyse; clicking an entry
// selects its point on the time line. GUI thread.
class Vtl15CwgTimelineSelectorMenu : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;

    explicit Vtl15CwgTimelineSelectorMenu(QWidget* parent = nullptr);
    ~Vtl15CwgTimelineSelectorMenu() override;

    // Keeps the model (releasing the previous one) and the display shifts in nanoseconds with the
    // point indexes they belong to (same order), then refreshes.
    void setTimeline(const QSharedPointer<Vtl15CmaHistoryProjectionTimeLine>& timeline,
                     const QList<qint64>& timeShifts, const QByteArray& pointIndexes);
    // Rebuilds the entries from the model.
    void refresh();
    void retranslate() override;

    QTreeWidget* treeWidget() const { return m_ui.treeWidget; }
    // The width the menu needs to show each shown entry whole.
    int entriesWidth() const;
    // The period list of a point (index 0 to 3); null for another index.
    Vtl15CwgTimelineSelectorItem* pointItem(int index) const;

signals:
    void signalBeginSelected(Vtl15::Vtl15CmtDateTime begin);
    void signalEndSelected(Vtl15::Vtl15CmtDateTime end);

private slots:
    void slotPointSelected(QTreeWidgetItem* pItem, int iColumn);

private:
    // The shift of the point of that index: the first one listed for it, else the first one,
    // else none.
    qint64 timeShiftOf(int pointIndex) const;

    ::Ui_Vtl15CwgTimelineSelectorMenu m_ui{};
    QList<Vtl15CwgTimelineSelectorItem*> m_items;
    QSharedPointer<Vtl15CmaHistoryProjectionTimeLine> m_timeline;
    QList<qint64> m_timeShifts;
    QByteArray m_pointIndexes;
};

} // namespace Vtl15
