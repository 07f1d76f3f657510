/*
 * Keeps an identifier and an ADC reading for each accessory position and turns identifiers into
 * display names. The vectors get their full size at construction, and the element accessors check
 * the index first, so they need no further size check.
 */
#include "AutomaticAccessoriesInfoDataContainer.h"

#include "Vtl15CmgMap.h"

namespace Vtl {

namespace {

const Vtl15::Vtl15CmgMap<quint8, QString>& accessoryNames()
{
    // Built on the first call and then shared by all records; returning a reference avoids copying
    // the table for each lookup.
    static const auto names = Vtl15::Vtl15CmgMap<quint8, QString>()
        << qMakePair(quint8(0), QStringLiteral("?"))
        << qMakePair(quint8(4), QStringLiteral("K-12A"))
        << qMakePair(quint8(6), QStringLiteral("K-23A"))
        << qMakePair(quint8(10), QStringLiteral("K-34A"))
        << qMakePair(quint8(14), QStringLiteral("K-45A"))
        << qMakePair(quint8(18), QStringLiteral("V-xA"))
        << qMakePair(quint8(20), QStringLiteral("V-xA1"))
        << qMakePair(quint8(22), QStringLiteral("WQ-2A"))
        << qMakePair(quint8(26), QStringLiteral("WQX-3A"))
        << qMakePair(quint8(30), QStringLiteral("V-xA6"));
    return names;
}

} // namespace

// The parentheses matter: they create eight zeros, whereas braces would create the two elements 8
// and 0.
AutomaticAccessoriesInfoDataContainer::AutomaticAccessoriesInfoDataContainer()
    : m_accessoryIds(kPositionCount, 0)
    , m_adcValues(kPositionCount, 0)
{
}

AutomaticAccessoriesInfoDataContainer::~AutomaticAccessoriesInfoDataContainer() = default;

quint8 AutomaticAccessoriesInfoDataContainer::accessoryId(int index) const
{
    return isPosition(index) ? m_accessoryIds.at(index) : 0;
}

void AutomaticAccessoriesInfoDataContainer::setAccessoryId(int index, quint8 id)
{
    if (isPosition(index))
        m_accessoryIds[index] = id;
}

quint16 AutomaticAccessoriesInfoDataContainer::adcValue(int index) const
{
    return isPosition(index) ? m_adcValues.at(index) : 0;
}

void AutomaticAccessoriesInfoDataContainer::setAdcValue(int index, quint16 value)
{
    if (isPosition(index))
        m_adcValues[index] = value;
}

// A position outside the range reads as identifier 0, so index 8 gives "?", while a stored
// identifier 5 gives "Unknown accessory".
QString AutomaticAccessoriesInfoDataContainer::accessoryName(int index) const
{
    return nameOfAccessory(accessoryId(index));
}

QString AutomaticAccessoriesInfoDataContainer::nameOfAccessory(quint8 id)
{
    return accessoryNames().value(id, QStringLiteral("Unknown accessory"));
}

} // namespace Vtl
