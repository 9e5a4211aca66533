#pragma once
// The numbers of the game's screens. A screen carries its number as its node tag, by which other code finds it on
// the running scene, and screens tell one another by the same numbers where they were opened from: the score screen
// hears kScreenRound right after the player's own round and kScreenMainMenu from anywhere else.

enum ScreenNumber : int {
    kScreenNews = 27001,        // the news drop-down
    kScreenMoreGames = 27002,   // the more-games drop-down
    kScreenFriendList = 27004,  // the social network's friend list
    kScreenScore = 27005,       // the score screen of a match
    kScreenCategorySelection = 27006,
    kScreenRound = 27007,  // a round being played
    kScreenMainMenu = 27008,
    kScreenHelp = 27009,
    kScreenPractice = 27010,
    kScreenCredits = 27011,
    kScreenPracticeResult = 27012,
};
