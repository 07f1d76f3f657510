#pragma once

#include "Vtl15CwhXyBar.h"

namespace Vtl15 {

// The editable bar chart of harmonic limits: series 0 holds one bar per harmonic column, series 1
// the limit drawn as a dashed line with its label. While editable and its viewport is enabled,
// a double click selects a column, dragging with the left button sets its value and the keys
// move the selection or step the value. Owned by its parent (the editor page). GUI thread.
class Vtl15CwhXyBarSettingsHarmonics : public Vtl15CwhXyBar
{
    Q_OBJECT

public:
    static constexpr int kBars = 0;
    static constexpr int kLimit = 1;

    explicit Vtl15CwhXyBarSettingsHarmonics(QObject* parent = nullptr);
    ~Vtl15CwhXyBarSettingsHarmonics() override;

    // No signal; -1 selects none.
    void setSelectedColumn(int column) { m_selectedColumn = column; }
    int selectedColumn() const { return m_selectedColumn; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    void setLimitLabel(const QString& label) { m_limitLabel = label; }
    QString limitLabel() const { return m_limitLabel; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paint() override;
    void keyPress(QKeyEvent* event) override;

signals:
    void signalGraphChanged(int iColumn, float fValue);
    void signalBarSelected(int iColumn);

private:
    bool acceptsInput() const;
    void drawBars(QPainter* painter, int series);
    void selectColumnAt(const QPointF& position);
    void dragValueTo(const QPointF& position);
    void selectColumn(int column);
    void storeValue(float value);

    int m_selectedColumn = -1;
    bool m_editable = false;
    QString m_limitLabel;
};

} // namespace Vtl15
