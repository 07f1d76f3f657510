#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl {

// The norm configuration file of a point folder ("NORM.CFG") as an analyzer keeps it: the norm's
// name and its norm-file XML packed by the program's own norm payload codec, the definition
// written by the program's norm serialiser from the built-in norm of that name. The simulated
// cards hold the low-voltage EN 50160 norm in every point folder, so that a settings read
// against a simulated card fetches a norm the program accepts.
class SimNormFile
{
public:
    // "en50160_lv_pl.xml", the norm the program gives EN 50160 points without a file.
    static QString defaultNormName();

    // The file's bytes for a built-in norm; empty, with a warning, for a name the program has no
    // built-in definition of.
    static QByteArray payload(const QString& normName = defaultNormName());
};

} // namespace Vtl
