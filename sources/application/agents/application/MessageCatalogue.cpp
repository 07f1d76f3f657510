/*
 * Turns a message id and the caller's arguments into the finished title, lines, icon path and
 * button set of a dialog. The texts stand in one constant table as source text, marked for
 * translation but not yet translated. A call finds the row by its id, escapes the arguments for
 * HTML, translates the row's lines up to the first one without text, and then fits the arguments
 * in by the way the row names. Nothing is kept between calls, so a call uses the translation
 * installed at that moment. An id without a row yields a default-constructed message.
 */
#include "MessageCatalogue.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// Each enumerator is an index into kIcons, so both lists must keep the same order and length. LK,
// for example, is 4 and selects the fifth path, locked.png. A new icon goes to the same place in
// both lists; one added only here and used by a row would make message() read past the end of
// kIcons.
enum Icon {
    EX,
    SU,
    WS,
    WL,
    LK,
    DV,
    AT,
    MS,
    IN,
    CN,
    AD,
    CS,
    CW,
    ED,
    IF,
    SN,
    QM,
    DI
};

// Qt resource paths, one for each Icon and in the same order. Nothing checks the pairing at
// compile time: swapping two paths here silently swaps the pictures of the messages that use them.
const char* const kIcons[] = {
    ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png",
    ":/pixmaps/dialogs/generals/success.png",
    ":/pixmaps/dialogs/generals/graphs/graph_warning_sign.png",
    ":/pixmaps/dialogs/generals/graphs/graph_warning_sign_large.png",
    ":/pixmaps/dialogs/connection/locked.png",
    ":/pixmaps/dialogs/confirmation/defaultvalues.png",
    ":/pixmaps/dialogs/generals/attention.png",
    ":/pixmaps/dialogs/analysis/moreselected.png",
    ":/pixmaps/dialogs/import/import_no.png",
    ":/pixmaps/dialogs/connection/connect_no.png",
    ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png",
    ":/pixmaps/dialogs/clamps/clamps_success.png",
    ":/pixmaps/dialogs/clamps/clamps_warning.png",
    ":/pixmaps/dialogs/erase/erase_data_completed.png",
    ":/pixmaps/dialogs/generals/graphs/dialog_data_import_failed.png",
    ":/pixmaps/dialogs/generals/graphs/dialog_wrong_serial.png",
    ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png",
    ":/pixmaps/dialogs/generals/graphs/dialog_double_instances.png",
};

// The dialog's button sets.
enum Buttons {
    // The numbers leave this file, because message() assigns the enumerator to Message::buttons
    // without mapping it. Renumbering the sets therefore changes what the receiver of the message
    // gets.
    OK = 0,
    OC = 1,
    CL = 2,
    // Used by a single row, Message_SelectTypeOfData.
    CH = 3
};

// How a message takes its arguments.
enum Arguments {
    // The default for a row that names no way. Arguments passed with such a message are dropped
    // without notice.
    NoArguments,
    // The lines are added, not filled in, so the row's own text needs no marker. With no arguments
    // the text stays as the table has it, which makes the extra lines optional for the caller.
    ArgumentLines,  // one line per argument, inserted at argumentsAt
    // QString::arg replaces every occurrence of the marker, so one argument is enough even where
    // the text repeats %1.
    ValueInText,    // argument 1 fills %1 of the first line (Message_TooManyValuesSelected)
    // The first argument fills %1 of the first line. The remaining ones are the entries of a list
    // that becomes one more line at the end, its last two entries joined by the word "or".
    ConnectionList, // Message_InadequateConnection
    // The first argument is a number used as a switch: non-zero keeps the import wording, zero the
    // other. The remaining ones are the points listed in the middle line. The row must have three
    // lines, since message() addresses them by index.
    NormPoints,     // Message_NormSettingsMissing
    // Each argument has a line of its own, so several lines may all use %1 and still receive
    // different values.
    ValuePerLine    // argument i fills %1 of line argumentsAt + i
};

