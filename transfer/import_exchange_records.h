#pragma once
// The import of people from a transfer file of ours into QUILRY.MDB: the scouts and then the adults selected
// in the import window's lists, each with every history row, under the IDs QUILRY.MDB assigns. Imported
// scouts join the current troop; adults keep the troop the file gives them. On request, people of QUILRY.MDB
// with the same first, middle and last name (scouts: of the current troop) are removed first, with all
// their rows.
//
// Each person is imported as a whole or not at all: a failure undoes that person's removal and copy and ends
// the import by raising; people imported before stay.
namespace quill {

class frmImport;

// Reads the file's name from FileName and the selection of both lists, and shows its progress in Label4.
void ImportExchangeRecords(frmImport& window);

}  // namespace quill
