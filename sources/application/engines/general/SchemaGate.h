#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Two-byte condition of an aggregate schema entry: of kind 3 it lets every value through, or,
// with the option set, only the values from 2 on; other kinds let nothing through.
class SchemaGate
{
public:
    static constexpr quint8 kKindGated = 3;
    static constexpr int kFirstValueWithOption = 2;

    constexpr SchemaGate(quint8 kind, quint8 option)
        : m_kind(kind)
        , m_option(option)
    {
    }

    bool accepts(int x) const;

private:
    quint8 m_kind = 0;
    quint8 m_option = 0;
};

} // namespace Vtl15