// The room for lines in a row, not the number shown. The longest row,
// Message_NoAutomaticProbesNoLowTransients, has nine lines. A row with more than ten does not
// compile, so raise this number before adding one.
constexpr int kMaxLines = 10;
// Any value not below the number of lines works as "after the last line", because message() limits
// the position to that number. It has to stay at or above kMaxLines to keep that meaning.
constexpr int kAtEnd = 99;

// One line of a message as the table stores it: source text and layout, translated only by
// lineText(). It stays a plain aggregate so that rows can write just {text} and leave both flags
// false.
struct Line
{
    // Source text, also the key for the translation lookup. Null means that the row has no further
    // lines; an empty string is still a line. The unused places of a row get null from this
    // default.
    const char* text = nullptr;
    // Makes lineText() wrap the translated text in an x-large span, so the markup stays out of the
    // text that translators see.
    bool large = false;
    bool breakAfter = false; // "<br>" appended after translation, inside the large span
};

// Everything the catalogue knows about one message. Rows are written as brace lists in the order
// of the fields, so a field put in the middle shifts the values of every row. New fields belong at
// the end with a default, as the last four have, so that existing rows stay valid.
struct MessageRow
{
    // The key rowOf() searches for. It should occur once in the table, since a second row with the
    // same id would never be reached.
    int id;
    // Filled from the front. The first entry with null text ends the message, so a gap would hide
    // the lines behind it; kEmpty is there for a blank line.
    Line lines[kMaxLines];
    // Source text, translated by message(). Every row must give one, because there is no default
    // and the pointer goes to translate() without a check.
    const char* title;
    Icon icon;
    Buttons buttons;
    // Decides which case of the switch in message() runs, and with it what the caller's arguments
    // mean and how many lines the row needs.
    Arguments arguments = NoArguments;
    // Counted from 0. For ArgumentLines it is the place where the new lines go in, for
    // ValuePerLine the first line that takes a value; the other ways ignore it. A ValuePerLine row
    // has to set it, because with kAtEnd no line would be filled.
    int argumentsAt = kAtEnd;
    // An optional second sentence of the title, translated separately and added after a space.
    // Message_EraseProblem uses it to reuse a text it already has as a line, giving "Error!
    // Problem with erasing data."
    const char* titleTail = nullptr;
};

// A spacer between paragraphs. Its text points to a string instead of being null, and that keeps
// the loop in message() from taking it for the end of the row.
const Line kEmpty{"", false, false};
// Shared by the two messages that confirm writing settings. Message_EraseProblem spells out its
// own variant because it also needs the break after the text. This line and kEmpty must stay above
// kMessages, whose rows copy them while the table is initialised.
const Line kAttentionLarge{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Attention!"), true,
                           false};

