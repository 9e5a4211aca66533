// dexamora-monkey: a seeded random player for the real game. A failure prints the seed and the input that repeat it.
//
//   dexamora-monkey [--seed N] [--inputs N] [--data-dir DIR] [--verbose] [--trace]
#include <CLI/CLI.hpp>

#include <cstdio>

#include "Monkey.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"A seeded random player for Dexamora"};
    monkey::Options options;
    cli.add_option("--seed", options.seed, "Seed of the run");
    cli.add_option("--inputs", options.inputs, "How many inputs to give")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder of the player's data (a fresh one when not given)");
    cli.add_flag("--verbose", options.verbose, "Report progress, the screens reached and a digest of the run");
    cli.add_flag("--trace", options.trace, "Print the screens after each input");
    CLI11_PARSE(cli, argc, argv);
    eng::setLogQuiet(!options.verbose);

    monkey::Monkey player(options);
    const auto finding = player.run();
    if (finding) {
        std::printf("monkey: FAILED at input %ld of seed %u: %s\n", finding->input, options.seed,
                    finding->what.c_str());
        std::printf("repeat: dexamora-monkey --seed %u --inputs %ld\n", options.seed, finding->input);
    } else {
        std::printf("monkey: seed %u, %ld inputs, %ld launches: ok\n", options.seed, player.inputsGiven(),
                    player.launches());
    }
    if (options.verbose) {
        std::printf("screens reached:");
        for (const auto& screen : player.screensSeen())
            std::printf(" %s", screen.c_str());
        std::printf("\n");
        // The same seed gives the same digest: a run is a function of its seed.
        std::printf("digest of the screens seen: %016llx\n", static_cast<unsigned long long>(player.digest()));
    }
    return finding ? 1 : 0;
}
