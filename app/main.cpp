/*
 * Passes the command line to runMain, whose result becomes the exit status.
 */
#include "app/Runner.h"

int main(int argc, char** argv) { return zv::app::runMain(argc, argv); }
