#pragma once

namespace Vtl15 {

class Vtl15CagTaskAdmiral;
class Vtl15ImoFactory;

// Creates the transfer and the import commander (both start their threads) and installs them in
// the admiral; the disconnect after a failed import is queued with that admiral. operations:
// the batches and connection operations of the commanders; null takes the standard factory and
// first makes the program's one (Vtl15CmoFactory) the standard when none is set. False when the
// admiral already had commanders. Call it on the admiral's thread, after the models are
// installed.
bool installTaskCommanders(Vtl15CagTaskAdmiral* admiral,
                           const Vtl15ImoFactory* operations = nullptr);

} // namespace Vtl15
