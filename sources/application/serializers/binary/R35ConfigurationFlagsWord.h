#pragma once

#include "R35WordFields.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmsR35ConfigurationFlags.h"

#include <QtCore/QVector>

namespace Vtl15 {
namespace R35ConfigurationFlagsWord {

// One field of the configuration-flags word (see R35WordFields::Field).
template <typename Word>
using Field = R35WordFields::Field<Vtl15CmsR35ConfigurationFlags, Word>;

// The layout of one word: the registration-mode codes of its low byte and its other fields.
template <typename Word>
struct Layout
{
    Vtl15CmgMap<RegistrationStandardMode, Word> modes;
    QVector<Field<Word>> fields;
};

// ORs the codes of the record's values into word; false when a value has no code.
template <typename Word>
bool encode(const Layout<Word>& layout, const Vtl15CmsR35ConfigurationFlags& record, Word& word)
{
    const auto mode = layout.modes.constFind(record.en50160());
    if (mode == layout.modes.constEnd())
        return false;
    word |= mode.value();
    return R35WordFields::encode(layout.fields, record, word);
}

// Stores the values of word into record: the registration mode is the first mode, ascending,
// whose code equals the low byte; every other field the first value whose code equals the word
// masked with the field's bits. False when a part of the word has no value; record may then be
// partly written, so decode into a copy.
template <typename Word>
bool decode(const Layout<Word>& layout, Word word, Vtl15CmsR35ConfigurationFlags& record)
{
    bool found = false;
    for (auto it = layout.modes.constBegin(); it != layout.modes.constEnd(); ++it) {
        if (it.value() == (word & 0xFFu)) {
            record.setEn50160(it.key());
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    return R35WordFields::decode(layout.fields, word, record);
}

// The fields both word sizes carry, in the order of their bits, with their codes.
template <typename Word>
QVector<Field<Word>> commonFields(Word npe, Word volP2p, Word powerMode, Word thdRange)
{
    using Flags = Vtl15CmsR35ConfigurationFlags;
    return {
        {[](const Flags& r) { return int(r.aggregateNpe()); },
         [](Flags& r, int v) { r.setAggregateNpe(v != 0); },
         Vtl15CmgMap<int, Word>() << qMakePair(0, Word(0)) << qMakePair(1, npe)},
        {[](const Flags& r) { return int(r.aggregateVolP2P()); },
         [](Flags& r, int v) { r.setAggregateVolP2P(v != 0); },
         Vtl15CmgMap<int, Word>() << qMakePair(0, Word(0)) << qMakePair(1, volP2p)},
        {[](const Flags& r) { return r.methodPower(); },
         [](Flags& r, int v) { r.setMethodPower(v); },
         Vtl15CmgMap<int, Word>() << qMakePair(0, Word(0)) << qMakePair(1, powerMode)},
        {[](const Flags& r) { return r.methodThd(); }, [](Flags& r, int v) { r.setMethodThd(v); },
         Vtl15CmgMap<int, Word>() << qMakePair(0, Word(0)) << qMakePair(1, thdRange)},
    };
}

} // namespace R35ConfigurationFlagsWord
} // namespace Vtl15
