#pragma once

#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

// The candidate roots of the card links of every model: the given volumes and the configured
// card roots (cardRootFolders), less the excluded paths (compared exactly, case-sensitive, as
// given and in their cleaned form), each once, in that order.
QStringList cardDrivePaths(const QStringList& volumes, const QStringList& excluded);

// The paths the user excluded from the card scans (the program configuration), installed at
// start-up; an empty list until then. Any thread.
QStringList programExcludedCardPaths();
void setProgramExcludedCardPathsSource(std::function<QStringList()> source);

} // namespace Vtl15
