#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QDateTime>

namespace Vtl15 {

// An observable date-time value of a settings group; it is a QDateTime, so readers use it as one.
class Vtl15CpgDateTime : public Vtl15Ipg, public QDateTime
{
    Q_OBJECT

public:
    // A null date-time.
    explicit Vtl15CpgDateTime(QObject* parent = nullptr);
    explicit Vtl15CpgDateTime(const QDateTime& value, QObject* parent = nullptr);
    Vtl15CpgDateTime(const Vtl15CpgDateTime& other);
    ~Vtl15CpgDateTime() override = default;

    // Copy the date-time without a signal.
    Vtl15CpgDateTime& operator=(const Vtl15CpgDateTime& other);
    Vtl15CpgDateTime& operator=(const QDateTime& value);

    const QDateTime& value() const { return *this; }
    // Stores the value and emits signalDataChanged() when it differs from the present one;
    // returns whether it changed. Two invalid date-times count as equal.
    bool setValue(const QDateTime& value);
};

} // namespace Vtl15
