#pragma once

#include "engine/scene/Component.h"

namespace App {

/// Initialises the social-network library, unless that has been done.
class SocialSdkDaemon final : public Engine::Component {
public:
    static void Describe(TypeTable<SocialSdkDaemon>& type);

private:
    void OnCreate() override;
};

}  // namespace App
