/*
 * Builds one review page from a stored question record: the picture at half size with its holes,
 * and beneath it a row of pieces cut from that same picture. setQuestionData reads the record,
 * hangs the holes on the picture and fills two arrays, one with the pieces on offer and one with
 * the right ones. showAllOptions then shuffles the first array and lays it out, asking the second
 * where a tick belongs. setAnswers works apart from this and uses neither array.
 */
#include "round/puzzles/picture/PuzzleReviewWindow.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/MaskNode.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/picture/PictureQuestion.h"

namespace {
constexpr float kPictureScale = 0.5f;
constexpr float kPieceScale = 0.5f;
constexpr eng::Color3B kPressedTint{150, 150, 150};

std::string numbered(const char* stem, int n, const char* extension) { return stem + std::to_string(n) + extension; }

/// The centre of cell v in the picture's points, rows counted from the bottom.
eng::Vec2 cellCentre(int cell) {
    // Five cells to a row, 128 points apart across and 96 up: cell 7 is column 2 of row 1, so its
    // centre is (64 + 256, 58 + 96) = (320, 154).
    return {64 + static_cast<float>(cell % 5) * 128, 58 + static_cast<float>(cell / 5) * 96};
}

/// The area of the picture under a piece of the given size at cell v, cut out as a sprite.
eng::Ref<eng::Sprite> areaUnder(eng::Sprite* picture, int cell, eng::Size shape) {
    if (!picture || !picture->getTexture()) return nullptr;
    const eng::Vec2 centre = cellCentre(cell);
    const float height = picture->getContentSize().height;
    // Cell centres count up from the bottom but the rectangle's origin counts down from the top,
    // hence the flip: in a picture 500 high, a shape 100 high at cell 0 starts at 500 - 58 - 50 =
    // 392.
    const eng::Rect rect{centre.x - shape.width / 2, height - centre.y - shape.height / 2, shape.width, shape.height};
    return eng::Sprite::createWithTexture(picture->getTexture(), rect);
}

/// The area masked by the cell's shape; null when a picture is missing.
eng::Ref<eng::Sprite> cutPiece(eng::Sprite* picture, int cell) {
    // Cells count from 0 and the picture files from 1, so cell 0 uses file 1.
    auto shape = eng::Sprite::create(numbered("zx-ingame-visual-pieces-black-", cell + 1, ".png"));
    if (!shape) return nullptr;
    auto area = areaUnder(picture, cell, shape->getContentSize());
    return area ? MaskNode::maskedSpriteWithSprite(area.get(), shape.get()) : nullptr;
}

void addBevel(eng::Sprite* piece, int cell) {
    if (auto bevel = eng::Sprite::create(numbered("zx-ingame-visual-pieces-bevel-", cell + 1, ".png"))) {
        bevel->setPosition(piece->getContentSize().width / 2, piece->getContentSize().height / 2);
        piece->addChild(bevel);
    }
}
}  // namespace

eng::Ref<PuzzleReviewWindow> PuzzleReviewWindow::create() {
    eng::Ref<PuzzleReviewWindow> window{new PuzzleReviewWindow};
    return window->init() ? window : nullptr;
}

