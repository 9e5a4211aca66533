/*
 * Lets an address through by its scheme and form, then runs xdg-open on it as a child process and
 * judges success by the exit status. openWithSystem makes the check itself, so callers need not do
 * it first.
 */
#include "desktop/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"
#include "support/SafePath.h"

extern char** environ;

namespace desktop {

bool isOpenableAddress(std::string_view address) {
    std::string scheme;
    for (char c : address.substr(0, address.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Without a colon the loop above has taken the whole text as the scheme, so it is refused
    // here.
    if (address.find(':') == std::string_view::npos) return false;
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f) return false;  // no control characters, no line breaks
    if (scheme == "mailto") return address.size() > 7;
    return (scheme == "http" || scheme == "https") && address.substr(scheme.size()).starts_with("://") &&
           address.size() > scheme.size() + 3;
}

bool openWithSystem(const std::string& address) {
    if (!isOpenableAddress(address)) return false;
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        eng::log("Phone: the system opener could not start for {}", address);
        return false;
    }
    // The opener hands over to the browser or mail program and ends at once.
    int status = 0;
    // Blocks the caller until the opener ends, and reaps it so that no zombie stays.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string mailtoAddress(std::string_view to, std::string_view subject, std::string_view body) {
    return "mailto:" + SafePath::encodeSegment(to) + "?subject=" + SafePath::encodeSegment(subject) +
           "&body=" + SafePath::encodeSegment(body);
}

}  // namespace desktop
