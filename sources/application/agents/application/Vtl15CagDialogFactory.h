#pragma once

#include "Vtl15IagSingleton.h"
#include "Vtl15IdgMessages.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

class Vtl15Cdg;

// Shows the numbered messages of the catalogue to the user in the general message dialog,
// parented to the main window, modally; the dialogs and pages below reach it as their message
// catalogue. GUI thread; the operations are static.
class Vtl15CagDialogFactory : public QObject,
                              public Vtl15IagSingleton<Vtl15CagDialogFactory>,
                              public Vtl15IdgMessages
{
    Q_OBJECT

public:
    // Runs a dialog; tests replace it to answer without showing anything.
    using DialogRunner = std::function<int(Vtl15Cdg& dialog)>;

    Vtl15CagDialogFactory() = default;
    ~Vtl15CagDialogFactory() override = default;

    // Shows message id with the arguments; the dialog's result (1 accepted, 0 rejected, 2 the
    // choice set's Cancel). An id outside the catalogue shows an empty dialog.
    static int exec(int id, const QStringList& arguments = QStringList());
    // Runs a dialog that its caller filled itself (under the test runner when one is set).
    static int run(Vtl15Cdg& dialog);
    // Fills the dialog for the message.
    static void fill(Vtl15Cdg& dialog, int id, const QStringList& arguments);
    static void setDialogRunner(const DialogRunner& runner);

    // exec.
    int execMessage(int id, const QStringList& arguments) override;
};

} // namespace Vtl15
