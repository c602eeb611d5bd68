#pragma once
// Help for every window: quilry.hlp at its contents page, through the main window's help dialog. The main
// window's Contents item and the Help items of the other windows all call this.
namespace quill {

void ShowHelpContents();

}  // namespace quill
