#pragma once

#include "Vtl15CmaR26DirectoryList.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer payload of an R26 directory list ("FD"): the entry count (16-bit), then
// count entries of 19 bytes each.
class Vtl15CssR26maDirectoryList_Answer final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kCountBytes = 2;
    static constexpr int kEntryBytes = 19;
    // The most entries the count field holds.
    static constexpr int kMaximumEntries = 0xFFFF;

    // record must outlive the codec.
    explicit Vtl15CssR26maDirectoryList_Answer(Vtl15CmaR26DirectoryList* record);
    ~Vtl15CssR26maDirectoryList_Answer() override;

    // A list of more than 65535 entries gives Status_ArgumentInvalid; a failing entry its status.
    // Output unchanged on failure.
    Status serialize(QByteArray& output) override;
    // Fewer than 2 bytes, or a length other than 2 + 19 x count, gives Status_SizeInvalid; a
    // failing entry gives its status. The list is replaced only when every entry was read.
    Status deserialize(const QByteArray& input) override;

    // The entry bytes that a payload starting with received holds after its count: 19 x count.
    // Fewer than 2 bytes received give 0 and, when status is given, Status_SizeInvalid in it.
    static int remainingBytes(const QByteArray& received, Status* status = nullptr);

private:
    Vtl15CmaR26DirectoryList* m_record = nullptr;
};

} // namespace Vtl15
