// The pairhop executable. Until the window exists it runs headless.
#include "app/AppMain.h"

int main(int argc, char** argv) {
    return ph::AppMain(argc, argv);
}
