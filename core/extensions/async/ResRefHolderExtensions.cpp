/*
 * Loads one sprite out of an atlas, addressed by the atlas name with the key in brackets, such as
 * `icons[sword]`, and leaves its release to the holder.
 */
#include "core/extensions/async/ResRefHolderExtensions.h"

namespace Extension::ResRefHolderExtensions {

Task<std::shared_ptr<Engine::Sprite>> LoadAtlasedSprite(Ref<IResourceReferenceHolder> holder, std::string atlas,
                                                        std::string key) {
    const auto handle = Engine::Addressables::LoadAssetAsync<Engine::Sprite>(atlas + "[" + key + "]");
    co_await detail::GetAwaiter(handle);
    detail::Hold(holder, handle);
    co_return handle.Result();
}

}  // namespace Extension::ResRefHolderExtensions
