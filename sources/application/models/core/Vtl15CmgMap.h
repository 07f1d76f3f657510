#pragma once

#include <QtCore/QMap>
#include <QtCore/QPair>

namespace Vtl15 {

// A fixed code table: Qt's ordered map with a virtual destructor and a chaining insertion of
// (key, value) rows, so that a whole table reads as one expression. A repeated key replaces the
// earlier value. It adds no lookup of its own and never throws; what a missing key means is up to
// each table's owner.
template <typename K, typename V>
class Vtl15CmgMap : public QMap<K, V>
{
public:
    Vtl15CmgMap() = default;
    Vtl15CmgMap(const Vtl15CmgMap&) = default;
    Vtl15CmgMap& operator=(const Vtl15CmgMap&) = default;
    virtual ~Vtl15CmgMap() = default;

    Vtl15CmgMap& operator<<(const QPair<K, V>& row)
    {
        this->insert(row.first, row.second);
        return *this;
    }
};

} // namespace Vtl15
