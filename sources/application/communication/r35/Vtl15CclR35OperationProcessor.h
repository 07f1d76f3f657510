#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmlR35.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15Imo.h"
#include "Vtl15Status.h"
#include "Vtl15Wire.h"

#include <QtCore/QDebug>
#include <QtCore/QList>
#include <QtCore/QMutex>

#include <functional>

namespace Vtl15 {

class Vtl15IetR35Processor;
class Vtl15ItgR35;

// Turns one live operation of an R35-family analyzer into its telegrams and copies the answers
// into a point-data list. A plain object of the live handler; runs on the operation's thread,
// while resetLiveMode may come from any thread.
class Vtl15CclR35OperationProcessor
{
public:
    using Method = Status (Vtl15CclR35OperationProcessor::*)(Vtl15Imo&, Vtl15CmlR35&);
    // Decides whether a live operation may run: Status_NotConnected unless a unit with an access
    // code is present. The standard check asks the transfer units.
    using ConnectionCheck = std::function<bool()>;

    // processor: the exchange, not owned; null takes the standard one.
    explicit Vtl15CclR35OperationProcessor(Vtl15IetR35Processor* processor = nullptr);
    virtual ~Vtl15CclR35OperationProcessor() = default;

    // Runs the operation on the point data; every failure empties them. tookReset, when given,
    // tells whether a pending reset was applied to data, so that a caller that drops the data of
    // a failed run still empties the ones it keeps.
    Status process(Vtl15Imo& operation, Vtl15CmlR35& data, bool* tookReset = nullptr);
    // The two halves of an operation for an exchange that carries many operations at once (the
    // batch packet). composeRequests appends the operation's requests, in the order in which
    // collectAnswers reads their answers: Status_ArgumentInvalid for a kind without requests or
    // an operation whose arguments are refused (then nothing is appended). collectAnswers reads
    // the answers from index on, moving it past them, into the point data, with the pending reset
    // and the clearing on failure of process; a missing answer or one of another type gives
    // Status_ArgumentInvalid or Status_NoMatch, an answer with an error code other than Ok
    // Status_OperationError.
    Status composeRequests(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    Status collectAnswers(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& answers, int& index,
                          Vtl15CmlR35& data, bool* tookReset = nullptr);
    // The point data are cleared before the next operation (or after the running one).
    void resetLiveMode();
    void setConnectionCheck(ConnectionCheck check) { m_connected = std::move(check); }

    virtual Status timePlot(Vtl15Imo& operation, Vtl15CmlR35& data);
    virtual Status measurements(Vtl15Imo& operation, Vtl15CmlR35& data);
    // One container: the model's status requests, whose first answers takeAnalyzerStatus reads,
    // then the analyzer information.
    virtual Status analyzerStatus(Vtl15Imo& operation, Vtl15CmlR35& data);
    // The requests of the status container: the R35 status and the information telegram.
    virtual Vtl15CmoR35TelegramList analyzerStatusRequests() const;
    // The status answer at index (moved on past it) into the point data: Status_ArgumentInvalid
    // for a missing answer, one of another type ("invalid telelegram type") or with another
    // error code than Ok.
    virtual Status takeAnalyzerStatus(const Vtl15CmoR35TelegramList& answers, Vtl15CmlR35& data,
                                      int& index);
    // Two periods of the wires' voltages (and currents when asked), one byte per sample at
    // half rate for resolution 1, two bytes for resolution 3; another resolution is refused.
    virtual Status waveforms(Vtl15Imo& operation, Vtl15CmlR35& data);
    // The aggregate values, the phasor and, from the model's installation-check firmware on, the
    // installation check, each in an exchange of its own.
    virtual Status phasor(Vtl15Imo& operation, Vtl15CmlR35& data);
    virtual Status harmonics(Vtl15Imo& operation, Vtl15CmlR35& data);
    virtual Status interharmonics(Vtl15Imo& operation, Vtl15CmlR35& data);

    // The harmonic quantities asked for: preset 0 voltage and current harmonics with the three
    // angles from the model's harmonics firmware on (31), else without the voltage and current
    // angles (19); preset 1 the three angles and the active and reactive power harmonics (124),
    // else without the voltage and current angles (112); interharmonics 387.
    virtual int voltageCurrentHarmonicsQuantities() const;
    virtual int powerHarmonicsQuantities() const;
    virtual int interharmonicsQuantities() const;
    // The firmware from which the present unit's model gives the angles of each harmonic, from
    // the model's features ("1.31" for the R35, "9.99" never for the R18); the R35's without a
    // model the catalogue knows.
    virtual QString harmonicsFirmware() const;
    // The firmware from which the present unit's model checks its installation, from the model's
    // features ("1.20" for the R35, "0.00" always for the R18); the R35's without a known model.
    virtual QString installationCheckFirmware() const;
    // The present unit's firmware text; a test gives its own.
    void setFirmwareSource(std::function<QString()> source) { m_firmware = std::move(source); }
    // Firmware versions compared part by part as numbers ("1.100" is above "1.31"); false when
    // either text is no version.
    static bool firmwareAtLeast(const QString& firmware, const QString& version);

    // Every wire of the flags, in the order L1, L2, L3, N.
    static QList<Wire> wiresOf(Wires wires);
    // The kinds of the method table.
    static QList<Vtl15Imo::Operation> operations();

protected:
    // Whether a unit with an access code is present, by the connection check.
    bool isConnected() const { return m_connected && m_connected(); }
    // The status answer of type Answer at index into the point data (see takeAnalyzerStatus).
    template <typename Answer>
    static Status takeStatusAnswer(const Vtl15CmoR35TelegramList& answers, Vtl15CmlR35& data,
                                   int& index);
    // Each telegram by itself, in order; the first failure ends the run.
    Status exchange(const QList<Vtl15ItgR35*>& telegrams);
    // The operation's requests, each exchanged by itself, then their answers into the data.
    Status run(Vtl15Imo& operation, Vtl15CmlR35& data);

private:
    using Compose = Status (Vtl15CclR35OperationProcessor::*)(const Vtl15Imo&,
                                                              Vtl15CmoR35TelegramList&);
    using Collect = Status (Vtl15CclR35OperationProcessor::*)(Vtl15Imo&,
                                                              const Vtl15CmoR35TelegramList&, int&,
                                                              Vtl15CmlR35&);
    struct Halves
    {
        Compose compose = nullptr;
        Collect collect = nullptr;
    };
    // The halves of each kind of the method table.
    static const Vtl15CmgMap<Vtl15Imo::Operation, Halves>& halves();

    Status composeWaveforms(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    Status collectWaveforms(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& answers, int& index,
                            Vtl15CmlR35& data);
    Status composeTimePlot(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    Status collectTimePlot(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& answers, int& index,
                           Vtl15CmlR35& data);
    Status composeMeasurements(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    Status collectMeasurements(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& answers,
                               int& index, Vtl15CmlR35& data);
    // The installation check is asked from the model's installation-check firmware on.
    bool checksInstallation() const;
    Status composePhasor(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    Status collectPhasor(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& answers, int& index,
                         Vtl15CmlR35& data);
    Status composeHarmonics(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    Status composeInterharmonics(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    // One container: the phase values of the wires, then the harmonics of each wire.
    static void composeHarmonicsOf(Wires wires, int quantities, Vtl15CmoR35TelegramList& requests);
    // The answers of both harmonics kinds; the wires come from the operation.
    Status collectHarmonics(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& answers, int& index,
                            Vtl15CmlR35& data);
    Status composeAnalyzerStatus(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& requests);
    Status collectAnalyzerStatus(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& answers,
                                 int& index, Vtl15CmlR35& data);

    // Whether a pending reset was there and emptied data.
    bool applyPendingReset(Vtl15CmlR35& data);

    Vtl15IetR35Processor* m_processor = nullptr;
    // The firmware reaches version, a version the model never reaches ("9.99") excluded.
    bool firmwareReaches(const QString& version) const;

    ConnectionCheck m_connected;
    std::function<QString()> m_firmware;
    QMutex m_mutex;
    bool m_resetPending = false;
};

template <typename Answer>
Status Vtl15CclR35OperationProcessor::takeStatusAnswer(const Vtl15CmoR35TelegramList& answers,
                                                       Vtl15CmlR35& data, int& index)
{
    const auto* status = dynamic_cast<const Answer*>(answers.at(index));
    if (!status) {
        qWarning() << "invalid telelegram type";
        return Status_ArgumentInvalid;
    }
    if (status->errorCode() != Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok) {
        qWarning().noquote() << "invalid telegram error code:"
                             << Vtl15CmtR35ProtocolConsts::errorCodeName(status->errorCode());
        return Status_ArgumentInvalid;
    }
    data.setAnalyzerStatus(status->record());
    ++index;
    return Status_Ok;
}

} // namespace Vtl15
