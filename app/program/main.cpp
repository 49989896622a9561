// The program: one application object, run from here.

#include "app/StartupApp.h"

namespace {

CStartupApp theApp;

}  // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
