#pragma once

#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The header of one block of an analyzer's aggregate file (PQA), which opens with "AG": one class
// per header layout, reused block after block with setHeader. The bytes are the caller's; a field
// that lies beyond the bytes given reads as 0, so a short header never reads outside them.
class Vtl15ImimPQAHeaderReader
{
public:
    virtual ~Vtl15ImimPQAHeaderReader() = default;

    // The header's bytes (not copied); size is how many of them may be read.
    void setHeader(const uchar* header, quint32 size);
    // Non-zero: isFollowedByMagic answers it instead of testing the bytes.
    void setFollowedByMagic(quint8 answer) { m_followedByMagic = answer; }

    virtual int layoutGeneration() const = 0;
    bool isValid() const { return checkHeader(); }
    // Whether the next block's "AG" follows the header (or the answer set beforehand).
    bool isFollowedByMagic() const { return m_followedByMagic != 0 || testFollowedByMagic(); }
    virtual quint8 version() const;
    virtual quint8 flags() const;
    // The block's start and end over the base time (00:00 UTC of the file's day). A start that is
    // not set, or lies more than 2^28 units before the base, is taken as 5 µs before the end; an
    // end before the start is logged and moves the start onto the end.
    virtual Vtl15CmtDateTimeRange timeRange(Vtl15CmtDateTime base) const = 0;
    virtual int headerLength(int defaultLength = -1) const;
    virtual bool hasListedLength(const QList<quint32>& lengths) const;
    virtual bool isShortAveraging() const { return false; }
    // The common averaging code of the block; 255 when the block has none or an unknown one.
    virtual quint8 averagingPeriod() const { return 255; }
    virtual bool isClockAveraging() const { return true; }
    virtual bool hasAveragingCode() const { return true; }
    virtual int fixedLength() const = 0;
    virtual bool isCode20() const { return false; }
    virtual bool isCode19() const { return false; }
    virtual bool checkHeader() const = 0;

    // What the block loop reads of a header it takes, read in one call.
    struct BlockFields
    {
        Vtl15CmtDateTimeRange range;
        quint8 averaging = 255;
        quint8 flags = 0;
        bool hasAveragingCode = true;
        // Clock-aligned, and neither code 19 nor code 20.
        bool clockAveraging = false;
    };
    // timeRange(base), averagingPeriod, flags, hasAveragingCode, and isClockAveraging without
    // codes 19 and 20, as the single calls give them.
    virtual BlockFields blockFields(Vtl15CmtDateTime base) const;
    // The header's length (headerLength(defaultLength)) when the header is valid and its length
    // is one of lengths; -1 otherwise.
    virtual int listedLength(const QList<quint32>& lengths, int defaultLength) const;

    // The biased 100 µs form of a time: 0x80000000 is the base time, 0xFFFFFFFF not set.
    static Vtl15CmtDateTimeRange biasedRange(Vtl15CmtDateTime base, quint32 start, quint32 end);
    // The averaging code of the common table (accepted codes map to themselves), else 255.
    static quint8 commonAveraging(quint8 code);

protected:
    // The 16-bit word at the header length is "AG".
    virtual bool testFollowedByMagic() const;
    // Little-endian fields of the header; bytes past its end read 0.
    quint8 byteAt(quint32 offset) const { return offset < m_size ? m_header[offset] : 0; }
    quint16 wordAt(quint32 offset) const
    {
        if (quint64(offset) + 2 <= m_size)
            return quint16(m_header[offset] | (m_header[offset + 1] << 8));
        return quint16(byteAt(offset) | (byteAt(offset + 1) << 8));
    }
    quint32 dwordAt(quint32 offset) const
    {
        return quint32(wordAt(offset)) | (quint32(wordAt(offset + 2)) << 16);
    }
    bool startsWithMagic() const;

private:
    const uchar* m_header = nullptr;
    quint32 m_size = 0;
    quint8 m_followedByMagic = 0;
};

} // namespace Vtl15
