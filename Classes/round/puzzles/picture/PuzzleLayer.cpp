// The picture puzzle: the question, the picture with its holes, the pieces, taps, the hint and the level rule.

#include "round/puzzles/picture/PuzzleLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "kit/MaskNode.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/SoundManager.h"

namespace {
// Used for the drawn size and for the layout, which must agree.
constexpr float kPieceScale = 0.9f;

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n) + ".png"; }
// Cells count from 0 and the image files from 1, so cell 0 uses number 1.
std::string shapeFile(int cell) { return numbered("zx-ingame-visual-pieces-black-", cell + 1); }
std::string bevelFile(int cell) { return numbered("zx-ingame-visual-pieces-bevel-", cell + 1); }
/// The centre of a cell in the picture's own points, rows counted from the bottom.
eng::Vec2 cellCentre(int cell) {
    // Cells lie 128 apart across and 96 apart upwards. Cell 7 is column 2, row 1, so its centre is
    // (64 + 256, 58 + 96) = (320, 154).
    return {64.0f + static_cast<float>(cell % 5) * 128, 58.0f + static_cast<float>(cell / 5) * 96};
}
}  // namespace

eng::Ref<PuzzleLayer> PuzzleLayer::create() {
    eng::Ref<PuzzleLayer> screen{new PuzzleLayer};
    return screen->init() ? screen : nullptr;
}

PuzzleLayer::PuzzleLayer() : PuzzleScreen(subCategoryOf<PuzzleLayer>()) { m_scoreLevel = 0; }

void PuzzleLayer::loadGameLayer() { makeGameLayer(); }

void PuzzleLayer::makeGameLayer() {
    // The old layer goes first, so building it again on a resume does not stack two layers.
    if (m_gameLayer) m_gameLayer->removeFromParent();
    m_gameLayer = eng::Node::create();
    addChild(m_gameLayer.get(), 1);
}

// Needs an existing m_gameLayer. The button list and both pointers are dropped with the children,
// so piece() and hole() return null until the next question is shown.
void PuzzleLayer::clearPreviousData() {
    m_gameLayer->stopAllActions();
    m_gameLayer->removeAllChildren();
    m_pieceButtons.clear();
    m_piecesMenu = nullptr;
    m_picture = nullptr;
    m_filledHoles = 0;
}

void PuzzleLayer::generateQuestionData() {
    clearPreviousData();
    startRecords("Puzzle", "Puzzle");
    m_piecesTried.clear();
    m_questionData = drawQuestion();
    takeQuestion();
}

void PuzzleLayer::takeQuestion() {
    // An unreadable record falls back to a default question: picture 1 with no holes and no
    // decoys, for which showAllOptions leaves an empty menu.
    m_question = PuzzleRecords::read<PictureQuestion>(m_questionData.get()).value_or(PictureQuestion{});
}

void PuzzleLayer::showQuestion() {
    const eng::Size w = eng::Director::shared().getWinSize();
    m_picture = eng::Sprite::create(numbered("zx-ingame-visual-puzzle-", m_question.puzzleId));
    m_picture->setPosition({0.5f * w.width, w.height / 1.6f});
    m_gameLayer->addChild(m_picture.get());
    const eng::Size size = m_picture->getContentSize();
    auto frame = eng::Sprite::create("zx-ingame-visual-Bevel-big.png");
    frame->setPosition({size.width / 2, size.height / 2});
    m_picture->addChild(frame.get(), 1);
    auto top = eng::Sprite::create("zx-ingame-visual-border.png");
    // The border belongs to the game layer, so it is placed from the picture's centre. For a
    // picture 480 high it lies 240 - 11 = 229 above it, and its twin as far below.
    top->setPosition({m_picture->getPositionX(), m_picture->getPositionY() + size.height / 2 - 11});
    m_gameLayer->addChild(top.get());
    auto bottom = eng::Sprite::createWithTexture(top->getTexture());
    bottom->setPosition({m_picture->getPositionX(), m_picture->getPositionY() - size.height / 2 + 11});
    m_gameLayer->addChild(bottom.get());
    m_pieceButtons.clear();
    // The order counts: the holes hang on m_picture, which must exist, and both calls fill
    // m_pieceButtons before showAllOptions lays the buttons out.
    createMissingPieces();
    createOptions();
    showAllOptions();
    setPowerUps(true);
}

