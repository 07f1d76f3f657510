#pragma once

#include "IOqtRecordingConfigurationData.h"
#include "IPqcFileInterpreter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Entry points of the recording-configuration frames: dispatch by revision, reading, writing and
// frame sizes. A frame is a fixed-size little-endian byte block whose first byte is its revision:
// 5 (1746 bytes), 7 (2000), 8 (2012) or 9 (2022). Interpreter indexes: 0 revision 5, 1 revision 7,
// 2 revision 8, 3 revision 9. Safe to call from several threads at once.
//
// Failures (standard exceptions, never a partly filled result):
//   std::out_of_range "To short data vector!"        empty frame, or shorter than its revision
//   std::out_of_range "map::at"                      unknown revision byte; averaging code or
//                                                    flags-word value outside its table
//   std::out_of_range "No file interpreter for this frame revision."   index not 0-3
//   std::runtime_error "Nullptr in configuration"    frameSize of a null pointer
//   std::invalid_argument "Invalid number for conversion!"   start mode byte not 1-4 (reading)
//   std::invalid_argument "Invalid enum for conversion!"     start mode not 1-4 (writing)

namespace OqtCommunication {

constexpr int kInterpreterIndexV5 = 0;
constexpr int kInterpreterIndexV7 = 1;
constexpr int kInterpreterIndexV8 = 2;
constexpr int kInterpreterIndexV9 = 3;

constexpr std::uint8_t kFrameRevision5 = 5;
constexpr std::uint8_t kFrameRevision7 = 7;
constexpr std::uint8_t kFrameRevision8 = 8;
constexpr std::uint8_t kFrameRevision9 = 9;

constexpr std::size_t kFrameSizeV5Bytes = 1746;
constexpr std::size_t kFrameSizeV7Bytes = 2000;
constexpr std::size_t kFrameSizeV8Bytes = 2012;
constexpr std::size_t kFrameSizeV9Bytes = 2022;

// The interpreter of an index.
std::unique_ptr<IPqcFileInterpreter> createFileInterpreter(int interpreterIndex);

// The interpreter index of a revision byte; std::out_of_range ("map::at") for any other byte.
int interpreterIndexOfRevision(std::uint8_t revision);

// Reads a frame with the interpreter that its first byte names.
std::unique_ptr<IOqtRecordingConfigurationData>
readConfiguration(const std::vector<std::uint8_t>& frame);

// The frame that the interpreter of the index writes from the data (the interpreter's revision,
// not the data's, decides the layout).
std::vector<std::uint8_t> writeConfiguration(const IOqtRecordingConfigurationData& data,
                                             int interpreterIndex);

// A default data object of the interpreter's revision.
std::unique_ptr<IOqtRecordingConfigurationData> createConfiguration(int interpreterIndex);

// The frame size of the data's revision.
std::size_t frameSize(const IOqtRecordingConfigurationData* data);
std::size_t frameSize(const IOqtRecordingConfigurationData& data);

} // namespace OqtCommunication
