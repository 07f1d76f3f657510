#pragma once

#include "Vtl15SmstColumnDescription.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15IeaArchiver;

// The column list an import laid an A1 set's records out with, kept beside them ("<set>/c"), and
// the check that the columns a schema builds again from the archive's stored settings lay those
// records out the same way: an archive imported by a build whose schemas gave other columns is
// told apart instead of read in the wrong places. Plain functions of their arguments; any thread.
class A1StoredColumns
{
public:
    // The entry's layout: int32 format version, int32 column count, then per column measure type,
    // channel, int32 value, harmonic order, averaging, uint16 data-type field, int32 A1 set and
    // the value type's flags (little-endian, 15 bytes).
    static constexpr qint32 kFormatVersion = 1;
    static constexpr int kHeadBytes = 8;
    static constexpr int kColumnBytes = 15;
    static constexpr quint8 kCalculatedFlag = 0x01;
    static constexpr quint8 kAlternateFlag = 0x02;

    static QByteArray encode(const QVector<Vtl15SmstColumnDescription>& columns);
    // False for bytes that are not a whole list of this format.
    static bool decode(const QByteArray& bytes, QVector<Vtl15SmstColumnDescription>* columns);

    enum class Agreement {
        // Every set whose records the archive holds is laid out as the columns say.
        Same,
        // A set's stored list differs from the columns of that set (or cannot be read), or, where
        // no list is stored (an archive of an earlier build), its records are not as long as
        // those columns make them.
        Differs
    };
    // For each A1 set the columns name: the stored list against the columns of that set in
    // their order; without a stored list, the length of the records of each storage averaging
    // (the data entry's size over its end keys) against the columns' bytes.
    static Agreement agreement(const Vtl15IeaArchiver& archive,
                               const QVector<Vtl15SmstColumnDescription>& columns);
};

} // namespace Vtl15
