#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15ImstPhasorPointDataPlotModel.h"

namespace Vtl15 {

// The phasors of the live phasor diagram: one dot per phasor (y its magnitude, x passed through
// to the phasor drawer) and one label per phasor. GUI thread.
class Vtl15CmstLiveModePhasorPlotModel final : public Vtl15ImstPhasorPointDataPlotModel
{
    Q_OBJECT

public:
    explicit Vtl15CmstLiveModePhasorPlotModel(const Vtl15CmgValueTypeWithUnit& valueType,
                                              QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // (0, the largest magnitude rounded up); (0, 0) when no magnitude is positive.
    QPair<qint64, qint64> horizontalRange() const override;
    // Every dot; the arguments are ignored.
    QVector<Vtl15SmgrDot> data(qint64 from, qint64 to, unsigned count) override;
    // (0.0, the largest magnitude, never below 0).
    QPair<double, double> verticalRange() const override;
    QVector<QString> labels() const override;

    // Empty dots: clear().
    void setData(const QVector<Vtl15SmgrDot>& dots);
    void setLabels(const QVector<QString>& labels);
    // No dots; the labels stay.
    void clear();

private:
    // The largest y, starting from 0.0; NaN values are passed over.
    double largestMagnitude() const;

    Vtl15CmgValueTypeWithUnit m_valueType;
    QVector<Vtl15SmgrDot> m_dots;
    QVector<QString> m_labels;
};

} // namespace Vtl15
