/*
 * Asks the user about an offered firmware upgrade and hands the answer back to the updater.
 */
#include "FirmwareUpgradeOffer.h"

#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagFirmwareUpdater.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// The analyzer types of the R57 models ("OQT-R57", "HQZ-R57"), asked without the data warning.
constexpr int kR57Types[] = {9, 16};
// Numbers of the two catalogue messages.
constexpr int kQuestionMessage = 58;
constexpr int kDataLossWarningMessage = 57;

} // namespace

// Starts from the data-loss warning, so a type not listed gets the stronger text: type 9 asks with
// message 58, type 10 with message 57.
int firmwareUpgradeDecision(int analyzerType)
{
    int message = kDataLossWarningMessage;
    for (int type : kR57Types) {
        if (type == analyzerType)
            message = kQuestionMessage;
    }
    // Only the result 1 upgrades; closing or refusing the dialog leads to the skip.
    return Vtl15CagDialogFactory::exec(message) == 1 ? Vtl15CagFirmwareUpdater::Decision_Upgrade
                                                     : Vtl15CagFirmwareUpdater::Decision_Skip;
}

void connectFirmwareUpgradeOffer()
{
    Vtl15CagFirmwareUpdater* updater = Vtl15CagFirmwareUpdater::instance();
    // Queued, so the emitting code does not wait for the dialog; the answer reaches the updater
    // later through setDecision. The updater is also the context object, which makes the lambda
    // run in its thread.
    QObject::connect(
        updater, &Vtl15CagFirmwareUpdater::signalFirmwareUpgradeAvailable, updater,
        [updater](int analyzer, const QString&, const QString&) {
            updater->setDecision(firmwareUpgradeDecision(analyzer));
        },
        Qt::QueuedConnection);
}

} // namespace Vtl15
