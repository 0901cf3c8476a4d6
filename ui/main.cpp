#include "Program.h"

int main(int argc, char **argv) {
    return tipplomat::RunProgram(argc, argv);
}
