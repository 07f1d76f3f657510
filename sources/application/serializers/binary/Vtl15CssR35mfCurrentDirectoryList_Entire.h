#pragma once

#include "Vtl15CmfR35CurrentDirectoryList.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

// Codec of the directory-list answer of the R35 family: the entry count (8-bit), then count
// entries of 19 bytes each (8.3 name, size, FAT time and date words), as the R26 entries are.
class Vtl15CssR35mfCurrentDirectoryList_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kCountBytes = 1;
    static constexpr int kEntryBytes = 19;
    // The most entries the count byte holds.
    static constexpr int kMaximumEntries = 0xFF;

    // record must outlive the codec.
    explicit Vtl15CssR35mfCurrentDirectoryList_Entire(Vtl15CmfR35CurrentDirectoryList* record);
    ~Vtl15CssR35mfCurrentDirectoryList_Entire() override;

    // A list of more than 255 entries gives Status_ArgumentInvalid (the count byte would lose
    // entries); a failing entry its status. Output unchanged on failure.
    Status serialize(QByteArray& output) override;
    // An input other than 1 + 19 x count bytes gives Status_SizeInvalid; a failing entry its
    // status. The list is replaced only when every entry was read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmfR35CurrentDirectoryList* m_record = nullptr;
};

} // namespace Vtl15
