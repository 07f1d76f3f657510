/*
 * Builds the default clamp record and prints a record, both driven by one table of wires and
 * labels. A row added to that table therefore changes what a new record holds and what the log
 * shows.
 */
#include "Vtl15CmsR35ClampsOrientation.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

struct WireLabel
{
    Wire wire;
    const char* label;
};

// The current wires in payload order with their log labels.
constexpr std::array<WireLabel, 4> kWireLabels{{
    {Wire_L1, "clamps I1 inverted:"},
    {Wire_L2, "clamps I2 inverted:"},
    {Wire_L3, "clamps I3 inverted:"},
    {Wire_N, "clamps N  inverted:"},
}};

} // namespace

Vtl15CmsR35ClampsOrientation::Vtl15CmsR35ClampsOrientation()
    : m_inverted(defaultOrientation())
{
}

Vtl15CmsR35ClampsOrientation::~Vtl15CmsR35ClampsOrientation() = default;

const Vtl15CmsR35ClampsOrientation::InvertedMap& Vtl15CmsR35ClampsOrientation::defaultOrientation()
{
    // Built once by the lambda; each new record starts as a copy, so setInverted() on a record
    // leaves the default as it is.
    static const InvertedMap kDefault = [] {
        InvertedMap map;
        for (const auto& row : kWireLabels)
            map.insert(row.wire, false);
        return map;
    }();
    return kDefault;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35ClampsOrientation& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35ClampsOrientation]";
    // Walks the table, not the record: a cleared record still prints four lines, all false.
    for (const auto& row : kWireLabels)
        debug << "\n\t" << row.label << (record.isInverted(row.wire) ? "true" : "false");
    return debug;
}

} // namespace Vtl15
