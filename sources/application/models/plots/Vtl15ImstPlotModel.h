#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QObject>
#include <QtCore/QPair>

namespace Vtl15 {

// The model behind one curve, bar series or dot cloud of the graph engine: its quantity, the
// extent of its data on the horizontal axis (nanoseconds since the epoch on time axes) and the
// smallest step of that data. A model that replaces its data emits
// signalDataModelAboutToChange with the old extent before and signalDataModelChanged after the
// change. GUI thread.
class Vtl15ImstPlotModel : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15ImstPlotModel(QObject* parent = nullptr);

    virtual Vtl15CmgValueTypeWithUnit valueType() const = 0;
    virtual QPair<qint64, qint64> horizontalRange() const = 0;
    // The extent's second position minus its first unless a model knows better.
    virtual qint64 resolution() const;

    bool quantityType() const { return m_quantityType; }
    // Emits signalQuantityTypeChanged() when the flag changes.
    void setQuantityType(bool quantityType);

signals:
    void signalQuantityTypeChanged();
    void signalDataModelAboutToChange(QPair<qint64, qint64> horizontalRange);
    void signalDataModelChanged();

private:
    bool m_quantityType = false;
};

} // namespace Vtl15
