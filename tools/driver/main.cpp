// dexamora-drive: the real game without a window, on a stepped clock. Reads one command a line from standard input
// and answers each with one line of JSON; logs go to standard error.

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "Driver.h"
#include "GameLaunch.h"
#include "desktop/LocalSetup.h"

int main(int argc, char** argv) {
    CLI::App cli{"Dexamora without a window, on a stepped clock"};
    desktop::LaunchOptions options;
    options.seed = 1;  // a run repeats exactly unless told otherwise
    desktop::addLaunchOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);

    desktop::LocalSetup setup(options);
    if (!setup.prepare()) return 1;
    drive::GameLaunch game(setup);
    if (!game.ok()) return 1;
    drive::Driver driver(game.hooks());
    driver.start();
    std::string line;
    while (!driver.quitRequested() && std::getline(std::cin, line)) {
        if (line.empty()) continue;
        std::cout << driver.execute(line) << '\n' << std::flush;
    }
    game.shutdown();
    return 0;
}
