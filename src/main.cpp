#include "core/startup.h"

int main(int argc, char **argv)
{
    return Startup::runStudio(argc, argv);
}
