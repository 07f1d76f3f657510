#include "PqcFrames.h"

#include "PqcFrameLayout.h"

#include "PqcV5FileInterpreter.h"
#include "PqcV7FileInterpreter.h"
#include "PqcV8FileInterpreter.h"
#include "PqcV9FileInterpreter.h"

#include <iterator>
#include <stdexcept>

namespace OqtCommunication {

namespace {

constexpr char kMissingKeyText[] = "map::at";
constexpr char kTooShortText[] = "To short data vector!";
constexpr char kNoInterpreterText[] = "No file interpreter for this frame revision.";
constexpr char kNullConfigurationText[] = "Nullptr in configuration";

// One row of the revision table: a revision byte and its interpreter index.
struct RevisionRow
{
    std::uint8_t revision;
    int interpreterIndex;
};

// The frame revisions and their interpreters.
constexpr RevisionRow kFrameRevisionIndex[] = {
    {kFrameRevision5, kInterpreterIndexV5},
    {kFrameRevision7, kInterpreterIndexV7},
    {kFrameRevision8, kInterpreterIndexV8},
    {kFrameRevision9, kInterpreterIndexV9},
};

template <typename Interpreter>
std::unique_ptr<IPqcFileInterpreter> makeInterpreter()
{
    return std::make_unique<Interpreter>();
}

using InterpreterFactory = std::unique_ptr<IPqcFileInterpreter> (*)();

// The interpreters, indexed by the interpreter index.
constexpr InterpreterFactory kInterpreterFactories[] = {
    &makeInterpreter<PqcV5FileInterpreter>,
    &makeInterpreter<PqcV7FileInterpreter>,
    &makeInterpreter<PqcV8FileInterpreter>,
    &makeInterpreter<PqcV9FileInterpreter>,
};

} // namespace

std::unique_ptr<IPqcFileInterpreter> createFileInterpreter(int interpreterIndex)
{
    if (interpreterIndex < 0
        || static_cast<std::size_t>(interpreterIndex) >= std::size(kInterpreterFactories))
        throw std::out_of_range(kNoInterpreterText);
    return kInterpreterFactories[interpreterIndex]();
}

int interpreterIndexOfRevision(std::uint8_t revision)
{
    for (const RevisionRow& row : kFrameRevisionIndex) {
        if (row.revision == revision)
            return row.interpreterIndex;
    }
    throw std::out_of_range(kMissingKeyText);
}

std::unique_ptr<IOqtRecordingConfigurationData>
readConfiguration(const std::vector<std::uint8_t>& frame)
{
    if (frame.empty())
        throw std::out_of_range(kTooShortText);
    // The interpreter refuses a frame shorter than its revision's size before reading a field.
    return createFileInterpreter(interpreterIndexOfRevision(frame.front()))->deserialize(frame);
}

std::vector<std::uint8_t> writeConfiguration(const IOqtRecordingConfigurationData& data,
                                             int interpreterIndex)
{
    return createFileInterpreter(interpreterIndex)->serialize(data);
}

std::unique_ptr<IOqtRecordingConfigurationData> createConfiguration(int interpreterIndex)
{
    return createFileInterpreter(interpreterIndex)->createConfigurationData();
}

std::size_t frameSize(const IOqtRecordingConfigurationData* data)
{
    if (!data)
        throw std::runtime_error(kNullConfigurationText);
    return frameSize(*data);
}

std::size_t frameSize(const IOqtRecordingConfigurationData& data)
{
    return frameLayout(interpreterIndexOfRevision(data.revision())).frameSize;
}

} // namespace OqtCommunication
