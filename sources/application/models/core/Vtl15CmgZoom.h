#pragma once

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The zoom steps of a scale control of the graphs, from the first (largest) step to the last,
// with the current value and the index of the current step. The value may lie between steps.
class Vtl15CmgZoom
{
public:
    // Steps [0], value 0, index 0.
    Vtl15CmgZoom();
    // Value first, index 0, steps built by setSteps(first, last, factor).
    Vtl15CmgZoom(qint64 first, qint64 last, double factor);
    Vtl15CmgZoom(const Vtl15CmgZoom&) = default;
    Vtl15CmgZoom& operator=(const Vtl15CmgZoom&) = default;
    virtual ~Vtl15CmgZoom();

    // Steps from first down towards last, each the previous times factor (rounded, halves up),
    // always ending with last; [first] (or [0] for first <= 0) unless both are positive,
    // last < first and 0 < factor < 1. Value and index are left as they are.
    void setSteps(qint64 first, qint64 last, double factor);
    const QVector<qint64>& steps() const { return m_steps; }

    // The index, or 0 when it is negative.
    int stepIndex() const { return m_index < 0 ? 0 : m_index; }
    // The current value, or 0 when it is negative.
    qint64 value() const { return m_value < 0 ? 0 : m_value; }
    int lastStepIndex() const;
    qint64 lastStepValue() const;

    // Moves to the next (previous) step unless the value already lies beyond the current step
    // in the other direction, then takes that step's value; returns the current value. Nothing
    // changes while the index addresses no step.
    qint64 stepUp();
    qint64 stepDown();
    void toLastStep();
    void toFirstStep();
    // Ignored outside the steps.
    void setStepIndex(int index);
    // Values of 0 or less are ignored; otherwise the value is taken and the nearest step (the
    // first of equally near ones) becomes current.
    void setValue(qint64 value);

private:
    bool hasStepAtIndex() const { return m_index >= 0 && m_index < m_steps.size(); }

    QVector<qint64> m_steps;
    qint64 m_value = 0;
    int m_index = 0;
};

} // namespace Vtl15
