/*
 * Answers without waiting: the consent list is empty, and signing in only sets a flag.
 */
#include "sdk/local/LocalCloud.h"

namespace Sdk {

Task<std::vector<std::string>> LocalCloud::CheckRequiredConsentsAsync() {
    co_return std::vector<std::string>();
}

Task<> LocalCloud::SignInAnonymouslyAsync() {
    _signedIn = true;
    return CompletedTask();
}

}  // namespace Sdk
