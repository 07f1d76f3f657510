/*
 * Answers availability questions from one value type and a fixed list of instants, so a test
 * decides beforehand which waveforms seem to exist and can afterwards read how often the source
 * was opened and closed.
 */
#pragma once

#include "Vtl15IestWaveformReader.h"

#include <QtCore/QList>
#include <QtCore/QPair>

namespace VtlTest {

// A waveform reader that has waveforms of one value type at the listed instants, and counts
// what it was asked. open() answers the status given. Header-only.
class FakeWaveformSource final : public Vtl15::Vtl15IestWaveformReader
{
public:
    FakeWaveformSource(const Vtl15::Vtl15CmgValueType& valueType,
                       const QList<Vtl15::Vtl15CmtDateTime>& times,
                       Vtl15::Status openStatus = Vtl15::Status_Ok)
        : m_valueType(valueType)
        , m_times(times)
        , m_openStatus(openStatus)
    {
    }

    Vtl15::Status open() override
    {
        // Counted before the status goes back, so a refused open counts too.
        ++opened;
        return m_openStatus;
    }
    Vtl15::Status close() override
    {
        ++closed;
        return Vtl15::Status_Ok;
    }
    bool isAvailable(const Vtl15::Vtl15CmgValueType& valueType, Vtl15::Vtl15CmtDateTime t) override
    {
        // Both must match: with the instants t1 and t2 listed, t1 of another value type is not
        // available, and neither is an instant between the two.
        return valueType == m_valueType && m_times.contains(t);
    }
    Vtl15::Vtl15SmgrDots read(const Vtl15::Vtl15CmgValueType&, Vtl15::Vtl15CmtDateTime,
                              bool) override
    {
        // No dots are handed out, not even for an instant that isAvailable() confirms.
        return {};
    }
    const QVector<Vtl15::Vtl15CmgValueType>& auxiliaryValueTypes() const override { return m_none; }
    const QVector<Vtl15::Vtl15CmgValueType>& valueTypes() const override { return m_none; }

    int opened = 0;
    int closed = 0;

private:
    Vtl15::Vtl15CmgValueType m_valueType;
    QList<Vtl15::Vtl15CmtDateTime> m_times;
    Vtl15::Status m_openStatus = Vtl15::Status_Ok;
    QVector<Vtl15::Vtl15CmgValueType> m_none;
};

} // namespace VtlTest
