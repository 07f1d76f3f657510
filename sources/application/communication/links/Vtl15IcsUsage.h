#pragma once

namespace Vtl15 {

// The settings controller of a model's session, reached through a task spooler's
// settingsController. A device store keeps a link open only when its spooler has one. The loading
// of the default settings and the memory estimate are added with the sessions.
class Vtl15IcsUsage
{
public:
    virtual ~Vtl15IcsUsage() = default;
};

} // namespace Vtl15
