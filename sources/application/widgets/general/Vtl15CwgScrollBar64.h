#pragma once

#include <QtCore/QtGlobal>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QScrollBar>

namespace Vtl15 {

// A scroll bar whose value, range and steps are signed 64-bit numbers, so that it scrolls
// directly through nanosecond time stamps or scene coordinates. The 64-bit state is the truth:
// the int slider underneath runs from 0 to 10000 (0 to 0 while the 64-bit range is empty), only
// draws the handle and reports the user's actions, which are applied to the 64-bit value first.
// Owners connect to valueChanged(qint64). GUI thread only.
class Vtl15CwgScrollBar64 : public QScrollBar
{
    Q_OBJECT

public:
    // Positions of the int slider while the 64-bit range is not empty.
    static constexpr int kSliderPositions = 10000;

    explicit Vtl15CwgScrollBar64(QWidget* parent = nullptr);
    explicit Vtl15CwgScrollBar64(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Vtl15CwgScrollBar64() override = default;

    qint64 value64() const { return m_value; }
    qint64 minimum64() const { return m_minimum; }
    qint64 maximum64() const { return m_maximum; }
    qint64 singleStep64() const { return m_singleStep; }
    qint64 pageStep64() const { return m_pageStep; }

    // Clamped into the range; notifies only a real change.
    void setValue64(qint64 value);
    // An inverted range becomes empty at min; unchanged bounds notify nothing.
    void setRange64(qint64 min, qint64 max);
    void setMinimum64(qint64 minimum);
    void setMaximum64(qint64 maximum);
    // Stored as given; no notification.
    void setSingleStep64(qint64 step);
    void setPageStep64(qint64 step);

signals:
    void valueChanged(qint64 slValue);
    // Declared for owners that expect it; the scroll bar never emits it.
    void sliderMoved(qint64 slValue);
    void rangeChanged(qint64 slMin, qint64 slMax);

public slots:
    // Applies a QAbstractSlider::SliderAction to the 64-bit value and re-positions the int
    // slider; 0 only re-positions it.
    void slotActionTriggered(int iAction);

protected:
    virtual void sliderChange64(QAbstractSlider::SliderChange change);

private:
    void initialise();
    qint64 actionValue(int action) const;

    qint64 m_value = 0;
    qint64 m_minimum = 0;
    qint64 m_maximum = 99;
    qint64 m_singleStep = 1;
    qint64 m_pageStep = 10;
    bool m_collapsed = false;
};

} // namespace Vtl15
