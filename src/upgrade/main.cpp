/*
 * Runs the converter and hands its status back to the system.
 */
#include "upgrade/program.h"

int main() {
    return Programme_UPGRDVDN();
}
