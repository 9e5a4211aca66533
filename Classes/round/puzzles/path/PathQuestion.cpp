/*
 * Generates the path puzzle's question, converts it to and from its JSON record, and judges traces
 * against it. A random start cell is extended by a recursive search that backs out of dead ends
 * until the walk has the wanted length. Records are checked for length, range, repeats and
 * adjacency before they become a question, so judge can compare a trace with the path cell by
 * cell.
 */
#include "round/puzzles/path/PathQuestion.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "round/puzzles/RecordFields.h"

namespace {

constexpr int kCells = PathQuestion::kSide * PathQuestion::kSide;

/// The neighbour of a cell in one of the eight directions; -1 off the grid.
int getNextPointFromPoint(int cell, int direction) {
    // Directions 0-3 are straight and 4-7 diagonal. From cell 5, at (1, 1), direction 5 leads to
    // (2, 2), cell 10. Both coordinates need the range check: from cell 3, at (0, 3), direction 1
    // gives y = 4, which would otherwise pass as cell 4.
    static constexpr int kDx[] = {0, 0, -1, 1, -1, 1, -1, 1};
    static constexpr int kDy[] = {-1, 1, 0, 0, -1, 1, 1, -1};
    const int x = cell / PathQuestion::kSide + kDx[direction];
    const int y = cell % PathQuestion::kSide + kDy[direction];
    if (x < 0 || x >= PathQuestion::kSide || y < 0 || y >= PathQuestion::kSide) return -1;
    return x * PathQuestion::kSide + y;
}

/// Extends the walk from cell to the given length; the cells are appended as the search unwinds, so the deepest
/// cell comes first and the start cell last.
bool generatePathFromPoint(int cell, int depth, int length, std::array<bool, kCells>& visited, std::vector<int>& path,
                           PuzzleRandom random) {
    visited[static_cast<size_t>(cell)] = true;
    // depth counts the current cell too and starts at 1, so a length of 5 gives five cells.
    if (depth >= length) {
        path.push_back(cell);
        return true;
    }
    // A direction that fails is erased below, so it is drawn at most once per visit and the loop
    // ends.
    std::vector<int> candidates{0, 1, 2, 3, 4, 5, 6, 7};
    while (!candidates.empty()) {
        const auto index = static_cast<size_t>(random.below(static_cast<int>(candidates.size())));
        const int next = getNextPointFromPoint(cell, candidates[index]);
        if (next >= 0 && !visited[static_cast<size_t>(next)] &&
            generatePathFromPoint(next, depth + 1, length, visited, path, random)) {
            path.push_back(cell);
            return true;
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // A dead end is released, since another branch may still pass through this cell.
    visited[static_cast<size_t>(cell)] = false;
    return false;
}

}  // namespace

int PathQuestion::getGridComplexityCount(int counter) {
    // The division drops the remainder: counters 3-6 give 6 cells, 7-10 give 7, and 19 gives 6 +
    // 16 / 4 = 10.
    if (counter < 3) return 5;
    return std::min(kLongest, 6 + (counter - 3) / 4);
}

PathQuestion PathQuestion::generate(int length, PuzzleRandom random) {
    length = std::clamp(length, kShortest, kLongest);
    // The mask keeps two bits, 0-3, which fits a side of exactly 4.
    const int x = static_cast<int>(random.next() & 3u);
    const int y = static_cast<int>(random.next() & 3u);
    std::array<bool, kCells> visited{};
    PathQuestion question;
    question.cells.reserve(static_cast<size_t>(length));
    // On a 4 x 4 grid with diagonal steps a walk of up to 10 cells exists from every start.
    generatePathFromPoint(x * kSide + y, 1, length, visited, question.cells, random);
    return question;
}

std::optional<PathQuestion> PathQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<int>> cells =
        RecordFields::integers(RecordFields::member(record, "path"), kShortest, kLongest, 0, kCells - 1);
    if (!cells || !RecordFields::distinct(*cells)) return std::nullopt;
    // Starts at 1 because each cell is compared with the one before it.
    for (size_t i = 1; i < cells->size(); ++i)
        if (!adjacent((*cells)[i - 1], (*cells)[i])) return std::nullopt;
    return PathQuestion{std::move(*cells)};
}

Json::Value PathQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Memory";
    record["subtype"] = "CircleOrder";
    record["path"] = RecordFields::decimalTexts(cells);
    return record;
}

Verdict PathQuestion::judge(const std::vector<int>& nodesTried) const {
    // This check must come first: std::equal reads as many path cells as the trace has, and a
    // longer trace would run past the end.
    if (nodesTried.size() > cells.size()) return Verdict::Wrong;
    if (!std::equal(nodesTried.begin(), nodesTried.end(), cells.begin())) return Verdict::Wrong;
    return nodesTried.size() == cells.size() ? Verdict::Right : Verdict::Pending;
}

bool PathQuestion::adjacent(int a, int b) {
    if (a == b) return false;
    // Rows and columns are compared apart, because consecutive numbers need not touch: cells 3 and
    // 4 are (0, 3) and (1, 0), three columns apart.
    return std::abs(a / kSide - b / kSide) <= 1 && std::abs(a % kSide - b % kSide) <= 1;
}
