// The program: one application object, run from here.

#include "app/RT6600App.h"

namespace {

CRT6600App theApp;

}  // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
