#include "ProgramMain.h"

int main() { return ProgramMain(); }
