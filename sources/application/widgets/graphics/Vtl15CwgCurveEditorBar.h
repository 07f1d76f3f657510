#pragma once

#include <QtCore/QPointF>
#include <QtWidgets/QFrame>

class QDoubleSpinBox;
class QLabel;
class QSpacerItem;
class QToolButton;

namespace Vtl15 {

class Vtl15CwgCurveEditorView;
class Vtl15ImgrCurve;

// The strip below the voltage-tolerance curve view: the time (s) and voltage (% of the nominal
// voltage) of the selected point in two spin boxes, which move the point within its curve's rules
// when typed into, and the button that resets the curves. It works on the view of the curve
// editor it is a child of and holds no state beyond its widgets. GUI thread.
class Vtl15CwgCurveEditorBar : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgCurveEditorBar(QWidget* parent = nullptr);
    ~Vtl15CwgCurveEditorBar() override;

    // Sets the texts; the bar does not follow language changes by itself.
    void retranslateUi();

    // The normalised point that the values in the boxes stand for, on whole pixels of the plot
    // area; (0, 0) without a selected point of the shown set.
    QPointF readTarget() const;
    // Moves the selected point towards the target within its rules, shows where it landed and
    // repaints the view. Announces nothing.
    void applyTarget(const QPointF& target);

    QLabel* timeLabel() const { return m_timeLabel; }
    QDoubleSpinBox* timeSpinBox() const { return m_timeSpinBox; }
    QLabel* voltageLabel() const { return m_voltageLabel; }
    QDoubleSpinBox* voltageSpinBox() const { return m_voltageSpinBox; }
    QLabel* unitLabel() const { return m_unitLabel; }
    QToolButton* resetButton() const { return m_resetButton; }

signals:
    void signalResetCurve();

public slots:
    // From the view only: the time box takes its range in seconds, with the decimals of the range
    // begin in nanoseconds.
    void slotHorizontalRangeChanged();
    void slotVerticalRangeChanged();
    // Enables the boxes for a point and shows its time and voltage, the time first.
    void slotPointSelected(Vtl15ImgrCurve* pCurve, int iIndex);
    void slotTimeChanged(double dValue);
    void slotValueChanged(double dValue);

private:
    Vtl15CwgCurveEditorView* editorView() const;

    QLabel* m_timeLabel = nullptr;
    QDoubleSpinBox* m_timeSpinBox = nullptr;
    QLabel* m_voltageLabel = nullptr;
    QDoubleSpinBox* m_voltageSpinBox = nullptr;
    QLabel* m_unitLabel = nullptr;
    QSpacerItem* m_spacer = nullptr;
    QToolButton* m_resetButton = nullptr;
};

} // namespace Vtl15
