#include "Startup.h"

int main(int argc, char **argv)
{
    return shell::QuillspanMain(argc, argv);
}
