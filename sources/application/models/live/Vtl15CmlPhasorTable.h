#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

namespace Vtl15 {

// The table beside the live phasor diagram: the fundamental-frequency values of the three wires
// (U, its angle, I, its angle, the angle between them and the load type with its icon) by the
// unit column and the wires L1, L2, L3, or the phase pairs L12, L23, L31 in the phase-to-phase
// table. It keeps the texts and icons the live phasor view has formatted, centres the cells and
// paints each row in a pale colour of its group; it emits no signals. GUI thread.
class Vtl15CmlPhasorTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Group {
        Group_None = 0,
        Group_Voltage = 1,
        Group_Current = 2,
        Group_Angle = 3,
        Group_Type = 4
    };
    static constexpr int kRowCount = 6;
    static constexpr int kColumnCount = 4;
    static constexpr int kTypeRow = 5;

    explicit Vtl15CmlPhasorTable(QObject* parent = nullptr);
    ~Vtl15CmlPhasorTable() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Texts (display role) and icons (decoration role) inside the grid; no dataChanged().
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setUnit(int row, const QString& text);
    void setTypeUnit(const QString& text);
    // The cell of a wire flag (L1, L2, L3); other wires have no column and change nothing.
    void setValue(int row, int wire, const QString& text);
    void setTypeIcon(int wire, const QPixmap& icon);

    // The wire columns are the phase pairs; no signal, no reset.
    void setPhaseToPhase(bool phaseToPhase) { m_phaseToPhase = phaseToPhase; }
    bool isPhaseToPhase() const { return m_phaseToPhase; }
    // The voltage rows belong to the phase-to-phase table (mains systems without a neutral
    // conductor); no signal, no reset.
    void setPhaseToPhaseVoltages(bool voltages) { m_phaseToPhaseVoltages = voltages; }
    bool hasPhaseToPhaseVoltages() const { return m_phaseToPhaseVoltages; }

    void setGroupColor(Group group, const QColor& color);
    // An invalid colour for a group without one.
    QColor groupColor(Group group) const;

    // Group_None for a row outside 0-5.
    static Group groupOfRow(int row);
    // 1, 2, 3 for the wire flags L1, L2, L3; -1 for any other.
    static int columnOfWire(int wire);

private:
    bool isInGrid(const QModelIndex& index) const;

    Vtl15CmgMap<Group, QColor> m_groupColors;
    QVector<QStringList> m_texts;
    QVector<QVector<QVariant>> m_decorations;
    bool m_phaseToPhase = false;
    bool m_phaseToPhaseVoltages = false;
};

} // namespace Vtl15
