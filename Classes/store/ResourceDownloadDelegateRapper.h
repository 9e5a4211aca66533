#pragma once
// The link between one pending download and the delegate that asked for it. While linked, a delegate that is an
// engine object is held, so a request keeps its target until the reply; detaching clears the link and lets it go.

#include <utility>

#include "engine/core/Object.h"
#include "store/ResourceDownloadDelegate.h"

class ResourceDownloadDelegateRapper : public eng::Object {
public:
    /// A link to the delegate, made the delegate's latest.
    static eng::Ref<ResourceDownloadDelegateRapper> create(ResourceDownloadDelegate* delegate);

    virtual ResourceDownloadDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(ResourceDownloadDelegate* delegate);

    /// Calls the delegate while it is linked; the hold lasts the call, so the delegate may detach from inside it.
    template <class Method, class... Args>
    void call(Method method, Args&&... args) const {
        ResourceDownloadDelegate* delegate = m_delegate;
        if (!delegate) return;
        eng::Ref<eng::Object> hold(dynamic_cast<eng::Object*>(delegate));
        (delegate->*method)(std::forward<Args>(args)...);
    }

private:
    ResourceDownloadDelegateRapper() = default;

    ResourceDownloadDelegate* m_delegate = nullptr;
    eng::Ref<eng::Object> m_hold;  // the delegate's object, while linked
};
