#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Norm;
class Vtl15IeaArchiver;

// The norm an archive's recording was evaluated with: its stored definition ("normConfig",
// compressed) read into a norm and brought to the current revision of its family, and the norm's
// file name. Works in the constructor on the caller's objects; on the caller's thread.
class Vtl15CestEN50160PresentationProvider
{
public:
    // name is cleared first and stays empty without a stored norm or with an empty definition;
    // the norm is changed only by a definition that reads cleanly.
    Vtl15CestEN50160PresentationProvider(const Vtl15IeaArchiver& archive, QString& name,
                                         Norm& norm);
    virtual ~Vtl15CestEN50160PresentationProvider() = default;

    // Models whose stored norm is a text header followed by the XML.
    static bool storesHeaderedNorm(const QString& modelName);
};

} // namespace Vtl15
