#include "Vtl15CssR35v6msConfigurationFlags_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmsR35ConfigurationFlags.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Word = quint32;

const Vtl15CmgMap<RegistrationStandardMode, quint32> standardModeCodesV6 =
    Vtl15CmgMap<RegistrationStandardMode, quint32>()
    << qMakePair(RegistrationStandardMode::Disabled, quint32(0))
    << qMakePair(RegistrationStandardMode::EN50160, quint32(1))
    << qMakePair(RegistrationStandardMode::Polish, quint32(2))
    << qMakePair(RegistrationStandardMode::GOST, quint32(3));
const Vtl15CmgMap<bool, quint32> aggregateNpeFlagV6 = Vtl15CmgMap<bool, quint32>()
                                                      << qMakePair(false, quint32(0))
                                                      << qMakePair(true, quint32(0x02000000));
const Vtl15CmgMap<bool, quint32> aggregateVolP2pFlagV6 = Vtl15CmgMap<bool, quint32>()
                                                         << qMakePair(false, quint32(0))
                                                         << qMakePair(true, quint32(0x04000000));
const Vtl15CmgMap<int, quint32> powerModeFlagV6 =
    Vtl15CmgMap<int, quint32>() << qMakePair(0, quint32(0)) << qMakePair(1, quint32(0x08000000));
const Vtl15CmgMap<int, quint32> thdRangeFlagV6 =
    Vtl15CmgMap<int, quint32>() << qMakePair(0, quint32(0)) << qMakePair(1, quint32(0x10000000));
const Vtl15CmgMap<bool, quint32> aggregateVolDcP2pFlagV6 = Vtl15CmgMap<bool, quint32>()
                                                           << qMakePair(false, quint32(0))
                                                           << qMakePair(true, quint32(0x20000000));
const Vtl15CmgMap<bool, quint32> phaseToPhaseMinmaxFlagV6 = Vtl15CmgMap<bool, quint32>()
                                                            << qMakePair(false, quint32(0))
                                                            << qMakePair(true, quint32(0x40000000));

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

Vtl15CssR35v6msConfigurationFlags_Entire::Vtl15CssR35v6msConfigurationFlags_Entire(
    Vtl15CmsR35ConfigurationFlags* record)
    : m_record(record)
{ }

Vtl15CssR35v6msConfigurationFlags_Entire::~Vtl15CssR35v6msConfigurationFlags_Entire() = default;

Status Vtl15CssR35v6msConfigurationFlags_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Word word = 0;
    const bool ok = addCode(standardModeCodesV6, m_record->en50160(), word) &&
                    addCode(aggregateNpeFlagV6, m_record->aggregateNpe(), word) &&
                    addCode(aggregateVolP2pFlagV6, m_record->aggregateVolP2P(), word) &&
                    addCode(powerModeFlagV6, m_record->methodPower(), word) &&
                    addCode(thdRangeFlagV6, m_record->methodThd(), word) &&
                    addCode(aggregateVolDcP2pFlagV6, m_record->aggregateVolDcP2P(), word) &&
                    addCode(phaseToPhaseMinmaxFlagV6, m_record->phaseToPhaseMinmaxVoltage(), word);
    if (!ok) {
        qWarning() << "Invalid configuration flags value. Status:"
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    word |= Word(m_record->flagsWord()) << 8;
    QByteArray bytes;
    R35GroupBytes::appendUInt32(bytes, word);
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35v6msConfigurationFlags_Entire::deserialize(const QByteArray& input)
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
    R35GroupBytes::readUInt32(input, 0, word);
    Vtl15CmsR35ConfigurationFlags read = *m_record;
    bool ok = false;
    // The registration mode is the first key, ascending, whose code equals the low byte.
    for (auto it = standardModeCodesV6.constBegin(); it != standardModeCodesV6.constEnd(); ++it) {
        if (it.value() == (word & 0xFFu)) {
            read.setEn50160(it.key());
            ok = true;
            break;
        }
    }
    read.setFlagsWord(quint16((word >> 8) & 0xFFFFu));
    bool aggregateNpeFlagV6Key{};
    ok = ok && keyOf(aggregateNpeFlagV6, word, aggregateNpeFlagV6Key);
    if (ok)
        read.setAggregateNpe(aggregateNpeFlagV6Key);
    bool aggregateVolP2pFlagV6Key{};
    ok = ok && keyOf(aggregateVolP2pFlagV6, word, aggregateVolP2pFlagV6Key);
    if (ok)
        read.setAggregateVolP2P(aggregateVolP2pFlagV6Key);
    int powerModeFlagV6Key{};
    ok = ok && keyOf(powerModeFlagV6, word, powerModeFlagV6Key);
    if (ok)
        read.setMethodPower(powerModeFlagV6Key);
    int thdRangeFlagV6Key{};
    ok = ok && keyOf(thdRangeFlagV6, word, thdRangeFlagV6Key);
    if (ok)
        read.setMethodThd(thdRangeFlagV6Key);
    bool aggregateVolDcP2pFlagV6Key{};
    ok = ok && keyOf(aggregateVolDcP2pFlagV6, word, aggregateVolDcP2pFlagV6Key);
    if (ok)
        read.setAggregateVolDcP2P(aggregateVolDcP2pFlagV6Key);
    bool phaseToPhaseMinmaxFlagV6Key{};
    ok = ok && keyOf(phaseToPhaseMinmaxFlagV6, word, phaseToPhaseMinmaxFlagV6Key);
    if (ok)
        read.setPhaseToPhaseMinmaxVoltage(phaseToPhaseMinmaxFlagV6Key);
    if (!ok) {
        qWarning() << "Invalid configuration flags word:" << word
                   << "Status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
