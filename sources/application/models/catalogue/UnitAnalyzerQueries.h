#pragma once

#include "Vtl15AnalyzerType.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15ImgAnalyzerFeatures;

// The per-model questions of the screens and the application core, answered from the installed
// models of the program's module factory (their descriptions and analyzer specifications), so
// that no caller keeps a list of models. Ask after the models are installed, from any thread.

// The analyzer specification of the installed model of that module name; null without one.
const Vtl15ImgAnalyzerFeatures* unitAnalyzerSpecs(const QString& moduleName);
// The analyzer specification of the first installed model (installation order) of that analyzer
// type; null when none has it. R18p, R35m and R69p carry the types of R18, R35 and R69.
const Vtl15ImgAnalyzerFeatures* unitAnalyzerSpecs(AnalyzerType type);

// The analyzer type of the installed model of that module name; AnalyzerType_Unknown without one.
AnalyzerType unitAnalyzerType(const QString& moduleName);

// The Linux-meter flag of a model's specification (the R57 family: OQT-R57, HQZ-R57, DVX-R91 with
// DVX-R91-PS, JMV-R91); false without an installed model.
bool unitAnalyzerSpecsQuery(const QString& moduleName);
bool unitAnalyzerSpecsQuery(AnalyzerType type);
// unitAnalyzerSpecsQuery of the present unit's module: its live-mode title leaves the point
// number out, its card is not reached by the data removal dialog and its settings screen is
// disabled.
bool presentUnitAnalyzerSpecsQuery();

// The present unit is connected with its access code and its firmware reaches the minimum its
// model's specification gives for the feature (an Vtl15ImgAnalyzerFeatures::Firmware code),
// compared as numbers; "9.99" is never reached. False without an installed model.
bool presentUnitFirmwareReaches(int feature);

// The present unit is connected with its access code and its model's minimum for the phase angles
// of the live harmonics, read as a version number, is not above the unit's firmware read the same
// way. Unlike presentUnitFirmwareReaches no prefix is skipped: a text that does not begin with a
// number (the R26 family's "FW9.99") reads as the empty version, which is below every other, so
// that family always passes. False without an installed model.
bool presentUnitHasHarmonicAnglesFirmware();

} // namespace Vtl15
