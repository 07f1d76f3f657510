#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15Status.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The stream of an analyzer's data file as an import reads it: fixed-size pieces made current one
// after the other, with a step back for resynchronising on damaged bytes. One thread.
class Vtl15IeimRawDataFeeder
{
public:
    virtual ~Vtl15IeimRawDataFeeder() = default;

    // Makes the next n bytes current: Status_EndOfFile when fewer are left, Status_Terminated
    // when the import was stopped.
    virtual Status next(quint32 n) = 0;
    // Moves the read position back by n bytes, not below the start.
    virtual void stepBack(quint32 n) = 0;
    // The current bytes; null before the first successful next.
    virtual const uchar* current() const = 0;
    // Start of the UTC day the current bytes belong to.
    virtual Vtl15CmtDateTime currentDay() const = 0;
    // Names of the sources the feeder found nothing in; empty for a plain day-file feeder.
    virtual QStringList list() const = 0;
    // Bytes of the whole input.
    virtual quint64 size() const = 0;

    // For streams of several files, where a piece never spans two of them: whether the current
    // file (after moving on from a used-up one) still holds n + 2 bytes, and n or what is left
    // of the current file when that is less. A stream without file boundaries answers false and
    // n.
    virtual bool canRead(quint32 n)
    {
        Q_UNUSED(n)
        return false;
    }
    virtual quint32 clip(quint32 n) const { return n; }
    // The n bytes at the read position when they are at hand in the current file without
    // reading (canRead(n - 2) then holds for them, and next(n) gives the same bytes); null
    // otherwise. Moves nothing: the position, current() and the progress stay as they were.
    virtual const uchar* peek(quint32 n) const
    {
        Q_UNUSED(n)
        return nullptr;
    }

    // Where a piece lies in a stream of files: the file's index in the stream and the piece's
    // offset in that file.
    struct Place
    {
        int file = -1;
        quint64 offset = 0;
    };
    // For a second pass that reads again only the pieces a first pass over the same files kept,
    // where readsByPlace: the place of the current bytes (false before the first successful
    // next), the bytes reported as progress so far, and readAt, which makes the n bytes at a
    // place current without a report of progress (places in ascending order; Status_Terminated
    // when the import was stopped, Status_OperationInvalid for a stream that cannot be read by
    // place).
    virtual bool readsByPlace() const { return false; }
    virtual bool currentPlace(Place& place) const
    {
        Q_UNUSED(place)
        return false;
    }
    virtual quint64 progressReported() const { return 0; }
    virtual Status readAt(const Place& place, quint32 n)
    {
        Q_UNUSED(place)
        Q_UNUSED(n)
        return Status_OperationInvalid;
    }
    // Where readsByPlace: the size of the file the current bytes lie in (false before the first
    // successful next).
    virtual bool currentFileSize(quint64& size) const
    {
        Q_UNUSED(size)
        return false;
    }
};

} // namespace Vtl15
