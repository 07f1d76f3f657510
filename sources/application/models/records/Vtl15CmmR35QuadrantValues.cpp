/*
 * Stores the values as a map per column, keyed by parameter. The permitted parameters are not kept
 * in the record but asked of R35LiveFeatures on each call. clear fills the columns with the set in
 * force at that moment, whereas value and setValue check against the set in force when they run,
 * so a change of set alters what they accept while the stored entries stay until the next clear.
 */
#include "Vtl15CmmR35QuadrantValues.h"

#include "R35LiveFeatures.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kFullSetLast = 23;

const QList<int>& reducedParameters()
{
    static const QList<int> list = {14, 15, 16, 17, 18, 19, 20, 21};
    return list;
}

const QList<int>& fullParameters()
{
    static const QList<int> list = [] {
        QList<int> all;
        for (int parameter = 0; parameter <= kFullSetLast; ++parameter)
            all.append(parameter);
        return all;
    }();
    return list;
}

// Uses the float rule instead of the maps' own ==, under which two undelivered values would differ
// because not-a-number never equals itself.
bool equalMaps(const QMap<int, float>& a, const QMap<int, float>& b)
{
    if (a.size() != b.size())
        return false;
    // QMap iterates in ascending key order and the sizes are equal, so walking in step pairs
    // matching keys and second cannot pass its end.
    for (auto first = a.constBegin(), second = b.constBegin(); first != a.constEnd();
         ++first, ++second) {
        if (first.key() != second.key()
            || !Vtl15CegcR35Float::isEqual(first.value(), second.value()))
            return false;
    }
    return true;
}

} // namespace

QList<int> Vtl15CmmR35QuadrantValues::parameters()
{
    return R35LiveFeatures::reducedQuadrantSet() ? reducedParameters() : fullParameters();
}

QList<int> Vtl15CmmR35QuadrantValues::columns()
{
    return {0, 1, 2, 7};
}

Vtl15CmmR35QuadrantValues::Vtl15CmmR35QuadrantValues()
{
    clear();
}

Vtl15CmmR35QuadrantValues::~Vtl15CmmR35QuadrantValues() = default;

bool Vtl15CmmR35QuadrantValues::isPosition(int parameter, int column)
{
    return parameters().contains(parameter) && columns().contains(column);
}

float Vtl15CmmR35QuadrantValues::value(int parameter, int column) const
{
    if (!isPosition(parameter, column))
        return 0.0f;
    // A position can be valid yet not stored: in a record built under the reduced set, parameter 3
    // reads 0.0 once the full set is in force, not not-a-number.
    return m_values.value(column).value(parameter, 0.0f);
}

void Vtl15CmmR35QuadrantValues::setValue(int parameter, int column, float value)
{
    if (!isPosition(parameter, column)) {
        qWarning() << "Wrong position";
        return;
    }
    // This can add an entry as well as replace one, if the set has grown since the last clear.
    m_values[column].insert(parameter, value);
}

// Counts stored entries, not the set in force: 4 columns of 24 give 96 after clear under the full
// set, and 4 of 8 give 32 under the reduced one.
int Vtl15CmmR35QuadrantValues::size() const
{
    int count = 0;
    for (const QMap<int, float>& column : m_values)
        count += column.size();
    return count;
}

void Vtl15CmmR35QuadrantValues::clear()
{
    m_values.clear();
    const QList<int> set = parameters();
    for (int column : columns()) {
        // operator[] creates the column's empty map on first use.
        QMap<int, float>& values = m_values[column];
        for (int parameter : set)
            values.insert(parameter, invalidFloat());
    }
}

bool operator==(const Vtl15CmmR35QuadrantValues& a, const Vtl15CmmR35QuadrantValues& b)
{
    // Records built under different sets hold the same columns, so they are told apart by
    // equalMaps, not here.
    if (a.m_values.keys() != b.m_values.keys())
        return false;
    for (auto it = a.m_values.constBegin(); it != a.m_values.constEnd(); ++it) {
        if (!equalMaps(it.value(), b.m_values.value(it.key())))
            return false;
    }
    return true;
}

QDebug operator<<(QDebug debug, const Vtl15CmmR35QuadrantValues& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmmR35QuadrantValues]"
                              << "\n\tquadrant:    ";
    for (int column : Vtl15CmmR35QuadrantValues::columns()) {
        // Walks the set in force, not the stored keys: a stored parameter outside it is not
        // printed, and one not stored prints as zero.
        for (int parameter : Vtl15CmmR35QuadrantValues::parameters())
            debug << QStringLiteral("Quadrant %1, paramater %2 = %3 ")
                         .arg(column)
                         .arg(parameter)
                         .arg(double(record.value(parameter, column)), 0, 'f');
    }
    return debug;
}

} // namespace Vtl15
