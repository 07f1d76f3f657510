#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QPair>
#include <QtCore/QSharedPointer>
#include <QtGui/QColor>

namespace VtlTest {

// A waveform with fixed bounds and an optional display information of a given measure type
// (0 voltage, 1 current; shown in the quantity's own unit), for the range and graph tests.
class FakeWaveform : public Vtl15::Vtl15ImgrWaveform
{
public:
    explicit FakeWaveform(double low = 0.0, double high = 1.0, qint64 begin = 0, qint64 end = 1)
        : m_bounds(Vtl15::Vtl15CmgrPoint(begin, low), Vtl15::Vtl15CmgrPoint(end, high))
    {
    }

    // Gives the waveform an information of the measure type, named name.
    FakeWaveform& withInfo(quint8 measureType, const QString& name = QString())
    {
        setWaveformInfo(info(measureType, name));
        return *this;
    }

    static QSharedPointer<Vtl15::Vtl15CpcWaveformInfo> info(quint8 measureType,
                                                            const QString& name = QString())
    {
        const Vtl15::Vtl15CmgValueTypeWithUnit valueType(
            Vtl15::Vtl15CmgValueType(measureType, 1, 0), Vtl15::undefinedAveraging, 0);
        return QSharedPointer<Vtl15::Vtl15CpcWaveformInfo>::create(valueType, true, Qt::red, 1, 1,
                                                                   name);
    }

    void paint(QPainter*, const Vtl15::Vtl15CegrCoordinateMatrix&, int, int, int, int,
               bool) override
    {
    }
    Vtl15::Vtl15CmgrRect bounds() const override { return m_bounds; }
    int quantityType() const override { return 0; }

    void setBounds(double low, double high)
    {
        m_bounds.setTop(low);
        m_bounds.setBottom(high);
    }
    void setHorizontal(qint64 begin, qint64 end)
    {
        m_bounds.setLeft(begin);
        m_bounds.setRight(end);
    }

private:
    Vtl15::Vtl15CmgrRect m_bounds;
};

} // namespace VtlTest
