#pragma once
// Arithmetic of the maths tests, written apart from the rules: the value of a token list in ordinary arithmetic.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace puzzletest {

inline std::optional<double> operate(double a, const std::string& op, double b) {
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "x") return a * b;
    if (op == "/") return a / b;
    return std::nullopt;
}

/// The left side of "a op b r" or "( a op b ) op k r" and its result; none for another shape.
inline std::optional<std::pair<double, double>> sides(const std::vector<std::string>& t) {
    try {
        if (t.size() == 4) {
            const auto left = operate(std::stod(t[0]), t[1], std::stod(t[2]));
            if (left) return std::make_pair(*left, std::stod(t[3]));
        }
        if (t.size() == 8 && t[0] == "(" && t[4] == ")") {
            const auto inner = operate(std::stod(t[1]), t[2], std::stod(t[3]));
            const auto left = inner ? operate(*inner, t[5], std::stod(t[6])) : std::nullopt;
            if (left) return std::make_pair(*left, std::stod(t[7]));
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

inline bool isTrue(const std::vector<std::string>& tokens) {
    const auto s = sides(tokens);
    return s && std::abs(s->first - s->second) < 1e-9;
}

/// The tokens with "_" replaced.
inline std::vector<std::string> filled(std::vector<std::string> tokens, const std::string& answer) {
    for (std::string& token : tokens)
        if (token == "_") token = answer;
    return tokens;
}

}  // namespace puzzletest