// Draws the picture shifted into a canvas the size of the cell's shape, then masks the result with
// that shape. Returns null when the shape has no size or the canvas fails, so callers need a
// fallback.
eng::Ref<eng::Sprite> PuzzleLayer::cutPiece(const std::string& pictureFile, int cell) const {
    auto mask = eng::Sprite::create(shapeFile(cell));
    const eng::Size shape = mask->getContentSize();
    auto picture = eng::Sprite::create(pictureFile);
    if (shape.width <= 0 || shape.height <= 0) return nullptr;
    // The cell's region: the whole picture drawn so that the cell's centre meets the middle of the shape.
    const eng::Size size = picture->getContentSize();
    const eng::Vec2 centre = cellCentre(cell);
    auto canvas = eng::RenderTexture::create(static_cast<int>(shape.width), static_cast<int>(shape.height));
    if (!canvas) return nullptr;
    // For a 640 x 480 picture and a 128 x 96 shape, cell 12 has its centre at (320, 250). The
    // picture's middle goes to (64, 48 - 10) = (64, 38), which brings the cell's centre to (64,
    // 48), the middle of the canvas.
    picture->setPosition(
        {shape.width / 2 - (centre.x - size.width / 2), shape.height / 2 - (centre.y - size.height / 2)});
    // Cleared to transparent, so parts of the canvas the picture does not reach stay empty.
    canvas->beginWithClear({0, 0, 0, 0});
    canvas->visitNode(picture.get());
    if (!canvas->end()) return nullptr;
    auto region = eng::Sprite::createWithTexture(canvas->getTexture());
    return MaskNode::maskedSpriteWithSprite(region.get(), mask.get());
}

eng::Ref<eng::MenuItemSprite> PuzzleLayer::pieceButton(int cell) {
    const std::string pictureFile = numbered("zx-ingame-visual-puzzle-", m_question.puzzleId);
    eng::Ref<eng::Sprite> normal = cutPiece(pictureFile, cell);
    // If the cut fails, the plain black shape keeps the piece on offer and gives the pressed image
    // a texture.
    if (!normal) normal = eng::Sprite::create(shapeFile(cell));
    auto pressed = eng::Sprite::createWithTexture(normal->getTexture());
    pressed->setColor({150, 150, 150});
    // Both images get their own bevel as a child, so the edge is there in either state.
    for (eng::Sprite* image : {normal.get(), pressed.get()}) {
        auto bevel = eng::Sprite::create(bevelFile(cell));
        bevel->setPosition({image->getContentSize().width / 2, image->getContentSize().height / 2});
        image->addChild(bevel.get());
    }
    auto item = eng::MenuItemSprite::create(normal.get(), pressed.get(),
                                            eng::MenuItem::Callback(this, &PuzzleLayer::optionSelected));
    // A random tilt from 20 down to -20 degrees, as the draw runs from 0 to 40.
    item->setRotation(static_cast<float>(20 - random().below(41)));
    // The tag carries the cell number, by which piece() finds the button and optionSelected judges
    // it.
    item->setTag(cell);
    return item;
}

// The picture underneath stays whole: a hole is a black shape laid over its cell. Removing that
// shape when the right piece is tapped uncovers the cell, and the shadow goes with it as its
// child.
void PuzzleLayer::createMissingPieces() {
    for (int cell : m_question.holes) {
        auto hole = eng::Sprite::create(shapeFile(cell));
        hole->setPosition(cellCentre(cell));
        // Tagged with the cell for hole() and the removal in optionSelected, and kept at depth 0,
        // below the bevel frame at 1.
        m_picture->addChild(hole.get(), 0, cell);
        if (auto shadow = cutPiece("zx-ingame-visual-shadow-big.jpg", cell)) {
            shadow->setPosition({hole->getContentSize().width / 2, hole->getContentSize().height / 2});
            hole->addChild(shadow.get());
        }
        auto item = pieceButton(cell);
        // With m_showAnswers set, the right pieces are darkened to stand out from the decoys.
        if (m_showAnswers) item->setColor({10, 10, 10});
        m_pieceButtons.push_back(item);
    }
}

void PuzzleLayer::createOptions() {
    // Decoys are cut from the same picture, at cells that stay visible in it.
    for (int cell : m_question.decoys)
        m_pieceButtons.push_back(pieceButton(cell));
}

void PuzzleLayer::showAllOptions() {
    const eng::Size w = eng::Director::shared().getWinSize();
    m_piecesMenu = eng::Menu::create();
    m_piecesMenu->setPosition({0, 0});
    m_gameLayer->addChild(m_piecesMenu.get());
    // An empty list must stop here, because front() below needs an element.
    if (m_pieceButtons.empty()) return;
    // A copy is shuffled, so m_pieceButtons keeps the holes' pieces first and the decoys after
    // them.
    std::vector<eng::Ref<eng::MenuItemSprite>> shuffled = m_pieceButtons;
    const auto count = static_cast<int>(shuffled.size());
    for (int i = 0; i < count; ++i)
        std::swap(shuffled[static_cast<size_t>(random().below(count))],
                  shuffled[static_cast<size_t>(random().below(count))]);
    const float d = kPieceScale * shuffled.front()->getContentSize().width;
    // Four pieces and five equal gaps fill the width. On a screen 640 wide with pieces 100 wide, d
    // is 90 and the gap (640 - 360) / 5 = 56, so the first centre is at 101 and the next at 247.
    const float gap = (w.width - 4 * d) / 5;
    eng::Vec2 at{d / 2 + gap, 0.2f * w.height};
    for (size_t i = 0; i < shuffled.size(); ++i) {
        auto& item = shuffled[i];
        item->setScale(kPieceScale);
        item->setPosition(at);
        const eng::Size scaled = item->getContentSize() * kPieceScale;
        at.x += scaled.width + gap;
        // The fourth piece ends the first row. The fifth starts a second one a piece height
        // higher, which takes the remaining pieces, at most three.
        if (i == 3) {
            at.y += scaled.height;
            at.x = (w.width - 3 * scaled.width) / 2 + scaled.width / 2;
        }
        m_piecesMenu->addChild(item.get());
    }
}

