#pragma once
// The nine puzzles in one table: the sub-category number each is known by (to the server, the saves and the scene
// files' buttons), its rules, its round screen and its review page. A puzzle is switched on here and nowhere else:
// the rules are made from the table on their own (the local server's computer players use them without the engine),
// and the game opens the screens and pages of the same rows.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "round/puzzles/bubbles/BubblesRules.h"
#include "round/puzzles/cardpair/CardPairRules.h"
#include "round/puzzles/cardsequence/CardSequenceRules.h"
#include "round/puzzles/maths/AnswerOptionRules.h"
#include "round/puzzles/maths/MissingAnswerRules.h"
#include "round/puzzles/maths/MissingOpRules.h"
#include "round/puzzles/path/PathRules.h"
#include "round/puzzles/picture/PictureRules.h"
#include "round/puzzles/weights/WeightRules.h"

class CardPair;
class CardPairReviewWindow;
class CardSequence;
class CardSequenceReviewWindow;
class CircleSequence;
class CircleSequenceReviewWindow;
class WeightQuestionLayer;
class WeightReviewWindow;
class NumberOrder;
class NumberOrderReviewWindow;
class PuzzleLayer;
class PuzzleReviewWindow;
class MissingAns;
class MissingAnsReviewWindow;
class MissingOp;
class MissingOpReviewWindow;
class MissingAnswerOption;
class MissingAnswerOptionReviewWindow;

/// A row of the table.
template <int SubCategory, class RulesType, class ScreenType, class ReviewType>
struct PuzzleKind {
    static constexpr int kSubCategory = SubCategory;
    using Rules = RulesType;
    using Screen = ScreenType;
    using Review = ReviewType;
};

using PuzzleTable = std::tuple<PuzzleKind<1, CardPairRules, CardPair, CardPairReviewWindow>,
                               PuzzleKind<2, CardSequenceRules, CardSequence, CardSequenceReviewWindow>,
                               PuzzleKind<3, PathRules, CircleSequence, CircleSequenceReviewWindow>,
                               PuzzleKind<4, WeightRules, WeightQuestionLayer, WeightReviewWindow>,
                               PuzzleKind<5, BubblesRules, NumberOrder, NumberOrderReviewWindow>,
                               PuzzleKind<6, PictureRules, PuzzleLayer, PuzzleReviewWindow>,
                               PuzzleKind<7, MissingAnswerRules, MissingAns, MissingAnsReviewWindow>,
                               PuzzleKind<8, MissingOpRules, MissingOp, MissingOpReviewWindow>,
                               PuzzleKind<9, AnswerOptionRules, MissingAnswerOption, MissingAnswerOptionReviewWindow>>;

/// Calls `visit.template operator()<Row>()` with the table's row of the sub-category; false when no puzzle has it.
template <class Visit>
bool visitPuzzleKind(int subCategory, Visit&& visit) {
    return [&]<size_t... Row>(std::index_sequence<Row...>) {
        return ((std::tuple_element_t<Row, PuzzleTable>::kSubCategory == subCategory &&
                 (visit.template operator()<std::tuple_element_t<Row, PuzzleTable>>(), true)) ||
                ...);
    }
    (std::make_index_sequence<std::tuple_size_v<PuzzleTable>>{});
}

/// The sub-category of the row that names T as its rules, its screen or its review page; 0 for none.
template <class T>
constexpr int subCategoryOf() {
    return []<size_t... Row>(std::index_sequence<Row...>) {
        return (((std::is_same_v<T, typename std::tuple_element_t<Row, PuzzleTable>::Rules> ||
                  std::is_same_v<T, typename std::tuple_element_t<Row, PuzzleTable>::Screen> ||
                  std::is_same_v<T, typename std::tuple_element_t<Row, PuzzleTable>::Review>)
                     ? std::tuple_element_t<Row, PuzzleTable>::kSubCategory
                     : 0) +
                ...);
    }
    (std::make_index_sequence<std::tuple_size_v<PuzzleTable>>{});
}
