#include "Vtl15CpgDateTime.h"

namespace Vtl15 {

Vtl15CpgDateTime::Vtl15CpgDateTime(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpgDateTime::Vtl15CpgDateTime(const QDateTime& value, QObject* parent)
    : Vtl15Ipg(parent)
    , QDateTime(value)
{
}

Vtl15CpgDateTime::Vtl15CpgDateTime(const Vtl15CpgDateTime& other)
    : Vtl15Ipg(other)
    , QDateTime(other)
{
}

Vtl15CpgDateTime& Vtl15CpgDateTime::operator=(const Vtl15CpgDateTime& other)
{
    QDateTime::operator=(other);
    return *this;
}

Vtl15CpgDateTime& Vtl15CpgDateTime::operator=(const QDateTime& value)
{
    QDateTime::operator=(value);
    return *this;
}

bool Vtl15CpgDateTime::setValue(const QDateTime& value)
{
    // QDateTime compares invalid values equal to each other, and values of different time specs
    // by the instant they name; a change of spec or offset alone is still a change for the
    // settings files.
    const QDateTime& current = *this;
    if (current == value && current.timeSpec() == value.timeSpec()
        && current.offsetFromUtc() == value.offsetFromUtc() && current.isNull() == value.isNull())
        return false;
    QDateTime::operator=(value);
    emit signalDataChanged();
    return true;
}

} // namespace Vtl15