// The order of the rows does not matter, as they are found by id. QT_TRANSLATE_NOOP only marks a
// text for the translation tools and leaves it unchanged at run time, where it serves as lookup
// key: rewording one, even to mend its spelling, loses its translation until the translation files
// follow. The context in the macros has to equal kContext, under which translate() searches. The
// texts may hold HTML tags such as <b>, since only the caller's arguments are escaped. Trailing
// fields left out take the defaults of MessageRow.
const MessageRow kMessages[] = {
    {Message_ConfirmSettingsOverwrite,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Settings are not saved! Please confirm settings overwrite.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     EX,
     OC},
    {Message_SettingsReadCompleted,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings read completed successfully.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     SU,
     OK},
    {Message_ConfirmSettingsWrite,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Please confirm settings write to analyzer.")},
      kAttentionLarge,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Writing new settings will erase all data recorded on the memory card.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     EX,
     OC},
    {Message_ConfirmSelectedSettingsWrite,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Please confirm selected settings write to analyzer.")},
      kAttentionLarge,
      {QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Writing new selected settings will erase data from selected configuration recorded "
          "on the memory card.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     EX,
     OC},
    {Message_SettingsWriteCompleted,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Settings write completed successfully.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     SU,
     OK},
    {Message_SettingsWriteFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings write failure!")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     WS,
     CL},
    {Message_SettingsWhileRecording,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Can't send settings. The analyzer is logging data now.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     LK,
     CL},
    {Message_SettingsInvalidAnalyzer,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Can't send settings. Invalid analyzer connected.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     LK,
     CL},
    {Message_InvalidSchedulerTime,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Invalid scheduler time.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     WL,
     CL},
    {Message_StandardChangesPointConfiguration,
     {{QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Settings according to standard will change measurement point configuration.<br>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Are you sure you want to continue?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     DV,
     OC},
    {Message_ConfirmDefaultValues,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure you want to restore <b>default values</b> ?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     DV,
     OC},
    {Message_UserDefaultsUnreadable,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "<b>Unable to read user default settings!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings file not found.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Factory settings readed instead.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     AT,
     CL},
    {Message_SettingsLoadFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Settings load failure!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Invalid file")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     AT,
     CL},
    {Message_InvalidAnalysisFile,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Reading error!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Selected file isn't a valid analysis file.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     AT,
     CL,
     ArgumentLines},
    {Message_RecoveryQuestion,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "Invalid data detected - analysis range error. Do you want to proceed data recovery?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     AT,
     OC},
    {Message_RecoveryFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Unable to recover data!</b>")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     IN,
     CL},
    {Message_TooManyValuesSelected,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "There are more than %1 values selected. Plot will show the first %1 values only.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     MS,
     OK,
     ValueInText},
    {Message_EraseAfterImport,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Erase data after import?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     AT,
     OC},
    {Message_NoDiskSpaceLeft,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Unable to start recording!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "No disk space left for given point.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Only livemode available.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Control"),
     AT,
     CL},
    {Message_SchedulerTimeStale,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Unable to start recording!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Scheduler time is stale.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Control"),
     AT,
     CL},
    {Message_ConnectionLost,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Connection lost!")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Connection"),
     CN,
     CL},
    {Message_SettingSetFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Security setting set failure.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer settings"),
     AD,
     CL},
    {Message_SettingSetCompleted,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Setting set completed successfully.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer settings"),
     SU,
     OK},
    {Message_SettingWhileRecording,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Can't send setting. The analyzer is logging data now.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer settings"),
     LK,
     CL},
    {Message_EarlierTimeForbidden,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "Data with later time of recording has been detected. Change to earlier time is "
         "forbidden. In order to set earlier time, save recorded data to disk and remove data "
         "from memory card.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer settings"),
     AD,
     CL},
    {Message_IncorrectConnectionType,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Unable to import!")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Incorrect connection type.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Access denied"),
     IN,
     CL},
    {Message_TooManyColumnsSelected,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "There are more than 12 columns selected. Report will contain the first 12 columns "
         "only.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "User report"),
     MS,
     OK},
    {Message_TooManyCellsToCopy,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use "
         "report save option.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "User report"),
     MS,
     OK},
    {Message_TooManyCellsToView,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use "
         "report save option.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "User report"),
     MS,
     OK},
    {Message_ReportNotEnoughData,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Report generation failed!")},
      kEmpty,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Not enough data.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Report according to standard"),
     AT,
     CL},
    {Message_ReportGenerationFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Report generation failed!")}, kEmpty},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Report according to standard"),
     AT,
     OK,
     ArgumentLines},
    {Message_ReportGenerationAborted,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Report generation aborted!")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Report according to standard"),
     AT,
     CL},
    {Message_ProbesSetCompleted,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Probes phase set completed successfully.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Probes phase"),
     CS,
     OK},
    {Message_ProbesWhileRecording,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Can't send probes phase. The analyzer is logging data now.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Probes phase"),
     CW,
     CL},
    {Message_DataRemoved,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Data removed successfully.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Remove data"),
     ED,
     OK},
    {Message_CardFormatted,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Card formated successfully.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Remove data"),
     ED,
     OK},
    {Message_RemoveWhileRecording,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Can't remove data. The analyzer is logging data now.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Remove data"),
     WS,
     CL},
    {Message_FormatWhileRecording,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Can't format card. The analyzer is logging data now.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Remove data"),
     WL,
     CL},
    {Message_OtherAnalyzerConnected,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "You are connected to another analyzer, than edited.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Connection"),
     CN,
     CL},
    {Message_AnalyzerNotConnected,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer not connected.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Connection"),
     CN,
     CL},
    {Message_ImportAborted,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Import aborted!</b>")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Import"),
     IF,
     CL},
    {Message_ImportDataFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Import data failed!</b>")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Import"),
     IF,
     CL},
    {Message_ImportInvalidData,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Import failed!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Invalid data")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Import"),
     IF,
     CL},
    {Message_ImportObsoleteFormat,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Import failed!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Obslote version of data format")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Import"),
     IF,
     CL},
    {Message_RestoreCommunicationFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Restore communication mode failed!<br>")},
      {QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Press START button on your analyzer to force disable mass storage mode.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Import"),
     CN,
     CL},
    {Message_WrongPinFormat,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Wrong PIN format!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "The proper format is:")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Import"),
     AD,
     CL,
     ArgumentLines},
    {Message_WrongSerialFormat,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Wrong serial number format!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "The proper format is:")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Base"),
     SN,
     CL,
     ArgumentLines},
    {Message_NoAutomaticProbes,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Analyzer with this hardware version does not support:")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "- automatic probes selection")},
      kEmpty,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Minimal hardware version required: HWg.")},
      kEmpty,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Please:")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "- select probes manually")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     LK,
     CL,
     ArgumentLines},
    {Message_NoAutomaticProbesNoLowTransients,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Analyzer with this hardware version does not support:")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "- automatic probes selection")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "- recording transients events with threshold under 150 V")},
      kEmpty,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Minimal hardware version required: HWg.")},
      kEmpty,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Please:")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "- select probes manually")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "- set transients threshold value min. 150 V")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     LK,
     CL,
     ArgumentLines},
    {Message_NoLowTransients,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Analyzer with this hardware version does not support:")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "- recording transients events with threshold under 150 V")},
      kEmpty,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Minimal hardware version required: HWg.")},
      kEmpty,
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Please:")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "- set transients threshold value min. 150 V")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     LK,
     CL,
     ArgumentLines},
    {Message_OperationError,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Operation error")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Control"),
     CN,
     CL},
    {Message_NoDiskSpaceAllocated,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Unable to start recording!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "No disk space allocated for given point.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Only livemode available.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Control"),
     AT,
     CL},
    {Message_DisableXr9,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure to disable <b>XR-9</b> module?<br>")},
      {QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "After disabling, communication with the analyzer via XR-9 will not be possible.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     EX,
     OC},
    {Message_DisableGsm,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure to disable <b>GSM</b> module?<br>")},
      {QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "After disabling, communication with the analyzer via GSM and SMS alerts will not be "
          "possible.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     EX,
     OC},
    {Message_DisableWiFi,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure to disable <b>WiFi</b> module?<br>")},
      {QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "After disabling, communication with the analyzer via WiFI will not be possible.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     EX,
     OC},
    {Message_ConfirmRemoveData,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure you want to remove data?<br>")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Remove Data"),
     QM,
     OC},
    {Message_ConfirmFormatCard,
     {{QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Memory card formatting will delete all saved data and restore default recording "
          "settings.<br>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Are you sure you want to continue?")},
      {"<br>"}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Remove Data"),
     QM,
     OC},
    {Message_UpgradeDeletesData,
     {{QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Analyzer's upgrade will delete all saved data and restore default recording "
          "settings.<br>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Are you sure you want to continue?")},
      {"<br>"}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     QM,
     OC},
    {Message_ConfirmContinue,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Are you sure you want to continue?")},
      {"<br>"}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     QM,
     OC},
    {Message_FactoryConfiguration,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Factory configuration will change current configuration.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Are you sure you want to continue?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Configuration"),
     QM,
     OC},
    {Message_AlreadyConnected,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "You are already connected with analyzer.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Connection"),
     AT,
     CL},
    {Message_AlreadyRegistered,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Analyzer already exist in analyzer database.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer database"),
     AT,
     CL},
    {Message_EmptyTariffName,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Empty tariff name is prohibited.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Empty tariff name"),
     AT,
     CL},
    {Message_TariffConflicts,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Conflicts:")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "The first match will be used.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "There has been conflicts in billing zones"),
     AT,
     CL,
     ArgumentLines,
     1},
    {Message_InadequateConnection,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "<b>Inadequate connection type to change %1 settings.</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "The proper connections is: ")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Connection"),
     CN,
     CL,
     ConnectionList},
    {Message_NoTableSummary,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Can't generate table summary! ")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Not enough data.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Quick summary"),
     AT,
     CL},
    {Message_NoGraphicalSummary,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Can't generate graphical summary!")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Not enough data.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Quick summary"),
     AT,
     CL},
    // The caller names, one a line, what the exit leaves unsaved.
    {Message_ExitApplication,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure you want to exit the application?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     QM,
     OC,
     ArgumentLines},
    {Message_ExitAnalysis,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure you want to exit the analysis?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     QM,
     OC},
    {Message_OpenNewAnalysisFile,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure you want to open new analysis file?")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Opening new file will close opened window.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     QM,
     OC},
    {Message_OpenAnalysis,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Are you sure you want to open analysis?")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Opening analysis will close opened window.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     QM,
     OC},
    {Message_NormSettingsMissing,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Unable to import data.<br>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Norm settings are missing for measurement point(s) %1.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "<br>New analyzer settings must be sent before starting registration.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Norm settings error"),
     EX,
     OK,
     NormPoints},
    {Message_NoSpaceOnHardDrive,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Error! Not enough space left on the hard drive.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Host"),
     AT,
     CL},
    {Message_SelectTypeOfData,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Select the type of data:")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     DI,
     CH},
    {Message_CardMissing,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Error! SD card is missing or damaged.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     AT,
     CL},
    {Message_ReportBeingGenerated,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "Report is being generated. Please wait for completion of the generation or abort "
         "it.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     AT,
     CL},
    {Message_ReplaceFile,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         " already exists. Do you want to replace it?")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Save"),
     AT,
     OC,
     ArgumentLines,
     0},
    {Message_WindowNeedsUpdate,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "Analyzer needs to be updated to newer version in order to present requested window")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer needs update"),
     AT,
     CL},
    {Message_ExitWizard,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Do you really want to exit recording settings wizard?")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "All changes will be lost!")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     AT,
     OC},
    {Message_ConfigurationNeedsFirmware,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Chosen configuration requires newer version of analyzer firmware.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Meter needs to be updated.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Invalid measurement point configuration"),
     AT,
     CL},
    {Message_PasswordsDiffer,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Passwords are not equal!")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     AD,
     CL},
    {Message_PasswordTooShort,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Password is too short!")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "It should be at least 8 characters long.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     AD,
     CL},
    {Message_PasswordTooLong,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Password is too long!")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "It should be at most 63 characters long.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     AD,
     CL},
    {Message_SsidTooShort,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "SSID is too short!")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "It should be at least 1 characters long.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     AT,
     CL},
    {Message_SsidTooLong,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "SSID is too long!")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "It should be at most 32 characters long.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Warning"),
     AT,
     CL},
    {Message_NoWiFiAccessPoint,
     {{QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Current analyzer firmware version does not support WiFi Access Point mode.")},
      {QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Analyzer needs to be updated to newer version in order to use full functionality.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer needs update"),
     AT,
     OK},
    // The caller may add the line that names the firmware needed.
    {Message_AnalyzerNeedsUpdate,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "Analyzer needs to be updated to newer version in order to use full functionality.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer needs update"),
     AT,
     OK,
     ArgumentLines},
    {Message_AutoProbesFailed,
     {{QT_TRANSLATE_NOOP(
         "Vtl15::Vtl15CagDialogFactory",
         "Cannot start recording. Auto probes detection failed. Please check probes "
         "connection.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Auto probes detection failed"),
     AT,
     OK},
    {Message_EraseProblem,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Attention!"), true, true},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Problem with erasing data.")},
      {QT_TRANSLATE_NOOP(
          "Vtl15::Vtl15CagDialogFactory",
          "Please try again or make data backup and manually erase analyzer memory from menu "
          "Analyzer -> Data Removal.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Error!"),
     AT,
     OK,
     NoArguments,
     kAtEnd,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Problem with erasing data.")},
    {Message_ClockSetFailed,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Date and time set failure.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer settings"),
     AD,
     CL},
    {Message_MemoryNotWhollyAllocated,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The analyzer divides its whole memory card between the measurement "
                         "points.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Give the free part of the card to a measurement point before sending "
                         "the settings.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     EX,
     CL},
    {Message_NoDataSelected,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "No data selected.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Select the data of a measurement point on the time line first.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     MS,
     OK},
    {Message_AnalysisFileImportAgain,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Reading error!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The analysis file was imported by another version of the program and "
                         "cannot be read by this one. Please import the recording again.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analysis"),
     AT,
     CL},
    {Message_RegisteredAnalyzersNotSaved,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Saving error!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The list of registered analyzers could not be saved, so the changed "
                         "reminders would be lost. Check that the program's user folder can be "
                         "written, then confirm again.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Certificate of calibration"),
     EX,
     CL},
    {Message_UserFileKeptAside,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Reading error!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The file %1 could not be read, so the program goes on with its "
                         "defaults.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "Its content is kept, unchanged, in %1.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     AT,
     OK,
     ValuePerLine,
     1},
    {Message_UserFileNotKeptAside,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Reading error!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The file %1 could not be read, so the program goes on with its "
                         "defaults.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "It could not be kept aside either, so the program does not write over "
                         "it.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Settings"),
     AT,
     OK,
     ValuePerLine,
     1},
    {Message_FileNotOpened,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Reading error!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "The file %1 could not be opened.")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "It does not exist, cannot be read or is no file that the program "
                         "opens.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Open"),
     AT,
     OK,
     ValuePerLine,
     1},
    {Message_PointsHoldNoData,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>No data to read!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The chosen measurement points hold no recorded data.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Import"),
     IN,
     OK},
    {Message_PortSettingsNotSent,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "<b>The port settings were not sent.</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The analyzer reported a value that no button of this page shows. "
                         "Choose a button in each group that shows none, then press Change "
                         "again.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Analyzer settings"),
     AT,
     CL},
    {Message_PinNotStored,
     {{QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "<b>Saving error!</b>")},
      {QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory",
                         "The analyzer is connected, but its PIN could not be stored in the list "
                         "of registered analyzers. Check that the program's user folder can be "
                         "written.")}},
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "Connection"),
     EX,
     OK},
};

