#pragma once

namespace Vtl15 {

// One pass of the Wi-Fi connector as its thread runs it: find the addresses of the registered
// analyzers reachable over Wi-Fi. The Wi-Fi connector of the link side implements it.
class Vtl15IctWiFiConnector
{
public:
    virtual ~Vtl15IctWiFiConnector() = default;

    // Runs the pass on the calling thread (the connector thread).
    virtual void connectAnalyzers() = 0;
    // Ends a running pass early; called from another thread.
    virtual void cancel() = 0;
};

} // namespace Vtl15
