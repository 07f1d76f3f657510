/*
 * Holds one program-wide pointer through which views reach the analysis windows, null until one is
 * installed.
 */
#include "Vtl15IwvAnalysisWindows.h"

namespace Vtl15 {

namespace {

Vtl15IwvAnalysisWindows*& registered()
{
    static Vtl15IwvAnalysisWindows* windows = nullptr;
    return windows;
}

} // namespace

QString Vtl15IwvAnalysisWindows::chooseFile(QWidget* parent, int fileDialogType)
{
    Q_UNUSED(parent)
    Q_UNUSED(fileDialogType)
    return QString();
}

Vtl15IwvAnalysisWindows* Vtl15IwvAnalysisWindows::installed()
{
    return registered();
}

// Replaces the earlier pointer without deleting its object; passing null makes installed() return
// null again.
void Vtl15IwvAnalysisWindows::setInstalled(Vtl15IwvAnalysisWindows* windows)
{
    registered() = windows;
}

} // namespace Vtl15
