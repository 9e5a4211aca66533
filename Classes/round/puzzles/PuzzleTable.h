#pragma once
// The nine puzzles in one table: the sub-category number each is known by (to the server, the saves and the scene
// files' buttons), its rules, its round screen and its review page. A puzzle is switched on here and nowhere else:
// the rules are made from the table on their own (the local server's computer players use them without the engine),
// and the game opens the screens and pages of the same rows. What the rest of the game says of a sub-category (its
// category, its name, its sound words, how the category selection draws it) is the table's second half.

#include <array>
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

/// The second half of a row: what the category selection, the how-to-play window, the sounds, the score screen and
/// the analytics say of the sub-category.
struct SubCategoryFacts {
    int subCategory = 0;
    int categoryType = 0;        // 1 memory, 2 logic, 3 maths, 4 visual
    const char* name = "";       // the display name, not localised: analytics and the review page's title
    const char* soundWord = "";  // the sub-category's word in sound file names
    /// The category button draws it when its random value modulo the number of puzzles the button draws is this;
    /// -1: never drawn.
    int drawSlot = -1;
    bool ownPowerUpSound = false;        // a used power-up plays a sound of this sub-category's own
    std::array<const char*, 2> howTo{};  // text keys of the how-to-play window's two lines; none for a blank line
    const char* helpEvent = nullptr;     // the analytics event of the help screen's tile that shows its how-to
};

// clang-format off
inline constexpr std::array<SubCategoryFacts, std::tuple_size_v<PuzzleTable>> kSubCategoryFacts{{
    {1, 1, "Card Pair", "cards", 0, true, {"memorize_cards", "pair_quickly"}, "FLURRY_EVENT_HELP_CARDS"},
    {2, 1, "Card Sequence", "card_sequence", 2, false, {"memorize_objects", "correct_sequence_quickly"},
     "FLURRY_EVENT_HELP_CARD_SEQUENCE"},
    {3, 1, "Path", "circle_sequence", 1, true, {"memorize_path", "as_quickly_as_possible"},
     "FLURRY_EVENT_HELP_SEQUENCE"},
    {4, 2, "Weights", "weight", 1, false, {"figure_heaviest_object", "on_the_scales"}, "FLURRY_EVENT_HELP_BALANCE"},
    {5, 2, "Bubbles", "number_order", 0, true, {"select_bubbles", "descending_order_quickly"},
     "FLURRY_EVENT_HELP_BUBBLES"},
    {6, 4, "Puzzle", "puzzle", 0, false, {"identify_missing_puzzle", "shown_quickly_possible"},
     "FLURRY_EVENT_HELP_PUZZLE"},
    {7, 3, "Missing Answer", "missing_answer", -1, false, {}, "FLURRY_EVENT_HELP_CALCULATE"},
    {8, 3, "Missing Operator", "missing_operator", 1, false, {"choose_missing_sign", "quickly_as_possible"},
     "FLURRY_EVENT_HELP_OPERATOR"},
    {9, 3, "Missing Answer", "missing_answer_option", 0, false, {"choose_answer", "quickly_as_possible"},
     "FLURRY_EVENT_HELP_CALCULATE"},
}};
// clang-format on

static_assert(
    []<size_t... Row>(std::index_sequence<Row...>) {
        return ((std::tuple_element_t<Row, PuzzleTable>::kSubCategory == kSubCategoryFacts[Row].subCategory) && ...);
    }(std::make_index_sequence<std::tuple_size_v<PuzzleTable>>{}),
    "each row's facts follow it, in the same order");

/// The facts of a sub-category; null when no puzzle has that number.
constexpr const SubCategoryFacts* subCategoryFacts(int subCategory) {
    for (const SubCategoryFacts& facts : kSubCategoryFacts)
        if (facts.subCategory == subCategory) return &facts;
    return nullptr;
}

/// The word of a kCategoryType, as sound file names spell it; the screens that name a category show it upper-cased.
/// "puzzle" for any value but 1 to 3.
constexpr const char* categoryWordOf(int categoryType) {
    constexpr const char* kWords[] = {"memory", "logic", "math"};
    return categoryType >= 1 && categoryType <= 3 ? kWords[categoryType - 1] : "puzzle";
}

/// The sub-category that a category's button draws with a random 32-bit value: each puzzle the button draws has its
/// place in the table, and the value modulo their number picks one. 0 for a category that draws none.
constexpr int drawPuzzle(int categoryType, unsigned random) {
    unsigned drawn = 0;
    for (const SubCategoryFacts& facts : kSubCategoryFacts)
        if (facts.categoryType == categoryType && facts.drawSlot >= 0) ++drawn;
    if (drawn == 0) return 0;
    const int slot = static_cast<int>(random % drawn);
    for (const SubCategoryFacts& facts : kSubCategoryFacts)
        if (facts.categoryType == categoryType && facts.drawSlot == slot) return facts.subCategory;
    return 0;
}

/// The kCategoryType of a sub-category; 0 when no puzzle has that number.
constexpr int categoryOfPuzzle(int subCategory) {
    const SubCategoryFacts* facts = subCategoryFacts(subCategory);
    return facts ? facts->categoryType : 0;
}
