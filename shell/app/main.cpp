// SPDX-License-Identifier: MIT
#include "Startup.h"

// Hands over to QuillspanMain, whose result becomes the exit status.
int main(int argc, char **argv)
{
    return shell::app::QuillspanMain(argc, argv);
}
