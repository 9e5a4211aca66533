// dexamora-gallery: drives the real game to every screen in one language and writes a picture of each, with an
// index page that shows them side by side.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "Walk.h"
#include "engine/core/Log.h"

namespace {
/// Shots that show one screen by two roads, and so may be the same picture: the news drop-down opened by the menu's
/// button and the one the extras' walk adds to the menu itself.
const std::set<std::pair<std::string, std::string>> kMeantAlike = {{"extras-news", "menu-news"}};

/// Each shot that is the same picture, byte for byte, as an earlier one of another name: a walk that reached another
/// screen than it names, or took the picture before the screen showed.
std::vector<std::string> sameShots(const std::filesystem::path& folder, const std::vector<gallery::Screen>& screens) {
    std::map<std::string, std::string> firstWith;  // picture bytes -> the first shot that has them
    std::vector<std::string> same;
    for (const auto& screen : screens) {
        std::ifstream file(folder / (screen.name + ".png"), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const auto [at, added] = firstWith.emplace(std::move(bytes), screen.name);
        const std::pair<std::string, std::string> pair = std::minmax(at->second, screen.name);
        if (!added && at->second != screen.name && !kMeantAlike.contains(pair))
            same.push_back(screen.name + ": the same picture as " + at->second);
    }
    return same;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Pictures of every screen of Dexamora in one language"};
    std::string language = "en";
    std::string folder = "gallery";
    cli.add_option("--language", language, "Language: en, fr, it, de or ar")
        ->check(CLI::IsMember({"en", "fr", "it", "de", "ar"}));
    cli.add_option("--out", folder, "Folder for the pictures and index.html");
    bool check = false;
    cli.add_flag("--check", check,
                 "Fail when the game asks for a picture, sound, scene file, member or text it lacks, when a "
                 "screen breaks the layout rule, or when two shots of different names are the same picture");
    std::string expected;
    cli.add_option("--expect", expected, "A file naming every shot, one a line: fail when one of them was not taken")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);

    namespace fs = std::filesystem;
    const fs::path out = fs::absolute(fs::path(folder) / language);
    fs::create_directories(out);
    const fs::path work = fs::temp_directory_path() / ("dexamora-gallery-" + std::to_string(::getpid()));
    eng::setLogQuiet(true);

    gallery::Album album(language, out.string(), work.string());
    gallery::shootLoginRoad(album);
    gallery::shootBoards(album);
    gallery::shootSearchAndChat(album);
    gallery::shootUnopened(album);
    gallery::shootMatch(album);
    gallery::shootPokes(album);

    gallery::shootPuzzlesA(album);

    gallery::shootPuzzlesB(album);

    gallery::shootReview(album);

    gallery::shootRound(album);

    gallery::shootAccount(album);

    gallery::shootGifts(album);

    gallery::shootHub(album);

    gallery::shootPractice(album);
    fs::remove_all(work);

    std::ofstream index(out / "index.html");
    index << "<!doctype html><meta charset=utf-8><title>Dexamora: " << language << "</title>\n"
          << "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;margin:8px}"
             "img{width:320px;border:1px solid #555}</style>\n";
    for (const auto& screen : album.screens())
        index << "<figure><img src=\"" << screen.name << ".png\"><figcaption>" << screen.caption
              << "</figcaption></figure>\n";
    std::cout << album.screens().size() << " screens in " << out.string() << '\n';
    for (const auto& line : album.missing())
        std::cout << "missing " << line << '\n';
    for (const auto& line : album.layout())
        std::cout << "layout " << line << '\n';
    const std::vector<std::string> same = sameShots(out, album.screens());
    for (const auto& line : same)
        std::cout << "same " << line << '\n';
    if (album.screens().empty()) return 1;
    // A walk that lost its way takes no more shots: the list of shots tells.
    int lost = 0;
    if (!expected.empty()) {
        std::ifstream names(expected);
        for (std::string name; std::getline(names, name);) {
            const bool taken = std::any_of(album.screens().begin(), album.screens().end(),
                                           [&](const auto& screen) { return screen.name == name; });
            if (!name.empty() && !taken) {
                std::cout << "not taken " << name << '\n';
                ++lost;
            }
        }
    }
    return lost > 0 || (check && (!album.missing().empty() || !album.layout().empty() || !same.empty())) ? 1 : 0;
}
