/*
 * Passes on the command line without the program's own name.
 */
#include "vdn/program.h"

int main(int argc, char* argv[]) {
    return Programme_VDN({argv + 1, argv + argc});
}
