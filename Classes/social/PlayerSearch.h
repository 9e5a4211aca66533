#pragma once
// Looking for a player by user name, as every screen that offers it does: the find popup, the "/searchuser" request
// behind a blocker, and the result popup or the alert. The screen is the host: it keeps at most one popup open and is
// told which. A reply that comes after the host has left the scene opens nothing.

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/EditBox.h"
#include "kit/BlockerOwner.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

/// The screen that hosts the search; an engine object.
class SearchHost {
public:
    virtual ~SearchHost() = default;
    /// The host remembers its open popup.
    virtual void updateActivePopup(eng::Node* popup) = 0;
    /// The host forgets it (the popup's close target).
    virtual void releaseActivePopup(eng::Object* sender) = 0;
};

class PlayerSearch : public eng::Object {
public:
    static constexpr BlockerOwner kBlockerOwner{0, "player search"};
    static constexpr int kPopupZ = 100;

    /// Opens the find popup over the running scene for the host.
    static void openFindPopup(SearchHost* host);
    /// Sends the search for the field's name (the find popup's search button).
    void searchPlayer(eng::EditBox* editBox);
    void searchUserRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

private:
    PlayerSearch() = default;
    SearchHost* host() const;
    bool hostShowing() const;

    SearchHost* m_host = nullptr;
    eng::Weak<eng::Node> m_hostNode;
    eng::Weak<eng::Node> m_popup;
};
