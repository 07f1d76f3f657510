#pragma once

#include "Vtl15Averaging.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The averaging with which a view asks for an aggregated table, and whether the recording's rows
// are to be merged into that period (true) or the stored rows of that averaging read (false).
class Vtl15SmstAveragingChoice
{
public:
    Vtl15SmstAveragingChoice() = default;
    Vtl15SmstAveragingChoice(quint8 averaging, bool merged)
        : m_averaging(averaging)
        , m_merged(merged ? 1 : 0)
    {
    }
    Vtl15SmstAveragingChoice(Averaging averaging, bool merged)
        : Vtl15SmstAveragingChoice(quint8(averaging), merged)
    {
    }

    quint8 averaging() const { return m_averaging; }
    bool merged() const { return m_merged != 0; }
    // The same flag under the name the minimum-current rule and the reader choice give it: the
    // columns are read by the decorating (merged-period) reader.
    bool decorated() const { return merged(); }

    bool operator==(const Vtl15SmstAveragingChoice& other) const
    {
        return m_averaging == other.m_averaging && m_merged == other.m_merged;
    }

private:
    quint8 m_averaging = 255;
    quint8 m_merged = 0;
};

} // namespace Vtl15