// Texts of the connection and point lists.
const char* const kListSeparator = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", ", ");
// Holds the bare word; message() puts the spaces around it, so a translation need not carry them.
// kNormAnd below differs and has its spaces inside the text.
const char* const kOr = QT_TRANSLATE_NOOP("Vtl15::Vtl15CagDialogFactory", "or");
// Matches what QT_TRANSLATE_NOOP3 expands to, a brace list of text and comment. The two members
// must keep this order, or the comment would be looked up as the text.
struct DisambiguatedText
{
    // The text to look up, which is also what shows when no translation is found.
    const char* source;
    // Passed to translate() as the disambiguation. It is part of the lookup key and is not shown
    // itself, so it must match the comment in the translation files.
    const char* comment;
};
// The same characters as kListSeparator, but under the comment "NormFileError" a separate entry
// for translators. The two lists can thus be punctuated differently in one language.
const DisambiguatedText kNormSeparator =
    QT_TRANSLATE_NOOP3("Vtl15::Vtl15CagDialogFactory", ", ", "NormFileError");
// Stands before the last point in the list. The surrounding spaces belong to the text, so a
// translation has to keep them or the words run together.
const DisambiguatedText kNormAnd =
    QT_TRANSLATE_NOOP3("Vtl15::Vtl15CagDialogFactory", " and ", "NormFileError");

