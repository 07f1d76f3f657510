/*
 * Holds four independent check marks, one per measure source, and signals when a mark really
 * changes. The single setters, setAll() and setChecked() all store through store(), whose result
 * decides about the signal; copy construction and assignment bypass it and stay silent.
 */
#include "Vtl15CpgAggregationCheck.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Tells the caller whether the field changed, so that storing and the decision to signal stay one
// step.
bool store(bool& field, bool value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

Vtl15CpgAggregationCheck::Vtl15CpgAggregationCheck(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpgAggregationCheck::Vtl15CpgAggregationCheck(const Vtl15CpgAggregationCheck& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

// Silent, unlike copyFrom(): use that one when listeners have to learn of the new marks.
Vtl15CpgAggregationCheck& Vtl15CpgAggregationCheck::operator=(const Vtl15CpgAggregationCheck& other)
{
    m_minimum = other.m_minimum;
    m_average = other.m_average;
    m_maximum = other.m_maximum;
    m_instantaneous = other.m_instantaneous;
    return *this;
}

void Vtl15CpgAggregationCheck::setMinimum(bool checked)
{
    if (store(m_minimum, checked))
        emit signalDataChanged();
}

void Vtl15CpgAggregationCheck::setAverage(bool checked)
{
    if (store(m_average, checked))
        emit signalDataChanged();
}

void Vtl15CpgAggregationCheck::setMaximum(bool checked)
{
    if (store(m_maximum, checked))
        emit signalDataChanged();
}

void Vtl15CpgAggregationCheck::setInstantaneous(bool checked)
{
    if (store(m_instantaneous, checked))
        emit signalDataChanged();
}

// From all marks off, setAll(true, false, true, false) changes two fields and emits one signal;
// the same call again emits none.
void Vtl15CpgAggregationCheck::setAll(bool minimum, bool average, bool maximum, bool instantaneous)
{
    // Bitwise or: every field is stored, the signal comes once.
    const bool changed = store(m_minimum, minimum) | store(m_average, average)
        | store(m_maximum, maximum) | store(m_instantaneous, instantaneous);
    if (changed)
        emit signalDataChanged();
}

// Copying from itself or from an equal object changes no field and so emits nothing.
void Vtl15CpgAggregationCheck::copyFrom(const Vtl15CpgAggregationCheck& other)
{
    setAll(other.m_minimum, other.m_average, other.m_maximum, other.m_instantaneous);
}

bool Vtl15CpgAggregationCheck::isChecked(int source) const
{
    switch (source) {
    case kSourceMinimum: return m_minimum;
    case kSourceMaximum: return m_maximum;
    case kSourceAverage: return m_average;
    case kSourceInstantaneous: return m_instantaneous;
    // An unknown source reads as unchecked, so the result alone does not tell it from a cleared
    // mark.
    default: qWarning() << "Invalid measure source" << source; return false;
    }
}

void Vtl15CpgAggregationCheck::setChecked(int source, bool checked)
{
    // Goes through the single setters, so the signal follows their rule; an unknown source changes
    // nothing.
    switch (source) {
    case kSourceMinimum: setMinimum(checked); break;
    case kSourceMaximum: setMaximum(checked); break;
    case kSourceAverage: setAverage(checked); break;
    case kSourceInstantaneous: setInstantaneous(checked); break;
    default: qWarning() << "Invalid measure source" << source; break;
    }
}

} // namespace Vtl15
