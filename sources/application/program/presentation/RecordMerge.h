#pragma once

#include <QtCore/QList>

namespace Vtl15 {

// What one merge step did to a record list.
enum class MergeResult {
    Unchanged, // an equal record was already at the cursor
    Replaced,  // a record with the same number but other content was replaced
    Structural // records were inserted or removed
};

// One step of a merge pass over a list kept in ascending record number: the record lands at the
// cursor. Records before it in number order that the pass skipped over are stale and removed; a
// record of the same number is replaced unless equal; otherwise the record is inserted. The cursor
// then stands after the record. The cursor is kept within the list.
template <typename Record>
MergeResult mergeAtCursor(QList<Record>& records, int& cursor, const Record& record)
{
    if (cursor < 0 || cursor > records.size())
        cursor = records.size();
    bool removed = false;
    while (cursor < records.size() && records.at(cursor).recordNumber() < record.recordNumber()) {
        records.removeAt(cursor);
        removed = true;
    }
    MergeResult result = MergeResult::Unchanged;
    if (cursor < records.size() && records.at(cursor).recordNumber() == record.recordNumber()) {
        if (records.at(cursor) != record) {
            records[cursor] = record;
            result = MergeResult::Replaced;
        }
    } else {
        records.insert(cursor, record);
        result = MergeResult::Structural;
    }
    ++cursor;
    return removed ? MergeResult::Structural : result;
}

// The end of a merge pass: the records after the cursor are cut. Returns whether any were.
template <typename Record>
bool cutAfterCursor(QList<Record>& records, int cursor)
{
    if (cursor < 0)
        cursor = 0;
    if (cursor >= records.size())
        return false;
    records.erase(records.begin() + cursor, records.end());
    return true;
}

} // namespace Vtl15
