#pragma once

#include <QMetaObject>

namespace velmora {

class StoreContext;

// Keeps one input-source rule per application and per website: merges rows that share a key at
// start-up and whenever the store changes from outside. Main thread only.
class InputMappingRepository {
public:
    explicit InputMappingRepository(StoreContext& context);
    ~InputMappingRepository();
    static InputMappingRepository& shared(); // over the persistence controller's view context

    // Rows with equal bundleID (domain) fold into the newest; the number of rows deleted.
    int mergeDuplicateAppMappings();
    int mergeDuplicateWebMappings();
    // Registers the remote-change observer once.
    void startObservingRemoteChanges();

private:
    StoreContext& context_;
    QMetaObject::Connection remoteChangeToken_;
};

} // namespace velmora
