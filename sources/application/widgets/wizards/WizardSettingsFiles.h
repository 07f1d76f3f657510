#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {
namespace wizards {

// The settings files the wizard reads and writes (its backup, the scenarios, the standard
// recordings, the saved configuration), in the analyzer configuration format of the installed
// models.
//
// Reads the whole file into a document of its own first: the codec fits each value to the model
// of the document it reads into, so a file of another model read straight into the edited
// document would lose values. The document then takes every setting over and signals the change;
// it keeps its current point and what it holds of the connected analyzer. Status_Ok, or the
// reading or parsing status with the document as it was.
Vtl15::Status readWizardSettings(Vtl15::Vtl15Cps& document, const QString& path);
// Writes through QSaveFile; the writing status.
Vtl15::Status writeWizardSettings(Vtl15::Vtl15Cps& document, const QString& path);

} // namespace wizards
} // namespace Vtl
