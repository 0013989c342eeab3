/*
 * Runs the setup program and returns its result as the exit code.
 */
#include "setup/program.h"

int main() {
    return Programme_SETUPVDN();
}
