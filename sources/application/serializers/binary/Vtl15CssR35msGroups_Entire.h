#pragma once

#include "Vtl15IssR35Serializer.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CmsR35GroupBase;
class Vtl15CmsR35Groups;

// Codec of the group list of an R35 measurement point in layout 1: the groups of
// groupIdentifiers() one after another, each in its kind's size. The later layouts derive from
// it and replace the per-kind hooks and the identifier list.
class Vtl15CssR35msGroups_Entire : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 1042;

    // groups must outlive the codec.
    explicit Vtl15CssR35msGroups_Entire(Vtl15CmsR35Groups* groups);
    ~Vtl15CssR35msGroups_Entire() override;

    // A missing group, or a kind the layout does not carry, gives Status_NotFound; a group whose
    // class does not match its kind Status_NoMatch. Output is only replaced on success.
    Status serialize(QByteArray& output) override;
    // Exactly sizeBytes() bytes, else Status_SizeInvalid before any group is read. Groups are
    // filled in place in list order; after a failure the groups before it keep the new values.
    Status deserialize(const QByteArray& input) override;

    int sizeBytes() const { return m_sizeBytes; }

    // The identifiers of the layout, in wire order.
    virtual QList<int> groupIdentifiers() const;

protected:
    Vtl15CssR35msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes);

    // Per-kind hooks. A writer appends the group's bytes only on Status_Ok; a reader takes the
    // group's bytes at offset and advances offset only on Status_Ok.
    virtual Status writeHarmonics(Vtl15CmsR35GroupBase* group, QByteArray& output);
    virtual Status readHarmonics(Vtl15CmsR35GroupBase* group, const QByteArray& input, int& offset);
    virtual Status writeInterharmonics(Vtl15CmsR35GroupBase* group, QByteArray& output);
    virtual Status readInterharmonics(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                      int& offset);
    // The hooks below are not carried by layout 1: they give Status_NotFound.
    virtual Status writeControlSignal(Vtl15CmsR35GroupBase* group, QByteArray& output);
    virtual Status readControlSignal(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                     int& offset);
    virtual Status writeTemperature(Vtl15CmsR35GroupBase* group, QByteArray& output);
    virtual Status readTemperature(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                   int& offset);
    virtual Status writeTransients(Vtl15CmsR35GroupBase* group, QByteArray& output);
    virtual Status readTransients(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                  int& offset);
    virtual Status writeRVC(Vtl15CmsR35GroupBase* group, QByteArray& output);
    virtual Status readRVC(Vtl15CmsR35GroupBase* group, const QByteArray& input, int& offset);
    virtual Status writeMinMaxMultiple(Vtl15CmsR35GroupBase* group, QByteArray& output, int count);
    virtual Status readMinMaxMultiple(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                      int& offset, int count);
    virtual Status writeMaxMultiple(Vtl15CmsR35GroupBase* group, QByteArray& output, int count);
    virtual Status readMaxMultiple(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                   int& offset, int count);

    // Writes or reads the groups of ids; size is the total the list must have. The written list
    // replaces output.
    Status writeList(const QList<int>& ids, int size, QByteArray& output);
    Status readList(const QList<int>& ids, int size, const QByteArray& input);

    // Debug line "group not supported:" with the kind's text; Status_NotFound.
    static Status unsupported(const Vtl15CmsR35GroupBase* group);

    // Shared form of the hooks: the group must be of class Record (else Status_NoMatch) and is
    // handed to a Codec built from it and the extra arguments, whose image is appended.
    template <typename Record, typename Codec, typename... Args>
    static Status writeWith(Vtl15CmsR35GroupBase* group, QByteArray& output, Args... args)
    {
        auto* record = dynamic_cast<Record*>(group);
        if (record == nullptr)
            return Status_NoMatch;
        return Codec(record, args...).appendTo(output);
    }
    template <typename Record, typename Codec, typename... Args>
    static Status readWith(Vtl15CmsR35GroupBase* group, const QByteArray& input, int& offset,
                           int size, Args... args)
    {
        auto* record = dynamic_cast<Record*>(group);
        if (record == nullptr)
            return Status_NoMatch;
        const Status status = Codec(record, args...).deserialize(input.mid(offset, size));
        if (status == Status_Ok)
            offset += size;
        return status;
    }

    Vtl15CmsR35Groups* groups() const { return m_groups; }

private:
    Status writeGroup(Vtl15CmsR35GroupBase* group, QByteArray& output);
    Status readGroup(Vtl15CmsR35GroupBase* group, const QByteArray& input, int& offset);

    Vtl15CmsR35Groups* m_groups = nullptr;
    int m_sizeBytes = kSizeBytes;
};

} // namespace Vtl15
