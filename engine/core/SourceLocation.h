#pragma once
// Where a call was written, taken as a default argument: the caller's file and line. It stands in for
// std::source_location, which not every compiler the game is built with offers yet.

namespace eng {

class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return SourceLocation(file, line);
    }
    constexpr const char* file_name() const { return m_file; }
    constexpr int line() const { return m_line; }

private:
    constexpr SourceLocation(const char* file, int line) : m_file(file), m_line(line) {}
    const char* m_file;
    int m_line;
};

}  // namespace eng
