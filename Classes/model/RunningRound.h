#pragma once

#include "support/ScreenNumbers.h"
// The running round as the model sees it: the round screen implements this and sits on the running scene under
// kTag.

class RunningRound {
public:
    static constexpr int kTag = kScreenRound;
    /// The pause popup, a child of the round.
    static constexpr int kPausePopupTag = 601;

    virtual ~RunningRound() = default;
    /// Zero-based round of the current match, at most 2.
    virtual int runningRoundNumber() const = 0;
    /// Time is up or the round was left; nothing is left to pause.
    virtual bool isRoundOver() const = 0;
    /// The server took this round's result; a save would only bring it back.
    virtual bool isUploadAccepted() const = 0;
    virtual void saveGameLocally() = 0;
    virtual void pauseBtnPressed() = 0;
};