// Searches the table from the top and returns the first row with the id, or null if there is none.
// The row belongs to the constant table, so the pointer stays valid after the call and must not be
// deleted. A linear search is enough for a table of this size, looked up once for each message.
const MessageRow* rowOf(int id)
{
    // By reference, because the address of the row is returned. A copy would die with the loop and
    // leave the caller a dangling pointer.
    for (const MessageRow& row : kMessages) {
        if (row.id == id)
            return &row;
    }
    // message() relies on this null to recognise an unknown id, so it must test the result before
    // use.
    return nullptr;
}

// Builds the finished HTML of one line: translation first, then the break, then the span. The text
// must not be null, as its first character is read at once; message() makes sure of that by
// leaving its loop at the first null.
QString lineText(const Line& line)
{
    // An empty line skips the lookup and stays an empty string. A line that is only a tag, such as
    // the "<br>" of Message_ConfirmContinue, does go through translate() and comes back unchanged
    // when no translation exists for it.
    QString text = line.text[0] ? MessageCatalogue::translate(line.text) : QString();
    // Done before the wrapping below, so that the break takes the large font too.
    // Message_EraseProblem gives the span around "Attention!<br>"; the other order would leave the
    // break outside.
    if (line.breakAfter)
        text += QStringLiteral("<br>");
    // The tags are added after the translation. Were they part of the source text, the lookup
    // would need a separate entry for the large form of the same words.
    if (line.large)
        text = QStringLiteral("<span style=\"font-size:x-large;\">") + text
            + QStringLiteral("</span>");
    return text;
}

