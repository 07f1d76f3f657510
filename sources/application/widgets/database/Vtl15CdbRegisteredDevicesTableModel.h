#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QMap>
#include <QtCore/QVariant>

#include <functional>

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// The table of the registered analyzers (without the simulated ones) that the analyzer database
// window lists. It keeps no copy: every cell is read from the visible list at request time, and
// the model resets itself when the list or the connected analyzer changes. GUI thread.
class Vtl15CdbRegisteredDevicesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The column numbers the analyzer database window relies on.
    enum ColumnNumber : int {
        Column_Number = 0,
        Column_Type = 1,
        Column_Serial = 2,
        Column_Description = 3,
        Column_Calibration = 4,
        Column_AutoPin = 5,
        Column_SimActive = 6,
        Column_GsmAddress = 7,
        Column_WifiAddress = 8,
        Column_Reminder = 9
    };
    // The role that gives the row of an analyzer in the visible list, through any proxy.
    static constexpr int kRowRole = Qt::UserRole + 1;

    Vtl15CdbRegisteredDevicesTableModel();
    ~Vtl15CdbRegisteredDevicesTableModel() override = default;

    // Rebuilds the column table with the headers in the current language; emits nothing.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::DropActions supportedDragActions() const override;

    // GSM link state of a record: 2 without a complete stored address, 1 when it is the
    // connected analyzer over that address with its modem waiting or connected, else 0.
    static int gsmLinkState(const Vtl15CmgAnalyzerUnit& unit, const Vtl15CmgAnalyzerUnit& present);

public slots:
    void slotSourceChanged();

private:
    struct Column
    {
        QString header;
        std::function<QVariant(int)> value;
    };

    QMap<int, Column> m_columns;
    bool m_removing = false;
};

} // namespace Vtl15
