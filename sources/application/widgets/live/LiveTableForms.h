#pragma once

class QTableView;
class QWidget;

namespace Vtl15 {

class Vtl15CwtFreezeTableWidget;

// The form the live harmonics and interharmonics tables share: a splitter with the factor table
// on the left (stretch 1) and the freeze table on the right (stretch 6). maximumHeight 0 leaves
// the heights free.
struct LiveHarmonicsForm
{
    QTableView* factorTable = nullptr;
    Vtl15CwtFreezeTableWidget* freezeTable = nullptr;
};

LiveHarmonicsForm buildLiveHarmonicsForm(QWidget* host, const char* freezeTableName,
                                         int maximumHeight);

} // namespace Vtl15
