#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CefRnxCardController;
class Vtl15Imo;

// The card-folder side of the file operations every card files handler serves, the same for
// each family. Each stores its status in the operation and returns it; an operation of another
// kind is Status_ArgumentInvalid. Failures are warned.

// Moves the card's working folder (a directory-change operation).
Status changeCardFolder(Vtl15CefRnxCardController& card, Vtl15Imo& operation);
// Lists the working folder sorted by name (a directory-list operation); Status_NotFound while
// no card is open.
Status listCardFolder(const Vtl15CefRnxCardController& card, Vtl15Imo& operation);
// Reads one block of blockSize bytes at the operation's offset (a file-read operation): on a
// card one block per request, whatever count the request names.
Status readCardBlock(Vtl15CefRnxCardController& card, Vtl15Imo& operation, quint32 blockSize);
// Removes a file (a file-remove operation).
Status removeCardFile(const Vtl15CefRnxCardController& card, Vtl15Imo& operation);

} // namespace Vtl15
