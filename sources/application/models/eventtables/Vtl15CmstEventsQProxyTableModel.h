#pragma once

#include <QtCore/QSortFilterProxyModel>

namespace Vtl15 {

class Vtl15CmstSingleEvent;

// The sort and filter proxy of the events table: numbers the rows in the vertical header and
// gives the components of polyphase events a yellow Source cell. GUI thread only.
class Vtl15CmstEventsQProxyTableModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Background of the Source cell of a polyphase component.
    static constexpr int kComponentRed = 245;
    static constexpr int kComponentGreen = 242;
    static constexpr int kComponentBlue = 115;

    explicit Vtl15CmstEventsQProxyTableModel(QObject* parent = nullptr);
    ~Vtl15CmstEventsQProxyTableModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A per-phase voltage event of a polyphase event (phase bits 1 to 3 with the variant-8 or
    // variant-16 bit) or the third-phase part of a rapid voltage change.
    static bool isPolyphaseComponent(const Vtl15CmstSingleEvent& event);
};

} // namespace Vtl15
