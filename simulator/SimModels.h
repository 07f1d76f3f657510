#pragma once

#include <QtCore/QString>

namespace Vtl {

// What the simulator needs to know of each model it plays: the family row of the program's USB
// identity table its serial converter shows up under, and a serial number the program's
// validator of that model accepts (the model's first prefix, then four digits).
struct SimModel
{
    const char* model;
    // The family name of the program's identity table; null: the receiver, which has no row
    // there.
    const char* usbFamily;
    const char* defaultSerialNumber;
};

// The row of a model; the row of "OQT-R35" for a model without one.
const SimModel& simModel(const QString& model);

} // namespace Vtl
