#pragma once

#include "SimRecordingWriter.h"

#include "Vtl15SmstColumnDescription.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl {

// The aggregate blocks of a simulated recording in the columns the program's import reads them
// in: the model's settings adapter reads the point's recording-configuration file, the import's
// record schema of the model and firmware (record kind 0, the user's aggregation) gives its
// columns, and each block holds one value per column after the header's own, taken
// from the synthetic signal: the R35 family's records and the R26 family's (block headers of
// layout 0). Needs the program's models installed (installProgramModels).
class SimAggregatePayload
{
public:
    // What the import reads the blocks of a recording with: the header layout (5, or 2 below the
    // model's recording-format firmware, for the R91 meters their full-support firmware; 0 for
    // the R26 family) and the record's columns.
    struct Record
    {
        quint8 pqaVersion = 5;
        QVector<Vtl15::Vtl15SmstColumnDescription> columns;
        // The norm's record (record kind 1) of a point recorded against a norm under the newer
        // headers; empty otherwise.
        QVector<Vtl15::Vtl15SmstColumnDescription> normColumns;
        // The record of the additional averaging (record kind 2) that a point recorded against a
        // micro-installation norm keeps beside the norm's under the newer headers; empty
        // otherwise.
        QVector<Vtl15::Vtl15SmstColumnDescription> additionalColumns;
        // Whether the point registers the voltage events of a polyphase system (coded with their
        // phases, and their phase components), which the norm report's statistics count.
        bool perPhaseVoltageEvents = false;
    };

    // The header's scale factors the payload's 16-bit fields are written with (coefficient 0:
    // 10 mV per step, coefficient 1: 1 mA per step), for SimRecordingWriter::Plan.
    static constexpr float kCoefficient0 = 0.01f;
    static constexpr float kCoefficient1 = 0.001f;

    // The record for the point's configuration file (the frame and its CRC) recorded by model at
    // firmware: the separate records of the newer headers, the R35 record (or the OQT-R18's
    // own) under the earlier ones, the R26 record for the R26 family (OQT-R26, OQT-R26K,
    // OQT-R26Kx) at any firmware. No columns, with a warning, when the model has no settings
    // adapter or the file does not read.
    // normName is the norm of the point's NORM.CFG, which a point recorded against a norm is
    // evaluated against (as the import reads it); empty for none.
    static Record record(const QString& model, const QString& firmware,
                         const QByteArray& configurationFile, const QString& normName = QString());

    // Whether model is of the R26 family, whose records and card files are its own.
    static bool isR26Family(const QString& model);

    // The payload of one block over [fromMs, toMs): every column after the leading ones (the
    // first columns of measure types from 230 on, which the block header holds) in its stored
    // type: the phase voltages'
    // least, largest and mean RMS, 5 A on the phase currents, 50 Hz, the fundamental of the
    // harmonics (the phase's RMS, 5 A), the voltages' third harmonic and THD (4.5 % of the
    // fundamental), every interharmonic of the phase voltages and currents (0.5 % of their
    // fundamental), the positive sequence of the balanced voltages (their mean), the active-energy
    // counters EP+ at the block's end (each phase's, their sum on the total), the active power P
    // (also as the drawn power P+, and both of the quarter hour) and the reactive power Q of
    // the phases (their sum on the total), the TDD's pair of no distortion current and the
    // phase's 5 A, 0 for everything else (other orders, flicker, unbalance, the currents' THD,
    // EP-, the generated power P-); the quarter hour's columns hold the quarter hour that ends
    // within the block, and are marked absent in a block within which none ends;
    // floats as float32, 16-bit types as the value over their scale (the coefficient types over
    // kCoefficient0 or kCoefficient1), each element of a 16-bit array the same way (the 10-second
    // frequencies of a 10-minute block), other types as zero bytes.
    static QByteArray payload(const QVector<Vtl15::Vtl15SmstColumnDescription>& columns,
                              const SimRecordingSignal& signal, qint64 fromMs, qint64 toMs);

    // payload bound to the columns, for SimRecordingWriter::Plan.
    static SimRecordingWriter::PqaPayload
    writer(const QVector<Vtl15::Vtl15SmstColumnDescription>& columns);

    // The value of one column over [fromMs, toMs).
    static double value(const Vtl15::Vtl15SmstColumnDescription& column,
                        const SimRecordingSignal& signal, qint64 fromMs, qint64 toMs);
};

} // namespace Vtl
