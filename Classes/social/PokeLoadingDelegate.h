#pragma once
// Told when the player closes the loading popup of a poke's video; the download goes on.

class PokeLoadingPopup;

class PokeLoadingDelegate {
public:
    virtual ~PokeLoadingDelegate() = default;
    virtual void pokeLoadingPopupClosed(PokeLoadingPopup* popup) = 0;
};
