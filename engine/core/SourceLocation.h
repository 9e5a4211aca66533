#pragma once
// Where a call was written, taken as a default argument: the caller's file, function and line. It stands in for
// std::source_location, which not every compiler the game is built with offers yet.

namespace eng {

class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
        return SourceLocation(file, function, line);
    }
    constexpr const char* file_name() const { return m_file; }
    constexpr const char* function_name() const { return m_function; }
    constexpr int line() const { return m_line; }

private:
    constexpr SourceLocation(const char* file, const char* function, int line)
        : m_file(file), m_function(function), m_line(line) {}
    const char* m_file;
    const char* m_function;
    int m_line;
};

}  // namespace eng
