#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IcsR26Documents;

// What the sessions of the R26 spoolers reach above the drivers: the settings documents they read
// and fill. The application core installs one at start-up; a spooler built later hands its
// session the documents of its module. Without one a session's settings operations give
// Status_NotFound, as before.
class Vtl15IcsR26SessionLinks
{
public:
    virtual ~Vtl15IcsR26SessionLinks() = default;

    // The documents for the sessions of the module; owned by the links object, which must
    // outlive every session it served. May be called on any thread.
    virtual Vtl15IcsR26Documents* documents(const QString& moduleName) = 0;

    // The installed links (not owned; null uninstalls). Thread-safe.
    static void install(Vtl15IcsR26SessionLinks* links);
    static Vtl15IcsR26SessionLinks* installed();
};

} // namespace Vtl15
