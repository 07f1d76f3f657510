#pragma once

#include "Vtl15IssR26Serializer.h"

#include <QtCore/QStringList>

namespace Vtl15 {

// Codec of a FAT directory path as a list of components: either one of the three special 8-byte
// texts (8 spaces, a backslash and 7 spaces, two dots and 6 spaces), or the components padded
// with spaces and cut to 8 characters, joined by backslashes, in UTF-8. The usual list of an
// absolute path starts with an empty element, which gives a leading backslash:
// "", "DATA", "2024" is "\DATA    \2024    ".
class Vtl15CssR26mgStringList_FAT32PathEntire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kComponentBytes = 8;

    // list must outlive the codec.
    explicit Vtl15CssR26mgStringList_FAT32PathEntire(QStringList* list);
    ~Vtl15CssR26mgStringList_FAT32PathEntire() override;

    // Status_ArgumentInvalid for an empty list.
    Status serialize(QByteArray& output) override;
    // Fewer than 8 bytes: Status_SizeInvalid. A special text becomes the only element, trimmed
    // ("", "\" or ".."); else the text up to the first zero byte split at backslashes, each part
    // trimmed, empty parts kept.
    Status deserialize(const QByteArray& input) override;

private:
    QStringList* m_list = nullptr;
};

} // namespace Vtl15
