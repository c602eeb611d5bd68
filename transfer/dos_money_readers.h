#pragma once
// The DOS edition's finance and fundraiser files, filed under one finance account or one fundraiser.
//
// A finance file holds ledger records, then category names to the end of the file; a fundraiser file holds
// three sections of transactions (given to scouts, stock received, received from scouts), each ended by an
// "EOF" line, then item triples (name, cost, amount to be received) to the end of the file. Each reader asks
// whether the trailing names are wanted too; Yes adds those the database does not have yet.
//
// Each answers false when nothing was read: the file's tag is not its kind's (the refusal box was shown) or
// the user cancelled the question. A failure part-way leaves the records stored before it and passes on.
#include <filesystem>
#include <string>

namespace quill {

bool ImportDosFinance(const std::filesystem::path& file, const std::string& account);
bool ImportDosFundraiser(const std::filesystem::path& file, const std::string& fundraiser);

}  // namespace quill
