// dexamora-drive: reads one command a line from standard input and answers each with one line of JSON.

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "Driver.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Dexamora without a window, on a stepped clock"};
    std::string dataDir, server, settings, language;
    unsigned seed = 1;
    cli.add_option("--data-dir", dataDir, "Folder for the player's data");
    cli.add_option("--server", server, "Game server address (default: the local server, inside the process)");
    cli.add_option("--settings", settings, "Settings file");
    cli.add_option("--language", language, "Language code: en, fr, it, de or ar");
    cli.add_option("--seed", seed, "Seed of the random source");
    CLI11_PARSE(cli, argc, argv);

    drive::Driver driver(drive::Hooks{});
    driver.start();
    std::string line;
    while (!driver.quitRequested() && std::getline(std::cin, line)) {
        if (line.empty()) continue;
        std::cout << driver.execute(line) << '\n' << std::flush;
    }
    return 0;
}
