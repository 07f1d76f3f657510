#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class OqtMeterRecordingConfiguration;

// Codec of the point body of the R35 point images in layout 1 (1222 bytes): name, nominal values,
// clamps, transducers, averaging, hystereses, start mode, registration intervals, pretriggers,
// flags and groups. The later layouts derive from it and replace the hooks that differ.
class Vtl15CssR35msPoint_Entire : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 1222;
    static constexpr int kNameWidthBytes = 32;

    // configuration must outlive the codec.
    explicit Vtl15CssR35msPoint_Entire(OqtMeterRecordingConfiguration* configuration);
    ~Vtl15CssR35msPoint_Entire() override;

    // The sections in wire order; the first failing section's status ends it (a value without a
    // code gives Status_ArgumentInvalid). Output is only replaced by a complete body.
    Status serialize(QByteArray& output) override;
    // Exactly size() bytes, else Status_SizeInvalid. Each value goes into the configuration as
    // soon as it is decoded, so after a failure the sections before it keep their new values.
    Status deserialize(const QByteArray& input) override;

    // The body's fixed length in bytes.
    virtual int size() const;

protected:
    // Section hooks of the layouts. A writer appends only on Status_Ok; a reader takes its bytes
    // at offset and advances offset only on Status_Ok.
    virtual Status writeName(QByteArray& output);
    virtual Status readName(const QByteArray& input, int& offset);
    virtual Status writeRegistrationIntervals(QByteArray& output);
    virtual Status readRegistrationIntervals(const QByteArray& input, int& offset);
    virtual Status writeConfigurationFlags(QByteArray& output);
    virtual Status readConfigurationFlags(const QByteArray& input, int& offset);
    // Layout 1 carries neither current zeroing nor a harmonics code: these write and read nothing.
    virtual Status writeCurrentZeroing(QByteArray& output);
    virtual Status readCurrentZeroing(const QByteArray& input, int& offset);
    virtual Status writeHarmonics(QByteArray& output);
    virtual Status readHarmonics(const QByteArray& input, int& offset);
    virtual Status writeGroups(QByteArray& output);
    virtual Status readGroups(const QByteArray& input, int& offset);

    // Shared forms of the hooks, parameterised by what the layouts change.
    Status writeNameOfWidth(QByteArray& output, int widthBytes);
    Status readNameOfWidth(const QByteArray& input, int& offset, int widthBytes);
    Status writeZeroing(QByteArray& output);
    Status readZeroing(const QByteArray& input, int& offset);
    Status writeHarmonicsCode(QByteArray& output);
    Status readHarmonicsCode(const QByteArray& input, int& offset);
    // The 32-bit configuration-flags word of the wide-name layouts.
    Status writeWideFlags(QByteArray& output);
    Status readWideFlags(const QByteArray& input, int& offset);
    // Passes over the four registration intervals, leaving the configuration's as they are.
    static Status skipRegistrationIntervals(const QByteArray& input, int& offset);

    // Appends the image of the bound configuration's part, written by a Codec built from it.
    template <typename Codec, typename Record>
    static Status writeWith(Record* record, QByteArray& output)
    {
        return Codec(record).appendTo(output);
    }
    // Codec reads exactly size bytes at offset into record; offset advances on success.
    template <typename Codec, typename Record>
    static Status readWith(Record* record, const QByteArray& input, int& offset, int size)
    {
        if (offset < 0 || size > input.size() - offset)
            return Status_SizeInvalid;
        const Status status = Codec(record).deserialize(input.mid(offset, size));
        if (status == Status_Ok)
            offset += size;
        return status;
    }

    OqtMeterRecordingConfiguration* configuration() const { return m_configuration; }

private:
    Status writeFixedHead(QByteArray& output);
    Status readFixedHead(const QByteArray& input, int& offset);
    Status writePretriggers(QByteArray& output);
    Status readPretriggers(const QByteArray& input, int& offset);

    OqtMeterRecordingConfiguration* m_configuration = nullptr;
};

} // namespace Vtl15
