#pragma once
// Links and mail handed to the desktop's opener. Only http, https and mailto addresses leave the program, as one
// argument of a child process: no shell ever reads them.

#include <string>
#include <string_view>

namespace desktop {

bool isOpenableAddress(std::string_view address);
/// Starts the system's opener on the address; false when it is refused or the opener cannot start.
bool openWithSystem(const std::string& address);
/// "mailto:" with the subject and body percent-encoded.
std::string mailtoAddress(std::string_view to, std::string_view subject, std::string_view body);

}  // namespace desktop
