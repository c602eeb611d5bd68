#pragma once
// After QUILRY.MDB was replaced, no open window may keep showing, or write to, the rows of the file that was
// replaced.
namespace quill {

// Every data control of every loaded window that has opened its record source runs it again on the file now
// in place (pending edits are dropped: they belonged to the replaced database). A failure is shown as the
// data control shows its own ("Error Encountered - " and the number), and the others still reopen.
void ReopenDataControlsOfLoadedWindows();

}  // namespace quill
