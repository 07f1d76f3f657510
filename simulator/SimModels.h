#pragma once

#include <QtCore/QString>

namespace Vtl15 {
class Vtl15CmgModelDescription;
}

namespace Vtl {

// What the simulator needs to know of each model it plays: the family row of the program's USB
// identity table its serial converter shows up under, a serial number the program's validator
// of that model accepts (the model's first prefix, then four digits), and the firmware and the
// hardware it reports unless told otherwise.
struct SimModel
{
    const char* model;
    // The family name of the program's identity table; null: the receiver, which has no row
    // there.
    const char* usbFamily;
    const char* defaultSerialNumber;
    // The firmware the program's model catalogue treats as current for the model: it reaches
    // every firmware minimum the catalogue gives the model, so every job of the program is
    // offered. Older firmware (the update paths) is asked for with --firmware.
    const char* currentFirmware;
    // The hardware version (one letter, the "HW" of the board text left out) the model reports
    // unless told otherwise. The program's simulator model has a revision with automatic probe
    // recognition and transient thresholds under 150 V, so that the scenarios the program offers
    // for it are taken as offered.
    const char* currentHardware;
};

// The row of a model; the row of "OQT-R35" for a model without one.
const SimModel& simModel(const QString& model);

// The program's description of a model of the R35 and R18 lines (its card layout and
// features), built here without installing the program's modules; null for any other model.
const Vtl15::Vtl15CmgModelDescription* simModelDescription(const QString& model);

} // namespace Vtl
