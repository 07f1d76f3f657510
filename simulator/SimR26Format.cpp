/*
 * Plays the card-formatting commands: create turns a command code into a telegram, and handle acts
 * on it, changing the caller's state and card files. "Ff" starts a run that later "OR" polls
 * advance through m_progress and finish, whereas "FF" empties the files at once and leaves a frame
 * for takeLateAnswer.
 */
#include "SimR26Format.h"

#include "SimCardFiles.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CtgR26OperationProgress.h"
#include "Vtl15CttR26DataCarrierFormat.h"
#include "Vtl15CttR26TriggerFormat.h"

namespace Vtl {

using namespace Vtl15;

namespace {

constexpr int kStateStopped = 1;
constexpr int kStateFormat = 3;
constexpr int kDonePercent = 100;

} // namespace

std::unique_ptr<Vtl15ItgR26> SimR26Format::create(const QByteArray& code)
{
    // The codes differ by letter case: "FF" and "Ff" are separate commands.
    if (code == "FF")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26DataCarrierFormat);
    if (code == "Ff")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26TriggerFormat);
    if (code == "OR")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtgR26OperationProgress);
    return nullptr;
}

Vtl15ItgR26::OperationStatus SimR26Format::handle(Vtl15ItgR26& telegram, int& state,
                                                  SimCardFiles& files)
{
    const QByteArray code = telegram.commandCode();
    if (code == "FF") {
        if (state != kStateStopped || !files.format())
            return Vtl15ItgR26::OperationStatus_OperationFailed;
        const QByteArray ok(1, char(Vtl15ItgR26::OperationStatus_Ok));
        // The later frame is the single status byte followed by its checksum.
        m_lateAnswer = ok + Vtl15CmgR26CrcCalculator().calculate(ok);
        return Vtl15ItgR26::OperationStatus_Ok;
    }
    if (code == "Ff") {
        // Also accepted during a run, which then starts over from 0.
        if (state != kStateStopped && state != kStateFormat)
            return Vtl15ItgR26::OperationStatus_DeviceBusy_Medium;
        state = kStateFormat;
        m_progress = 0;
        return Vtl15ItgR26::OperationStatus_Ok;
    }
    if (code == "OR") {
        // The cast relies on create pairing "OR" with this type.
        auto& poll = static_cast<Vtl15CtgR26OperationProgress&>(telegram);
        if (state == kStateFormat) {
            // From 0 the polls give 25, 50, 75 and 100, so the fourth one empties the folders.
            m_progress = qMin(kDonePercent, m_progress + kProgressStepPercent);
            if (m_progress == kDonePercent) {
                // On failure the format state and the 100 percent stay, so the next poll tries
                // again.
                if (!files.format())
                    return Vtl15ItgR26::OperationStatus_OperationFailed;
                state = kStateStopped;
            }
        }
        Vtl15CmsR26OperationProgress record = poll.operationProgress();
        // A poll outside a run reports 100, even when no run was ever started.
        record.setProgress(quint8(state == kStateFormat ? m_progress : kDonePercent));
        poll.setOperationProgress(record);
        return Vtl15ItgR26::OperationStatus_Ok;
    }
    return Vtl15ItgR26::OperationStatus_OperationError;
}

QByteArray SimR26Format::takeLateAnswer()
{
    QByteArray answer;
    answer.swap(m_lateAnswer);
    return answer;
}

} // namespace Vtl
