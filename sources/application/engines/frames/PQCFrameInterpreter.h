#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {
class Vtl15CmsR35MeasurementPoint;
}

namespace Vtl {

// Converts an R35-family measurement-point record to and from a recording-configuration frame:
// serialize() writes a revision-8 frame (2012 bytes), deserialize() reads a frame of revision 8
// (2012 bytes) or 9 (2022 bytes). It is bound to one record, which it does not own and which must
// outlive it; callers construct it on the stack around one call. Stateless otherwise, so separate
// interpreters may run on separate threads.
//
// Failures are reported as std::out_of_range, the one exception type the callers catch (they then
// fall back to the older layouts); every other failure of the frame layer is passed on as that
// type too, with its text. The status result is Status_Ok whenever the call returns.
class PQCFrameInterpreter
{
public:
    static constexpr int kRevision8FrameBytes = 2012;
    static constexpr int kRevision9FrameBytes = 2022;
    static constexpr unsigned char kWrittenRevision = 8;

    explicit PQCFrameInterpreter(Vtl15::Vtl15CmsR35MeasurementPoint* point);
    PQCFrameInterpreter(const PQCFrameInterpreter&) = delete;
    PQCFrameInterpreter& operator=(const PQCFrameInterpreter&) = delete;
    virtual ~PQCFrameInterpreter();

    // Replaces the output by the revision-8 frame of the bound record; the record is not changed.
    // On failure (a code of the record that the frame cannot carry) the output is unchanged.
    Vtl15::Status serialize(QByteArray& output) const;

    // Replaces the bound record's point number and configuration by the frame's content. A frame
    // whose length is not 2012 or 2022 bytes, or is shorter than its revision byte's layout, or
    // whose revision the frame layer does not know, is refused before any field is read; on any
    // failure the record is left as it was.
    Vtl15::Status deserialize(const QByteArray& input);

private:
    Vtl15::Vtl15CmsR35MeasurementPoint* m_point = nullptr;
};

} // namespace Vtl