// Makes the caller's texts fit to stand inside HTML lines: a file named "a<b" becomes "a&lt;b" and
// shows as typed instead of opening a tag. The consequence for callers is that they cannot pass
// markup; a tag in an argument appears as plain characters.
QStringList escaped(const QStringList& arguments)
{
    QStringList texts;
    // One result for each argument, in the same order and with empty ones kept, because message()
    // tells the arguments apart by position alone.
    for (const QString& argument : arguments)
        texts << argument.toHtmlEscaped();
    return texts;
}

// The entries from the second to the one before the last, joined, then the word and the last.
QString listText(const QStringList& arguments, const QString& separator, const QString& last)
{
    // The first entry is not part of the list: both callers use it for something else, a name or a
    // switch. One entry or none therefore means an empty list, and this test also keeps the length
    // passed to mid() below from being negative.
    if (arguments.size() < 2)
        return QString();
    // Leaves out the first and the last entry. With the four entries X, A, B, C this is mid(1, 2),
    // so A and B, joined to "A, B".
    const QString joined = arguments.mid(1, arguments.size() - 2).join(separator);
    // Continuing the example with " or " gives "A, B or C". With the two entries X, A nothing lies
    // between them, joined is empty and the result is just "A", without a dangling word in front.
    return joined.isEmpty() ? arguments.last() : joined + last + arguments.last();
}

} // namespace

