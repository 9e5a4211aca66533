/*
 * Keeps a delegate and its links in step: creating a link sets both directions, and detaching
 * clears both.
 */
#include "store/ResourceDownloadDelegate.h"

#include <algorithm>

#include "store/ResourceDownloadDelegateRapper.h"

eng::Ref<ResourceDownloadDelegateRapper> ResourceDownloadDelegateRapper::create(ResourceDownloadDelegate* delegate) {
    eng::Ref<ResourceDownloadDelegateRapper> link{new ResourceDownloadDelegateRapper};
    link->setDelegate(delegate);
    if (delegate) delegate->setRapper(link.get());
    return link;
}

void ResourceDownloadDelegateRapper::setDelegate(ResourceDownloadDelegate* delegate) {
    m_delegate = delegate;
    // A delegate that is an eng::Object is owned by the link and stays alive until the link is
    // pointed elsewhere or goes.
    m_hold = eng::Ref<eng::Object>(dynamic_cast<eng::Object*>(delegate));
}

ResourceDownloadDelegate::~ResourceDownloadDelegate() { setResourceDelegateNULL(); }

void ResourceDownloadDelegate::setRapper(ResourceDownloadDelegateRapper* rapper) {
    m_rapper = rapper;
    if (!rapper) return;
    // Links that are gone are dropped here, so the list does not grow with every request.
    std::erase_if(m_links, [](const eng::Weak<ResourceDownloadDelegateRapper>& link) { return !link.alive(); });
    m_links.emplace_back(rapper);
}

void ResourceDownloadDelegate::setResourceDelegateNULL() {
    for (const auto& link : m_links) {
        // A link that has since been given to another delegate is left alone.
        if (auto* rapper = link.get(); rapper && rapper->getDelegate() == this) rapper->setDelegate(nullptr);
    }
    m_links.clear();
    m_rapper = nullptr;
}
