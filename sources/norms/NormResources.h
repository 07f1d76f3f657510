#pragma once

#include <QtCore/QString>

namespace Norms {

// Registers the built-in norm definitions and the norm catalogue (the resource tree ":/settings/"
// of this library) once per process; safe to call from any thread, any number of times.
void registerNormResources();

// ":/settings/" followed by the file name.
QString builtInNormPath(const QString& fileName);

// The built-in norm catalogue.
QString builtInCataloguePath();

// The file name of the built-in norm whose data a new norm definition holds.
QString defaultNormFileName();

} // namespace Norms