// Before C++17 a static constexpr member whose address is used needs this definition outside the
// class, or the program may fail to link. translate() uses the address when it passes the array as
// a pointer.
constexpr char MessageCatalogue::kContext[];

// The single way to Qt's translation for the catalogue, so that all lookups share one context.
// Without a matching entry Qt returns the source text, so a missing translation shows the English
// wording and not an empty line. Qt uses n to choose a plural form and to replace %n.
QString MessageCatalogue::translate(const char* text, const char* disambiguation, int n)
{
    return QCoreApplication::translate(kContext, text, disambiguation, n);
}

// Callers pass raw, unescaped texts, in the number and order that the row's way of taking
// arguments expects; neither is checked here. Surplus arguments are mostly ignored and missing
// ones leave an empty value or an untouched line. The title, icon and buttons never depend on the
// arguments.
Message MessageCatalogue::message(int id, const QStringList& callerArguments)
{
    Message message;
    // Points into the constant table. The source texts are read through it again further down,
    // after the translated copies have been made.
    const MessageRow* row = rowOf(id);
    if (!row)
        return message;
    // Set only once a row has been found, so for an unknown id the field keeps the value that
    // Message gives it by default.
    message.id = id;
    message.title = translate(row->title);
    // Joined after translating both parts, because each has its own entry. A translation of the
    // whole sentence would not be found.
    if (row->titleTail)
        message.title += QLatin1Char(' ') + translate(row->titleTail);
    // The enumerator is used directly as the index. The paths are plain ASCII, so reading them as
    // Latin-1 changes nothing.
    message.icon = QString::fromLatin1(kIcons[row->icon]);
    message.buttons = row->buttons;

    // Escaped once, before any of the cases below, so that each of them can put arguments into
    // HTML without thinking of it. Escaping the finished lines instead would destroy the tags that
    // belong to the table's texts.
    const QStringList arguments = escaped(callerArguments);
    // Holds the translated lines at the same indexes as in the row until the switch runs. The
    // cases rely on that when they address a line by number.
    QStringList lines;
    // Ends at the first null text, or after kMaxLines entries if a row fills them all, so a full
    // row needs no terminator.
    for (const Line& line : row->lines) {
        if (!line.text)
            break;
        lines << lineText(line);
    }

    // Changes only the list of lines. There is no default case, which lets compilers that check
    // enumerations warn when a new way of taking arguments is not handled here.
    switch (row->arguments) {
    case NoArguments: break;
    case ArgumentLines: {
        // Limits the position to the end of the list, as inserting beyond it is not allowed.
        // Message_ReportGenerationFailed has two lines and kAtEnd, so 99 becomes 2.
        // Message_TariffConflicts keeps its 1 and gets the conflicts between its two sentences;
        // Message_ReplaceFile keeps 0 and gets the file name before " already exists".
        const int at = qMin(row->argumentsAt, lines.size());
        // Runs backwards because every insertion goes to the same place and pushes the earlier
        // ones down. With A and B at position 1, B is inserted first, then A before it, which
        // leaves A, B. Going forwards would reverse them.
        for (int i = arguments.size() - 1; i >= 0; --i)
            lines.insert(at, arguments.at(i));
        break;
    }
    // With the argument 8 the text reads "more than 8 values selected. Plot will show the first 8
    // values only." Without an argument value(0) is an empty string, so the marker disappears
    // instead of the access failing.
    case ValueInText: lines[0] = lines.at(0).arg(arguments.value(0)); break;
    case ValuePerLine:
        for (int i = 0; i < arguments.size() && row->argumentsAt + i < lines.size(); ++i)
            lines[row->argumentsAt + i] = lines.at(row->argumentsAt + i).arg(arguments.at(i));
        break;
    // Expects the name for the first line followed by the connections to list, all in one argument
    // list.
    case ConnectionList: {
        // Only the first argument is used here; listText() then skips it, so it does not turn up
        // again among the connections.
        lines[0] = lines.at(0).arg(arguments.value(0));
        // The spaces around the word are put on here. For the arguments X, A, B, C the added line
        // is "A, B or C"; for X, A it is "A" alone.
        const QString list = listText(arguments, translate(kListSeparator),
                                      QLatin1Char(' ') + translate(kOr) + QLatin1Char(' '));
        // With no connection named, no blank line is added and the message ends with its own last
        // sentence.
        if (!list.isEmpty())
            lines << list;
        break;
    }
    // Picks two of the row's three lines. The sentence about the points is always there; before it
    // comes the failed import, or after it the demand to send new settings, but not both.
    case NormPoints: {
        // A missing or non-numeric first argument converts to 0 and so selects the wording without
        // the import.
        const bool importing = arguments.value(0).toInt() != 0;
        // The switch in the first place is skipped by listText(). The arguments 1, 2, 3, 4 mean an
        // import and the points "2, 3 and 4"; 0, 2 means no import and the single point "2".
        const QString points =
            listText(arguments, translate(kNormSeparator.source, kNormSeparator.comment),
                     translate(kNormAnd.source, kNormAnd.comment));
        // A new list, because removing lines from the old one would shift the indexes used below.
        QStringList filled;
        // The opening "Unable to import data." would be untrue outside an import, so it is left
        // out there.
        if (importing)
            filled << lines.at(0);
        filled << translate(row->lines[1].text, nullptr, points.size()).arg(points);
        // The request to send new settings before starting a registration comes last, and only
        // when no import was under way.
        if (!importing)
            filled << lines.at(2);
        // Replaces the complete translation of the row, including the middle line that still had
        // its marker unfilled.
        lines = filled;
        break;
    }
    }
    // Assigned after the switch, so that whatever a case did to the local list reaches the caller.
    message.lines = lines;
    return message;
}

} // namespace Vtl15
