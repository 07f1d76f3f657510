#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {
namespace R35WordFields {

// One field of a word of switches and small codes: how to read and write it on the record
// (booleans as 0 and 1) and its wire codes, which also give the field's bits.
template <typename Record, typename Word>
struct Field
{
    std::function<int(const Record&)> get;
    std::function<void(Record&, int)> set;
    Vtl15CmgMap<int, Word> codes;
};

// A field of one bit through the record's getter and setter: value 0 is coded 0, value 1 the bit.
template <typename Word, typename Record, typename Value>
Field<Record, Word> bit(Value (Record::*get)() const, void (Record::*set)(Value), Word code)
{
    return {[get](const Record& r) { return int((r.*get)()); },
            [set](Record& r, int v) { (r.*set)(static_cast<Value>(v)); },
            Vtl15CmgMap<int, Word>() << qMakePair(0, Word(0)) << qMakePair(1, code)};
}

// ORs the codes of the record's values into word; false when a value has no code.
template <typename Record, typename Word>
bool encode(const QVector<Field<Record, Word>>& fields, const Record& record, Word& word)
{
    for (const Field<Record, Word>& field : fields) {
        const auto code = field.codes.constFind(field.get(record));
        if (code == field.codes.constEnd())
            return false;
        word |= code.value();
    }
    return true;
}

// Stores into record, field by field, the first value, ascending, whose code equals the word
// masked with the field's bits. False when a field's bits have no value; record may then be
// partly written, so decode into a copy.
template <typename Record, typename Word>
bool decode(const QVector<Field<Record, Word>>& fields, Word word, Record& record)
{
    for (const Field<Record, Word>& field : fields) {
        Word mask = 0;
        for (const Word code : field.codes)
            mask |= code;
        bool found = false;
        for (auto it = field.codes.constBegin(); it != field.codes.constEnd(); ++it) {
            if (it.value() == (word & mask)) {
                field.set(record, it.key());
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace R35WordFields
} // namespace Vtl15
