#pragma once
// The sample troop's files beside its database: the leaders' notepad (notes.txt) and the lending histories of
// the inventory and the library (inventhi.txt, librahis.txt), written as the program writes them, so that the
// notepad and history reports have something to print. Dates run up to the day they are made.
namespace sample {

// Writes the three files into the current folder; a file that is already there is left alone.
void writeSampleFiles();

}  // namespace sample