bool PuzzleReviewWindow::init() {
    if (!ReviewQuestionTypeB::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

eng::Ref<eng::Node> PuzzleReviewWindow::pieceButton(eng::Sprite* picture, int cell) const {
    auto normal = cutPiece(picture, cell);
    // Cut a second time because the tint must colour the pressed state alone and each state
    // carries its own bevel.
    auto selected = cutPiece(picture, cell);
    if (!normal || !selected) return nullptr;
    selected->setColor(kPressedTint);
    addBevel(normal.get(), cell);
    addBevel(selected.get(), cell);
    auto button = eng::MenuItemSprite::create(normal.get(), selected.get());
    button->setTag(cell);
    return button;
}

void PuzzleReviewWindow::setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                         const eng::Dictionary* invitedAnswer) {
    // Both arrays are made anew before any early return, so an unreadable record leaves them empty
    // instead of holding the previous question's pieces.
    m_pieces = eng::Array::createWithCapacity(8);
    m_correctPieces = eng::Array::create();
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    const std::optional<PictureQuestion> puzzle = PuzzleRecords::read<PictureQuestion>(question);
    if (!puzzle) return;
    const eng::Size size = windowSize();
    auto picture = eng::Sprite::create(numbered("zx-ingame-visual-puzzle-", puzzle->puzzleId, ".png"));
    if (!picture) return;
    picture->setPosition(size.width / 2, 0.68f * size.height);
    // The scale applies to the children too, so the holes and the bevel are placed in the
    // picture's unscaled points, as cellCentre gives them.
    picture->setScale(kPictureScale);
    getQuestionLayer()->addChild(picture);
    const eng::Vec2 middle{picture->getContentSize().width / 2, picture->getContentSize().height / 2};
    if (auto bevel = eng::Sprite::create("zx-ingame-visual-Bevel-big.png")) {
        bevel->setPosition(middle);
        picture->addChild(bevel, 1);
    }
    // May be null; cutPiece then returns null and the holes go without their dark filling.
    auto shadow = eng::Sprite::create("zx-ingame-visual-shadow-big.jpg");
    for (const int cell : puzzle->holes) {
        if (auto hole = eng::Sprite::create(numbered("zx-ingame-visual-pieces-black-", cell + 1, ".png"))) {
            hole->setPosition(cellCentre(cell));
            picture->addChild(hole, 0, cell);
            if (auto dark = cutPiece(shadow.get(), cell)) {
                dark->setPosition(hole->getContentSize().width / 2, hole->getContentSize().height / 2);
                hole->addChild(dark);
            }
        }
        if (auto piece = pieceButton(picture.get(), cell)) {
            // A hole's piece joins both arrays and a decoy only m_pieces; that difference decides
            // the ticks.
            m_pieces->addObject(piece);
            m_correctPieces->addObject(piece);
        }
    }
    for (const int cell : puzzle->decoys)
        if (auto piece = pieceButton(picture.get(), cell)) m_pieces->addObject(piece);
    showAllOptions();
}

void PuzzleReviewWindow::showAllOptions() {
    const size_t count = m_pieces->count();
    // Without pieces the modulo below would divide by zero and there would be no first piece to
    // measure.
    if (count == 0) return;
    for (size_t i = 0; i < count; ++i) {
        const size_t a = eng::random().next() % count, b = eng::random().next() % count;
        m_pieces->exchangeObjectAtIndex(a, b);
    }
    auto menu = eng::Menu::createWithArray(m_pieces.get());
    menu->setPosition(0, 0);
    menu->setEnabled(false);
    getQuestionLayer()->addChild(menu, 1, kPiecesTag);
    const eng::Size size = windowSize();
    const float y = 0.505f * size.height;
    const float first = m_pieces->at<eng::Node>(0)->getContentSize().width;
    // Centres the row by taking each piece to be as wide as the first: four pieces 160 wide in a
    // window 640 wide take 4 * 80 = 320, so the row starts at 160.
    float x = (size.width - kPieceScale * first * static_cast<float>(count)) / 2;
    for (const auto& object : *m_pieces) {
        auto* piece = dynamic_cast<eng::Node*>(object.get());
        // Anchored at the middle of the left edge, so x is where the piece begins.
        piece->setAnchorPoint({0, 0.5f});
        piece->setScale(kPieceScale);
        piece->setPosition(x, y);
        const float width = kPieceScale * piece->getContentSize().width;
        if (m_correctPieces->containsObject(piece)) {
            if (auto tick = eng::Sprite::create("zx-review-tick-small.png")) {
                // A piece 120 high is drawn 60 high and its tick sits 40 below the middle, 10 past
                // the lower edge.
                tick->setPosition(x + width / 2, y - piece->getContentSize().height * kPieceScale / 1.5f);
                getQuestionLayer()->addChild(tick, 2);
            }
        }
        x += width;
    }
}

void PuzzleReviewWindow::setAnswers(const eng::Dictionary*, const eng::Dictionary* initiaterAnswer,
                                    const eng::Dictionary* invitedAnswer) {
    // Only an answer that tried pieces has a verdict to show.
    const auto tried = [](const eng::Dictionary* answer) {
        // An answer without this field is passed on as null, just like no answer at all.
        return answer && answer->contains("pieces_tried") ? answer : nullptr;
    };
    showVerdicts(tried(initiaterAnswer), tried(invitedAnswer), false);
}
