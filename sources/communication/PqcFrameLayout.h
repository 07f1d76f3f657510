#pragma once

#include "IOqtRecordingConfigurationData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The field layouts of the recording-configuration frames and the codec that the interpreters of
// all revisions share. A layout is a list of fields in key order, each with its byte offset, its
// field type and the functions that encode it from and decode it into a data object.

namespace OqtCommunication {

// The type of a frame field; its size is fieldTypeSize(type).
enum PqcFieldType : std::uint8_t {
    PqcFieldType_VoltageGroup = 0,
    PqcFieldType_CurrentGroup = 1,
    PqcFieldType_MinMaxGroup = 2,
    PqcFieldType_MaxGroup = 3,
    PqcFieldType_HarmonicsGroup = 4,
    PqcFieldType_FlagsOnlyGroup = 5,
    PqcFieldType_MinMaxExtendedGroup = 6,
    PqcFieldType_InterharmonicsGroup = 7,
    PqcFieldType_ControlSignalGroup = 8,
    PqcFieldType_TransientsGroup = 9,
    PqcFieldType_RvcGroup = 10,
    PqcFieldType_FourQuadrantGroup = 11,
    PqcFieldType_FourValueGroup = 12,
    PqcFieldType_PairGroup = 13,
    PqcFieldType_WaveshapeGroup = 14,
    PqcFieldType_TddGroup = 15,
    PqcFieldType_ExtensionGroup = 16,
    PqcFieldType_Byte = 17,
    PqcFieldType_UInt16 = 18,
    PqcFieldType_UInt32 = 19,
    PqcFieldType_Float = 20,
    PqcFieldType_Text = 21,
    PqcFieldType_DateTime = 22
};

// Bytes of a field of the type code; std::out_of_range ("map::at") for a code without a type.
std::size_t fieldTypeSize(int typeCode);

// Writes one field at out; revision is the writing interpreter's revision (field 0 writes it).
using PqcFieldEncoder = void (*)(const IOqtRecordingConfigurationData& data, std::uint8_t revision,
                                 std::uint8_t* out);
// Reads one field from in into the data.
using PqcFieldDecoder = void (*)(const std::uint8_t* in, IOqtRecordingConfigurationData& data);

// One field of a layout: its key, byte offset, type and codec.
struct PqcFieldRow
{
    int key;
    std::size_t offset;
    PqcFieldType type;
    PqcFieldEncoder encode;
    PqcFieldDecoder decode;
};

// The fields of one revision: up to two runs of rows (the older revisions share a head of rows
// with the newer ones and add a tail of their own).
struct PqcFrameLayout
{
    std::uint8_t revision;
    std::size_t frameSize;
    const PqcFieldRow* head;
    std::size_t headCount;
    const PqcFieldRow* tail;
    std::size_t tailCount;

    std::size_t fieldCount() const { return headCount + tailCount; }
    const PqcFieldRow& field(std::size_t index) const
    {
        return index < headCount ? head[index] : tail[index - headCount];
    }
};

// The layout of an interpreter index (0 revision 5, 1 revision 7, 2 revision 8, 3 revision 9);
// std::out_of_range ("No file interpreter for this frame revision.") for any other index.
const PqcFrameLayout& frameLayout(int interpreterIndex);

// The frame of the layout's revision written from the data.
std::vector<std::uint8_t> writeFrame(const PqcFrameLayout& layout,
                                     const IOqtRecordingConfigurationData& data);

// A new data object read from the frame with the layout. A frame shorter than the layout throws
// std::out_of_range ("To short data vector!") before any field is read.
std::unique_ptr<IOqtRecordingConfigurationData> readFrame(const PqcFrameLayout& layout,
                                                          const std::vector<std::uint8_t>& frame);

} // namespace OqtCommunication
