/*
 * Passes the arguments after the program name to QuendleMain and returns its status.
 */
#include <string>
#include <vector>

#include "app/QuendleMain.h"

int main(int argc, char** argv) {
    return app::QuendleMain(std::vector<std::string>(argv + 1, argv + argc));
}
