#pragma once

namespace Vtl15 {

class Vtl15Cpi;

// The import presentation model that the analysis adapters (Vtl15CaiRnx, Vtl15CaiR57) fill for
// the data-retrieval screens. The import presenter installs its model at start-up and removes it
// when it goes (not owned; null removes it); without one the adapters do nothing. A model that
// is destroyed reads as none. Safe to call from any thread; the model itself belongs to its own
// thread.
void setImportPresentationModel(Vtl15Cpi* model);
Vtl15Cpi* importPresentationModel();

} // namespace Vtl15
