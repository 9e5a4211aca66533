/*
 * Fills one row of the your-turn list from a match. getPlayerTableViewCellFromUIFile() reads the
 * scene, during which assignMember() picks up the turn label and onNodeLoaded() gives it its
 * default text; setCellContent() then overwrites what the match's state calls for. Practice
 * matches, paused rounds, running matches and finished ones each take their own path through it.
 * Labels are tested before use, so a scene without one still gives a working row.
 */
#include "hub/PlayerTableViewCell.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "model/GameManager.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
class PlayerTableViewCellLoader : public eng::ClassLoader<PlayerTableViewCell, eng::NodeLoader> {};

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
}  // namespace

eng::Ref<PlayerTableViewCell> PlayerTableViewCell::create() {
    eng::Ref<PlayerTableViewCell> cell{new PlayerTableViewCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<PlayerTableViewCell> PlayerTableViewCell::getPlayerTableViewCellFromUIFile() {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("PlayerTableViewCell", eng::make<PlayerTableViewCellLoader>());
    return eng::cast<PlayerTableViewCell>(readCell(library, kSceneFile));
}

bool PlayerTableViewCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // A node of another type gives a null cast and a false result; other names go on to the base
    // class.
    if (target == this && name == "m_turnLabel") {
        m_turnLabel = eng::cast<eng::LabelTTF>(node);
        return m_turnLabel != nullptr;
    }
    return GameListCell::assignMember(target, name, node);
}

void PlayerTableViewCell::onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) {
    GameListCell::onNodeLoaded(node, loader);
    if (node == this && m_turnLabel) m_turnLabel->setString(localized("your_turn_to_finish"));
}

void PlayerTableViewCell::showPaused(const std::string& detail) {
    if (m_turnLabel) m_turnLabel->setString("Game paused. ");
    if (!m_roundLabel) return;
    // The new text must be set before its width is read. With the turn label at x 100, 200 wide
    // and scaled by 0.5, the detail starts at 200, which is the label's right edge if it is
    // anchored at the left.
    if (m_turnLabel)
        m_roundLabel->setPositionX(m_turnLabel->getPositionX() +
                                   m_turnLabel->getContentSize().width * m_turnLabel->getScaleX());
    m_roundLabel->setString(detail);
}

void PlayerTableViewCell::setCellContent(Game* game, int position, eng::TableView* table) {
    if (!game) return;
    takeGame(game, position, table);
    GameManager& manager = *GameManager::sharedManager();
    const eng::Dictionary* save = game->getIsLocallySaved() ? manager.getLocalSavedData(game->getGameID()) : nullptr;
    const eng::Dictionary* savedRound = save ? save->dictForKey("otherData") : nullptr;
    const int turns = game->getTurnCount();

    if (game->isSinglePlayerGame()) {
        if (m_friendNameLabel) m_friendNameLabel->setString("Single Player");
        if (game->getIsLocallySaved()) {
            // One finished turn means round 2 was paused, three mean round 3, and other counts
            // fall back to round 1. If the saved data is gone, the texts from the scene stay.
            if (save) showPaused(localized(turns == 1 ? "round_2" : turns == 3 ? "round_3" : "round_1"));
        } else if (m_roundLabel) {
            m_roundLabel->setString(localized(turns == 3 ? "round_3" : "round_2"));
        }
        // A practice row stops here, since it has no opponent whose name, poke or country could be
        // shown.
        return setIconLoader(true);
    }

    setOpponentName();
    // A match has six turns, two to a round: counts 0 and 1 give round 1, 2 and 3 give round 2, 4
    // and 5 give round 3.
    if (turns < 6 && game->getGameStatus() == kGameStatusInProgress) {
        if (game->getIsLocallySaved()) {
            // If the saved round cannot be found, the row shows a remaining time of zero.
            const int left = savedRound ? savedRound->intValue("timeRemaining") : 0;
            showPaused(Utility::formattedTimeInMinsAndSecs(left));
        } else if (m_roundLabel) {
            m_roundLabel->setString("Round " + std::to_string(turns / 2 + 1));
        }
    } else {
        if (m_roundLabel) m_roundLabel->setVisible(false);
        const int status = game->getGameStatus();
        if ((status == kGameStatusResigned || status == kGameStatusCompleted) && m_turnLabel)
            m_turnLabel->setString("Played their turn. See who won!");
    }
    setIconLoader(false);
    checkRecievedPoke();
    showOpponentCountry();
}
