#include "Vtl15CwgColorDialog.h"

namespace Vtl15 {

namespace {

Vtl15CwgColorDialog::Runner& runnerSlot()
{
    static Vtl15CwgColorDialog::Runner runner;
    return runner;
}

} // namespace

Vtl15CwgColorDialog::Vtl15CwgColorDialog(const QColor& initial, QWidget* parent)
    : QColorDialog(initial, parent)
{
}

int Vtl15CwgColorDialog::run()
{
    if (runnerSlot())
        return runnerSlot()(*this);
    return exec();
}

void Vtl15CwgColorDialog::setRunner(const Runner& runner)
{
    runnerSlot() = runner;
}

} // namespace Vtl15
