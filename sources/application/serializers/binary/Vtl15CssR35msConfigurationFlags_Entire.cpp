#include "Vtl15CssR35msConfigurationFlags_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmsR35ConfigurationFlags.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Word = quint16;

const Vtl15CmgMap<RegistrationStandardMode, quint16> standardModeCodesV1 =
    Vtl15CmgMap<RegistrationStandardMode, quint16>()
    << qMakePair(RegistrationStandardMode::Disabled, quint16(0))
    << qMakePair(RegistrationStandardMode::EN50160, quint16(1))
    << qMakePair(RegistrationStandardMode::Polish, quint16(2))
    << qMakePair(RegistrationStandardMode::GOST, quint16(2));
const Vtl15CmgMap<bool, quint16> aggregateNpeFlagV1 = Vtl15CmgMap<bool, quint16>()
                                                      << qMakePair(false, quint16(0))
                                                      << qMakePair(true, quint16(0x0200));
const Vtl15CmgMap<bool, quint16> aggregateVolP2pFlagV1 = Vtl15CmgMap<bool, quint16>()
                                                         << qMakePair(false, quint16(0))
                                                         << qMakePair(true, quint16(0x0400));
const Vtl15CmgMap<int, quint16> powerModeFlagV1 =
    Vtl15CmgMap<int, quint16>() << qMakePair(0, quint16(0)) << qMakePair(1, quint16(0x0800));
const Vtl15CmgMap<int, quint16> thdRangeFlagV1 =
    Vtl15CmgMap<int, quint16>() << qMakePair(0, quint16(0)) << qMakePair(1, quint16(0x1000));

// ORs the code of key into word; a key without a row fails.
template <typename K> bool addCode(const Vtl15CmgMap<K, Word>& table, K key, Word& word)
{
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return false;
    word |= it.value();
    return true;
}

// The first key, ascending, whose code equals the word masked with the table's bits.
template <typename K> bool keyOf(const Vtl15CmgMap<K, Word>& table, Word word, K& key)
{
    Word mask = 0;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        mask |= it.value();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == (word & mask)) {
            key = it.key();
            return true;
        }
    }
    return false;
}

} // namespace

Vtl15CssR35msConfigurationFlags_Entire::Vtl15CssR35msConfigurationFlags_Entire(
    Vtl15CmsR35ConfigurationFlags* record)
    : m_record(record)
{ }

Vtl15CssR35msConfigurationFlags_Entire::~Vtl15CssR35msConfigurationFlags_Entire() = default;

Status Vtl15CssR35msConfigurationFlags_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Word word = 0;
    const bool ok = addCode(standardModeCodesV1, m_record->en50160(), word) &&
                    addCode(aggregateNpeFlagV1, m_record->aggregateNpe(), word) &&
                    addCode(aggregateVolP2pFlagV1, m_record->aggregateVolP2P(), word) &&
                    addCode(powerModeFlagV1, m_record->methodPower(), word) &&
                    addCode(thdRangeFlagV1, m_record->methodThd(), word);
    if (!ok) {
        qWarning() << "Invalid configuration flags value. Status:"
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }

    QByteArray bytes;
    R35GroupBytes::appendUInt16(bytes, word);
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msConfigurationFlags_Entire::deserialize(const QByteArray& input)
{
    if (input.size() < kSizeBytes) {
        qDebug() << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Word word = 0;
    R35GroupBytes::readUInt16(input, 0, word);
    Vtl15CmsR35ConfigurationFlags read = *m_record;
    bool ok = false;
    // The registration mode is the first key, ascending, whose code equals the low byte.
    for (auto it = standardModeCodesV1.constBegin(); it != standardModeCodesV1.constEnd(); ++it) {
        if (it.value() == (word & 0xFFu)) {
            read.setEn50160(it.key());
            ok = true;
            break;
        }
    }

    bool aggregateNpeFlagV1Key{};
    ok = ok && keyOf(aggregateNpeFlagV1, word, aggregateNpeFlagV1Key);
    if (ok)
        read.setAggregateNpe(aggregateNpeFlagV1Key);
    bool aggregateVolP2pFlagV1Key{};
    ok = ok && keyOf(aggregateVolP2pFlagV1, word, aggregateVolP2pFlagV1Key);
    if (ok)
        read.setAggregateVolP2P(aggregateVolP2pFlagV1Key);
    int powerModeFlagV1Key{};
    ok = ok && keyOf(powerModeFlagV1, word, powerModeFlagV1Key);
    if (ok)
        read.setMethodPower(powerModeFlagV1Key);
    int thdRangeFlagV1Key{};
    ok = ok && keyOf(thdRangeFlagV1, word, thdRangeFlagV1Key);
    if (ok)
        read.setMethodThd(thdRangeFlagV1Key);
    if (!ok) {
        qWarning() << "Invalid configuration flags word:" << word
                   << "Status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
