#pragma once
// The picture order of a round: the 34 pictures in order from a random start, wrapping after the last.

#include "round/puzzles/PuzzleRandom.h"

class PuzzleGenerator {
public:
    static constexpr int kPictures = 34;

    /// Draws the start, 0-33.
    void generatePuzzles(PuzzleRandom random) { m_nextIndex = random.below(kPictures); }
    /// The next picture id, 1-34.
    int getNextPuzzle() {
        if (m_nextIndex >= kPictures) m_nextIndex = 0;
        return 1 + m_nextIndex++;
    }

private:
    int m_nextIndex = 0;
};
