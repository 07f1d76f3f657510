#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IcgAnalyzerValidator;
class Vtl15ImgAnalyzerFeatures;

// The parts of an installed model that the device-database pages ask for, by module name: null
// when no installed module has the name, or the module has no such part.
const Vtl15IcgAnalyzerValidator* modelValidator(const QString& module);
const Vtl15ImgAnalyzerFeatures* modelFeatures(const QString& module);

} // namespace Vtl15
