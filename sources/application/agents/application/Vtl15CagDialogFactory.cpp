/*
 * Turns a message number into a filled dialog, runs it and returns its result. Both exec and run
 * go through one function-local runner, so a replacement set there answers them alike; while it is
 * empty, the dialog's own exec runs.
 */
#include "Vtl15CagDialogFactory.h"

#include "MessageCatalogue.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cdg.h"

namespace Vtl15 {

namespace {

Vtl15CagDialogFactory::DialogRunner& runner()
{
    static Vtl15CagDialogFactory::DialogRunner run;
    return run;
}

} // namespace

void Vtl15CagDialogFactory::setDialogRunner(const DialogRunner& run)
{
    runner() = run;
}

void Vtl15CagDialogFactory::fill(Vtl15Cdg& dialog, int id, const QStringList& arguments)
{
    const Message message = MessageCatalogue::message(id, arguments);
    // Returns before messageId is set, so a runner finds no number on a dialog made for an unknown
    // message, though exec still runs that dialog.
    if (message.id < 0) {
        qWarning() << "unknown message id:" << id;
        return;
    }
    dialog.setContent(message.buttons, message.title, message.icon, message.lines);
    // Scripted runs and tests answer a shown message by its number.
    dialog.setProperty("messageId", id);
}

int Vtl15CagDialogFactory::exec(int id, const QStringList& arguments)
{
    auto* dialog = new Vtl15Cdg(Vtl15CagUserInterface::instance()->dialogParent());
    fill(*dialog, id, arguments);
    const int result = runner() ? runner()(*dialog) : dialog->exec();
    dialog->deleteLater();
    return result;
}

int Vtl15CagDialogFactory::run(Vtl15Cdg& dialog)
{
    return runner() ? runner()(dialog) : dialog.exec();
}

int Vtl15CagDialogFactory::execMessage(int id, const QStringList& arguments)
{
    return exec(id, arguments);
}

} // namespace Vtl15