eng::MenuItem* PuzzleLayer::piece(int cell) const {
    return m_piecesMenu ? m_piecesMenu->getChildByTag<eng::MenuItem>(cell) : nullptr;
}

// Null again once the hole is filled, as its node has been removed.
eng::Node* PuzzleLayer::hole(int cell) const { return m_picture ? m_picture->getChildByTag(cell) : nullptr; }

bool PuzzleLayer::isCorrectPiece(int cell) const {
    return std::find(m_question.holes.begin(), m_question.holes.end(), cell) != m_question.holes.end();
}

// A right piece uncovers its cell and, while holes remain, the method returns with nothing written
// to the answer record. The last hole or the first decoy scores the question, writes the record,
// shows the verdict and ends the question, in that order.
void PuzzleLayer::optionSelected(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item || inVerdict() || isRoundOver()) return;
    restartHintBounce();
    const int cell = item->getTag();
    // Added before judging, so the recorded list includes a wrong last tap.
    m_piecesTried.push_back(cell);
    SoundManager::sharedSoundManager()->playSelectedSound(4, 1, 0);
    bool right = false;
    if (isCorrectPiece(cell)) {
        ++m_filledHoles;
        m_picture->removeChildByTag(cell);
        // The button is disabled as well as hidden, so a placed piece cannot be tapped twice,
        // which PictureQuestion::judge would count as wrong.
        item->setEnabled(false);
        item->setVisible(false);
        if (static_cast<size_t>(m_filledHoles) < m_question.holes.size()) return;
        correctAnswer();
        eng::log("Correct Option");
        right = true;
    } else {
        // Locks the whole menu, so no second piece can follow a decoy.
        m_piecesMenu->setEnabled(false);
        wrongAnswer();
        eng::log("Incorrect!");
    }
    m_answerData->setObject(decimalTexts(m_piecesTried), "pieces_tried");
    m_answerData->setText(right ? "1" : "0", "correct");
    const eng::Size w = eng::Director::shared().getWinSize();
    const float pictureHeight = m_picture->getContentSize().height;
    showVerdict(right, {0.9f * w.width, m_picture->getPositionY() - pictureHeight / 1.75f});
    questionEnded();
}

void PuzzleLayer::showHintPowerUp() {
    if (inVerdict()) return;
    // Half of all pieces, rounded down, with placed ones still counted: 2 of 4, 3 of 6 or 3 of 7.
    // There are more decoys than that in each case, so at least one stays beside the right pieces.
    const size_t toRemove = m_pieceButtons.size() / 2;
    size_t removed = 0;
    for (const auto& item : m_pieceButtons) {
        if (removed >= toRemove) break;
        if (isCorrectPiece(item->getTag())) continue;
        item->setVisible(false);
        item->setEnabled(false);
        ++removed;
    }
}

void PuzzleLayer::showQuestionAnimation() { restartHintBounce(); }

void PuzzleLayer::resumeSavedGame() {
    const bool judged = savedQuestionJudged();
    // The layer must exist before clearPreviousData, which uses it without a check.
    makeGameLayer();
    clearPreviousData();
    resumeLevels();
    m_piecesTried.clear();
    m_answerData = eng::Dictionary::create();
    // A question already judged is not played again; a new one is drawn instead. An unfinished one
    // is shown afresh, with all its holes open and no taps kept.
    if (judged) {
        generateAndShowQuestion();
        return showQuestionAnimation();
    }
    m_questionData = resumedQuestion();
    takeQuestion();
    showQuestion();
    showQuestionAnimation();
}

void PuzzleLayer::correctAnswer() {
    // Scored first, so the sound is chosen by m_streak as it stands after this answer.
    scoreRight();
    SoundManager::sharedSoundManager()->playCorrectSound(4, m_streak, 0);
}

bool PuzzleLayer::wrongAnswer() {
    SoundManager::sharedSoundManager()->playWrongSound(4, 0);
    return scoreWrong();
}
