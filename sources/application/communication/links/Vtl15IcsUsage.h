#pragma once

namespace Vtl15 {

// The settings controller of a model's session, reached through a task spooler's
// settingsController. A device store keeps a link open only when its spooler has one. The
// screens use it without a connected analyzer, on the thread that owns the settings documents.
class Vtl15IcsUsage
{
public:
    virtual ~Vtl15IcsUsage() = default;

    // Fills the edited settings document with the model's default settings: the user's own
    // default-settings file for the model when the program configuration names one and it
    // loads, else the model's built-in defaults.
    virtual void loadDefaultSettings() = 0;
    // The recording data, in bytes per second, that point pointNumber (1 to 4) of settings
    // document documentIndex would produce; 0 when there is no such point.
    virtual double estimateMemoryUsage(int documentIndex, int pointNumber) = 0;
};

} // namespace Vtl15
