// Quillfix, the data-file updater: starts at its updater window.
#include "app/run_program.h"

int main(int argc, char** argv) {
    return runProgram(argc, argv, "frmUpdate");
}
