#pragma once

namespace Vtl15 {

class Vtl15CpiRegistrationRecord;
class Vtl15CpiRegistrationsInfoContainer;
class Vtl15CpiScreanInfoContainer;
class Vtl15CpiScreanRecord;

// Brings the recordings and screenshots that the data collection of the R57 line and the R91
// meters found into the import presentation model, one merge pass per list: begin, one record
// at a time in ascending order, end (which cuts what the pass did not bring and announces the
// end of the update). Stateless: class operations over the installed import model
// (importPresentationModel), to be called on the model's thread; without a model the begin
// operations return null and the others do nothing.
class Vtl15CaiR57
{
public:
    virtual ~Vtl15CaiR57() = default;

    static Vtl15CpiRegistrationsInfoContainer* beginRecordings();
    static void addRecording(const Vtl15CpiRegistrationRecord& record);
    static void endRecordings();

    static Vtl15CpiScreanInfoContainer* beginScreens();
    static void addScreen(const Vtl15CpiScreanRecord& record);
    static void endScreens();
};

} // namespace Vtl15
