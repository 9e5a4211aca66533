// Utility's category and sub-category helpers, which answer from the table of puzzles.

#include "round/puzzles/PuzzleTable.h"
#include "support/Utility.h"

// An unknown sub-category gives an empty name.
std::string Utility::getCategoryNameForType(int subCategory) {
    const SubCategoryFacts* facts = subCategoryFacts(subCategory);
    return facts ? facts->name : std::string();
}

// An unknown sub-category comes back unchanged, as if it were its own category.
int Utility::getCategoryTypeForSubType(int subCategory) {
    const SubCategoryFacts* facts = subCategoryFacts(subCategory);
    return facts ? facts->categoryType : subCategory;
}

std::string Utility::stringRepOfCategory(int category) { return categoryWordOf(category); }

std::string Utility::getStringRepOfSubCategory(int subCategory) {
    const SubCategoryFacts* facts = subCategoryFacts(subCategory);
    // A sub-category without facts still yields a word, so callers need no check for an empty one.
    return facts ? facts->soundWord : "missing_answer_option";
}
