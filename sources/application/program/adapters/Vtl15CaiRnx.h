#pragma once

namespace Vtl15 {

class Vtl15CmdRnxCollectedData;

// Carries what a download controller of the R18 to R82 models collected of its analyzer into the
// import presentation model the data-retrieval screens show, and reads back the points marked
// present there. Stateless: its operations are class operations over the installed import model
// (importPresentationModel); without one they do nothing.
class Vtl15CaiRnx
{
public:
    virtual ~Vtl15CaiRnx() = default;

    // Copies the memory figures and the transfer's progress into the import model: total size,
    // per point quota, fill and data size (never above the total size), progress percent, units
    // and start time. Called from the model's own thread the copy is made at once; from another
    // thread (a controller on a commander's thread) it is posted to the model's thread, so that
    // the model and its signals stay on the thread the screens read them on.
    static void showMemoryInformation(const Vtl15CmdRnxCollectedData& collected);
    // Sets the collected presence flag of points 1 to 4 to the import model's presence flag of
    // the point.
    static void readPointPresence(Vtl15CmdRnxCollectedData& collected);
};

} // namespace Vtl15
