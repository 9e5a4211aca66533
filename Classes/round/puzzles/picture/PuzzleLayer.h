#pragma once
// The picture puzzle's screen: a picture with one to three jigsaw holes, and loose pieces below it cut from the
// same picture. Tapping the pieces that fit fills the holes; one wrong piece ends the question.

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "round/puzzles/PuzzleScreen.h"
#include "round/puzzles/picture/PictureQuestion.h"

class PuzzleLayer : public PuzzleScreen {
public:
    static eng::Ref<PuzzleLayer> create();

    // Read by tests and the driver.
    const PictureQuestion& question() const { return m_question; }
    /// The piece button of a cell; null when it is not offered.
    eng::MenuItem* piece(int cell) const;
    /// The hole of a cell while it is open.
    eng::Node* hole(int cell) const;
    void optionSelected(eng::Object* sender);

protected:
    PuzzleLayer();

    void loadGameLayer() override;
    void generateQuestionData() override;
    void showQuestion() override;
    void showHintPowerUp() override;
    void resumeSavedGame() override;
    void showQuestionAnimation() override;
    void correctAnswer() override;
    bool wrongAnswer() override;

private:
    void makeGameLayer();
    void clearPreviousData();
    void takeQuestion();
    void createMissingPieces();
    void createOptions();
    void showAllOptions();
    eng::Ref<eng::MenuItemSprite> pieceButton(int cell);
    /// The cell's region of a picture, cut to the cell's piece shape.
    eng::Ref<eng::Sprite> cutPiece(const std::string& pictureFile, int cell) const;
    bool isCorrectPiece(int cell) const;

    PictureQuestion m_question;
    eng::Ref<eng::Sprite> m_picture;
    std::vector<eng::Ref<eng::MenuItemSprite>> m_pieceButtons;  // holes' pieces first, then the decoys
    eng::Ref<eng::Menu> m_piecesMenu;
    std::vector<int> m_piecesTried;
    int m_filledHoles = 0;
};
