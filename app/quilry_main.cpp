// QUILRY, the record-keeping program: starts at its title window.
#include "app/run_program.h"

int main(int argc, char** argv) {
    return runProgram(argc, argv, "frmTitleScreen");
}
